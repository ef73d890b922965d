#include "medication/ItemNotices.h"

namespace medication {

QString HighAlertNoticeText(const HighAlertTags& tags)
{
    if (tags.highAlert && tags.refrigerated)
        return QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED.");
    if (tags.highAlert)
        return QStringLiteral("ITEM IS TAGGED AS HIGH ALERT.");
    if (tags.refrigerated)
        return QStringLiteral("ITEM IS TAGGED AS REFRIGERATED.");
    return QString();
}

}  // namespace medication
