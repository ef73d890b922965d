#pragma once
#include <QString>
#include <QtGlobal>

// The site settings: the hospital settings row and the nursing-station settings row, held under their
// column names (session::SiteSettings().IsShowAmount). The hospital's name, address, telephone and the
// site code are in App().site. What each setting governs is listed in session/settings/HospitalSettings.def.
namespace session {

using SettingBool = bool;
using SettingInt16 = qint16;
using SettingDouble = double;
using SettingText = QString;
using SettingTextNullEmpty = QString;
using SettingBoolText = QString;

struct HospitalSettings {
    // Before the first load every value is off, zero or empty.
#define ER_SETTING(table, column, kind, reset) Setting##kind column{};
#define ER_KEPT_SETTING(table, column, kind) Setting##kind column{};
#define ER_SETTING_INTO(table, column, target, kind)
#include "session/settings/HospitalSettings.def"
#undef ER_SETTING
#undef ER_KEPT_SETTING
#undef ER_SETTING_INTO

    // No column feeds it: every load sets it off, so the not-administered-medicine check of the medicine
    // requests stays off.
    bool NotAdministeredCheckOn = false;
};

// The program's site settings; every ResetProgramState starts them afresh (all off), LoadHospitalSettings fills them.
HospitalSettings& SiteSettings();

}  // namespace session

// Loads both settings rows into App().site and SiteSettings(), then the switch table. Each column is read
// by itself: a missing, Null or unconvertible column leaves its setting at its reset value (or, for the
// kept ones, the previous load's value), silently. Start-up runs it, and so do the windows that must see
// settings changed while the program runs.
void LoadHospitalSettings();
