#include "menu_reports/admin/FileCommands.h"

#include <QDateTime>

#include "components/login/CurrentUser.h"
#include "components/visits/ResultBrowser.h"
#include "menu_reports/ReportCommands.h"
#include "menu_reports/admin/AdminData.h"
#include "menu_reports/admin/frmBuildFile.h"
#include "menu_reports/admin/frmUserLogs.h"
#include "menu_reports/admin/frmUserRights.h"
#include "platform/db/Connection.h"
#include "platform//db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/VisitGuard.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"

namespace menu_reports::admin {

namespace {

using ui::kNotification;

void mnuUser_Click()
{
    auto& user = session::App().session.CurrentUser;
    if (user && user->CheckUserSettings())
        frmUserRights::Show();
    else
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), QStringLiteral("Invalid password."));
}

void mnuLogs_Click()
{
    if (modGlobals::UserMay(modGlobals::Rights::UserLogs))
        frmUserLogs::Show();
}

// The build file is opened for a second user who signs in for it and holds the right, never on the
// signed-in user's rights.
void mnuBuild_Click()
{
    const session::Signer signer = frmTransaction_UserValidation::Ask();
    bool allowed = false;
    if (!modGlobals::Trap([&] { allowed = modGlobals::HasUserRight(modGlobals::Rights::BuildFile, signer.EmployeeCode); }))
        return;
    if (allowed)
        frmBuildFile::Show(signer.EmployeeCode);
    else
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you don't have access right for Build File."));
}

}  // namespace

void WireFileCommands()
{
    session::WireCommand(QStringLiteral("mnuUser"), [] { modGlobals::Trap([] { mnuUser_Click(); }); });
    session::WireCommand(QStringLiteral("mnuLogs"), [] { modGlobals::Trap([] { mnuLogs_Click(); }); });
    session::WireCommand(QStringLiteral("mnuBuild"), [] { modGlobals::Trap([] { mnuBuild_Click(); }); });
}

void ShowChartLabResults(const session::StayValues& chart)
{
    modGlobals::Trap([&] {
        session::ProgramState& app = session::App();
        const db::Recordset exams = session::Db().Call(QStringLiteral("Lab_view_patientexams"), {chart.HospNum}).rows;
        if (exams.RecordCount() == 0 || !app.components.LabResultViewer)
            return;
        ResultBrowser::Labresultviewer& viewer = *app.components.LabResultViewer;
        viewer.SQLConnection = &session::Db();
        viewer.HospitalNumber = chart.HospNum;
        viewer.IdNumber = chart.IdNum;
        viewer.RoomNumber = chart.RoomID;
        viewer.Show_Results();
    });
}

void RestoreERRegistration(const session::StayValues& stay)
{
    RestoreERRegistrationOf(stay, stay.DischargeDate);
}

void RestoreERRegistrationOf(const session::StayValues& stay, const QString& dischargeText)
{
    modGlobals::Trap([&] {
        if (dischargeText.trimmed().isEmpty())
            return;
        const QDateTime discharged = db::dates::Parse(dischargeText.trimmed());
        modGlobals::RefreshServerDate();
        session::ProgramState& app = session::App();
        if (!discharged.isValid() || discharged.date() != app.session.ServerNow.date()) {
            ui::Notify(ui::Icon::Critical, kNotification,
                       QStringLiteral("Sorry, it is not allowed to restore an ER Registration if discharge date is not equal to the current date."));
            return;
        }
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Are you sure you want to restore this ER Registration?")) != ui::Button::Yes)
            return;
        const Restoration restoration{stay.HospNum, stay.IdNum,
                                      app.session.CurrentUser ? app.session.CurrentUser->EmployeeCode() : QString(),
                                      discharged.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))};
        bool restored = false;
        if (!modGlobals::TrapVisitRefusal([&] { restored = RestoreRegistration(session::Db(), restoration); }))
            return;
        if (!restored) {
            ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("The ER Registration is no longer discharged."));
            return;
        }
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("ER Registration successfully restored."));
    });
}

void PrintOxygenPipeReport()
{
    RunReportCommandFor(QStringLiteral("mdiERMenu.PrintOxygenPipeReport"));
}

void ReprintDataSheet()
{
    RunReportCommandFor(QStringLiteral("mdiERMenu.ReprintDataSheet"));
}

}  // namespace menu_reports::admin
