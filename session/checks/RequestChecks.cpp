#include "session/checks/RequestChecks.h"

#include "platform/ui/MsgBox.h"
#include "session/checks/CheckRules.h"
#include "session/checks/ValueConversions.h"
#include "session/checks/CheckValues.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {

using checks::FindCheck;
using checks::Read;

namespace {

// The three repeat-request checks send the same values.
db::Recordset RepeatRequestRow(const char* check, const QString& IdNum, const QString& code, const QString& revenueId)
{
    return Read(FindCheck(check), {IdNum.trimmed(), code.trimmed(), revenueId.trimmed()});
}

bool AskRepeat(const char* check, const QString& what, const QString& IdNum, const QString& code, const QString& revenueId)
{
    db::Recordset rs = RepeatRequestRow(check, IdNum, code, revenueId);
    if (rs.Eof())
        return false;
    const QString text = what + checks::RegionalDateTime(rs.Value(QStringLiteral("ProcessDate"))).trimmed() +
                         QStringLiteral(". Do you wish to REPEAT it ?");
    return ui::MsgBox(ui::Icon::Critical, ui::Buttons::YesNo, QStringLiteral("Message "), text) == ui::Button::No;
}

void Notify(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

}  // namespace

bool WarnPendingExamRequest(const QString& IdNum, const QString& code, const QString& revenueId)
{
    db::Recordset rs = RepeatRequestRow("WarnPendingExamRequest", IdNum, code, revenueId);
    if (rs.Eof())
        return false;
    const session::CheckValues& values = session::Checks();
    ui::Notify(ui::Icon::None, QStringLiteral("Message "),
               values.PendingRequestMessageHead + checks::RegionalDateTime(rs.Value(QStringLiteral("Requestdate"))).trimmed() +
                   values.PendingRequestMessageTail);
    return true;
}

bool ConfirmExamPostedToday(const QString& IdNum, const QString& code, const QString& revenueId)
{
    return AskRepeat("ConfirmExamPostedToday", QStringLiteral("This request has been PROCESSED TODAY AT "), IdNum, code,
                     revenueId);
}

bool ConfirmItemPostedToday(const QString& IdNum, const QString& code, const QString& revenueId)
{
    return AskRepeat("ConfirmItemPostedToday", QStringLiteral("This Item has been POSTED TODAY AT "), IdNum, code, revenueId);
}

bool ShowRequestStatusMessage(const QString& requestNum, QString& itemText)
{
    db::Recordset rs = Read(FindCheck("ShowRequestStatusMessage"), {requestNum.trimmed()});
    if (rs.Eof())
        return false;
    if (itemText.isEmpty())
        itemText = QStringLiteral("Item(s)/exam(s) requested");
    const QString stationId = rs.Text(QStringLiteral("StationID"));
    const session::ProgramState& app = session::App();
    if (app.session.StationCode.trimmed() != stationId.trimmed() && !session::SiteSettings().ERRevokeOtherStation) {
        Notify(QStringLiteral("You can't revoke ") + itemText + QStringLiteral(" requested from station: ") + stationId);
        return true;
    }
    const QString status = rs.Text(QStringLiteral("RecordStatus"));
    if (status == QLatin1String("R")) {
        Notify(itemText + QStringLiteral(" has been revoked by: ") + rs.Text(QStringLiteral("RevokeBy")) + QStringLiteral(" at ") +
               checks::UsDateTime(rs.Value(QStringLiteral("RevokeDate"))));
        return true;
    }
    if (status == QLatin1String("X")) {
        Notify(itemText + QStringLiteral(" has been processed by: ") + rs.Text(QStringLiteral("ProcessBy")) +
               QStringLiteral(" at ") + checks::UsDateTime(rs.Value(QStringLiteral("ProcessDate"))));
        return true;
    }
    return false;
}

bool IsDepartmentCleared(const QString& IdNum, const QString& revenueId)
{
    db::Recordset rs = Read(FindCheck("IsDepartmentCleared"), {IdNum.trimmed(), revenueId.trimmed()});
    return !rs.Eof() && !rs.Text(QStringLiteral("ClearDate")).isEmpty();
}

bool GridHasRequestingDoctorRevenue(const itemgrid::ItemGridModel& grid)
{
    const QString named = session::Switches().RevenueForRequestingDoctor();
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString revenue = grid.TextMatrix(row, 1).trimmed();
        if (revenue == QLatin1String("ER") || (!named.isEmpty() && revenue == named))
            return true;
    }
    return false;
}

bool HasOpenNurseRequest(const QString& IdNum)
{
    return checks::Exists(FindCheck("HasOpenNurseRequest"), {IdNum});
}

bool HasPendingDischargeNotice(const QString& IdNum)
{
    return checks::Exists(FindCheck("HasPendingDischargeNotice"), {IdNum.trimmed()});
}

bool HasActiveCashAssessment(const QString& IdNum)
{
    return checks::Exists(FindCheck("HasActiveCashAssessment"), {IdNum});
}

bool HasUnpaidAssessments(const QString& IdNum, const QString& stationCode)
{
    const checks::CheckDef& def = FindCheck("HasUnpaidAssessments");
    return checks::Guarded<bool>(def, [&] { return checks::Exists(def, {IdNum, stationCode}); });
}

bool HasPendingReturnRequests()
{
    return HasPendingReturnRequests(session::App().patient.ChartPatient.IdNum);
}

bool HasPendingReturnRequests(const QString& IdNum)
{
    const checks::CheckDef& def = FindCheck("HasPendingReturnRequests");
    return checks::Guarded<bool>(def, [&] {
        if (!checks::Exists(def, {IdNum.trimmed()}))
            return false;
        Notify(QStringLiteral(
            "You can't send discharge order at this time. There are still pending requests for returned items."));
        return true;
    });
}

bool CommunicationToInclude(const QString& requestNum)
{
    const checks::CheckDef& def = FindCheck("CommunicationToInclude");
    return checks::Guarded<bool>(def, [&] { return checks::Exists(def, {requestNum}); });
}

bool HasNotAdministeredMeds(const QString& IdNum, const QString& itemCode, int days)
{
    const checks::CheckDef& def = FindCheck("HasNotAdministeredMeds");
    return checks::Guarded<bool>(def, [&] {
        db::Recordset rs = Read(def, {IdNum, itemCode, days});
        return !rs.Eof() && rs.Number(QStringLiteral("Unused")) > 0;
    });
}

}  // namespace modGlobals
