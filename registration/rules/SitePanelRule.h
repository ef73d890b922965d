#pragma once
#include <QString>

namespace registration {

// Whether the save sends the site panel (trauma, seafarer, bed, special patients) through the server's
// SaveAdditionalInformation: at site VQ, at site TOVE or with the setting Seafarer, or with the switch
// ERShowTabIndex4. Where several of these hold, each call would carry the same values, so one is enough.
inline bool SavesSitePanel(const QString& siteCode, bool seafarerSetting, bool showTabIndex4)
{
    return siteCode == QLatin1String("VQ") || siteCode == QLatin1String("TOVE") || seafarerSetting || showTabIndex4;
}

}  // namespace registration
