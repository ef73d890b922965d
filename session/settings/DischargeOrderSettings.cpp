#include "session/settings/DischargeOrderSettings.h"

#include "platform/db/Connection.h"
#include "session/settings/SettingConversions.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace {

// Reads the named columns of the first row into their settings, each by itself.
void LoadSwitchRow(const QString& sql, std::initializer_list<std::pair<const char*, bool*>> columns)
{
    db::Recordset rs;
    try {
        rs = session::Db().Open(sql);
    } catch (...) {
        return;
    }
    if (rs.Eof())
        return;
    for (const auto& [column, setting] : columns) {
        try {
            session::settings::ReadBool(rs.Value(QLatin1String(column)), *setting);
        } catch (...) {
        }
    }
}

}  // namespace

session::DischargeOrderSettings& session::DischargeOrder()
{
    static DischargeOrderSettings settings;
    static DischargeOrderSettings& kept = ResetWithProgramState(settings);
    return kept;
}

void LoadDischargeOrderSettings()
{
    session::DischargeOrderSettings& s = session::DischargeOrder();
    s = {};
    // Every column of the row, so that a column an older database lacks leaves only its own setting off.
    LoadSwitchRow(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"),
            {{"MultipleDxNurseCaseRate", &s.MultipleDxNurseCaseRate},
             {"UseICDNurseDischarge", &s.UseICDNurseDischarge},
             {"IsAutoSavingOfDischargeOrderDateTime", &s.IsAutoSavingOfDischargeOrderDateTime},
             {"ERClearFinalDiag", &s.ERClearFinalDiag},
             {"RequireCaseRateTag", &s.RequireCaseRateTag},
             {"RequireNurseMedicalFee", &s.RequireNurseMedicalFee},
             {"IsAllowBillingCheckListEntry", &s.IsAllowBillingCheckListEntry}});
    LoadSwitchRow(QStringLiteral("Select * from STATION..tbNursing_Settings"),
            {{"ERDOrderCaseRate", &s.ERDOrderCaseRate},
             {"PHICOneDay", &s.PHICOneDay},
             {"ERSaveButtonDischargeOrder", &s.ERSaveButtonDischargeOrder}});
    session::Switches().LoadParameters();
}
