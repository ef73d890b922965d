#include "session/settings/HospitalSettings.h"

#include "platform/db/Connection.h"
#include "session/settings/SettingConversions.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace {

using namespace session;
using namespace session::settings;

bool ReadTextNullEmpty(const QVariant& value, QString& setting)
{
    if (!value.isValid() || value.isNull()) {
        setting.clear();
        return true;
    }
    return ReadText(value, setting);
}

// Readers elsewhere compare it with "True" and "False", as a Boolean column reads into text.
bool ReadBoolText(const QVariant& value, QString& setting)
{
    bool on = false;
    if (!ReadBool(value, on))
        return false;
    setting = on ? QStringLiteral("True") : QStringLiteral("False");
    return true;
}

bool ReadSiteCode(const QVariant& value, QString& setting)
{
    QString text;
    if (!ReadText(value, text))
        return false;
    setting = text.toUpper().trimmed();
    return true;
}

enum class Table { Hospital, Station };

// What a column read into a value held elsewhere names: the site's values or a site setting.
struct Targets {
    SiteValues& site;
    HospitalSettings& settings;
};
Targets Into()
{
    return {App().site, SiteSettings()};
}

struct ColumnRule {
    Table table;
    const char* column;
    void (*read)(const QVariant& value);
};

const ColumnRule kColumns[] = {
#define ER_SETTING(table, column, kind, reset) \
    {Table::table, #column, [](const QVariant& v) { Read##kind(v, SiteSettings().column); }},
#define ER_KEPT_SETTING(table, column, kind) ER_SETTING(table, column, kind, _)
#define ER_SETTING_INTO(table, column, target, kind) \
    {Table::table, #column, [](const QVariant& v) { Read##kind(v, Into().target); }},
#include "session/settings/HospitalSettings.def"
#undef ER_SETTING
#undef ER_KEPT_SETTING
#undef ER_SETTING_INTO
};

void ResetSettings()
{
    HospitalSettings& s = SiteSettings();
#define ER_SETTING(table, column, kind, reset) s.column = reset;
#define ER_KEPT_SETTING(table, column, kind)
#define ER_SETTING_INTO(table, column, target, kind)
#include "session/settings/HospitalSettings.def"
#undef ER_SETTING
#undef ER_KEPT_SETTING
#undef ER_SETTING_INTO
    s.NotAdministeredCheckOn = false;
}

// Reads the first row of one settings table, each column by itself.
void LoadSettingsRow(Table table, const QString& sql)
{
    db::Recordset rs;
    try {
        rs = Db().Open(sql);
    } catch (...) {
        return;  // no connection or no such table: the settings keep their reset or previous values
    }
    if (rs.Eof())
        return;
    for (const ColumnRule& rule : kColumns) {
        if (rule.table != table)
            continue;
        try {
            rule.read(rs.Value(QLatin1String(rule.column)));
        } catch (...) {
            // A column this hospital's table lacks leaves its setting as it is.
        }
    }
}

}  // namespace

session::HospitalSettings& session::SiteSettings()
{
    static HospitalSettings settings;
    static HospitalSettings& kept = ResetWithProgramState(settings);
    return kept;
}

void LoadHospitalSettings()
{
    ResetSettings();
    LoadSettingsRow(Table::Hospital, QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"));
    LoadSettingsRow(Table::Station, QStringLiteral("Select * from STATION..tbNursing_Settings"));
    Switches().LoadParameters();
}
