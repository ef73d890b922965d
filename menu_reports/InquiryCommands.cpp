#include "menu_reports/InquiryCommands.h"

#include <QDir>

#include "components/classes/QuorixClasses.h"
#include "components/login/CurrentUser.h"
#include "components/visits/StatementKit.h"
#include "menu_reports/ReportCommands.h"
#include "patients/list/PatientPick.h"
#include "patients/list/frmSearch.h"
#include "platform/db/Connection.h"
#include "receivables/frmAdjustmentSlip.h"
#include "platform//ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/clsParameters.h"
#include "session/shared/MenuCommands.h"

ER_PICK_OPENER(InquiryCommands)

namespace menu_reports {

namespace {

QString InquiryListCell(int column)
{
    return frmSearch::Loaded() ? frmSearch::Instance(session::openers::InquiryCommands::Key()).TextMatrix(frmSearch::Instance(session::openers::InquiryCommands::Key()).Row(), column) : QString();
}

Quorix_User::clsCurrentuser& User()
{
    return *session::App().session.CurrentUser;
}

}  // namespace

void mnuPatientProblem_Click()
{
    modGlobals::Trap([] {
        Quorix_User::SharedClasses& classes = User().QUORIXClasses;
        classes.SetPatient(InquiryListCell(1), InquiryListCell(2), QString(), false);
        classes.patientproblems();
    });
}

void mnuCF4_Click()
{
    modGlobals::Trap([] {
        const session::ProgramState& app = session::App();
        const session::StayValues patient = patients::PickedStay(session::openers::InquiryCommands::Key());
        Quorix_User::PhilHealthCF4& cf4 = User().QUORIXClasses.clsCF4();
        cf4.IdNum = patient.IdNum;
        cf4.StationID = app.session.StationCode;
        cf4.Title = QStringLiteral("PhilHealth CF4 Entries ") + QStringLiteral(" - ") + patient.PatientName + QStringLiteral(" ( ") + patient.IdNum +
                    QStringLiteral(" )");
        cf4.ShowPrint = session::Switches().NursePrintCF4();
        cf4.HospitalName = app.site.HospitalName;
        cf4.HospitalAddress = app.site.HospitalAddress;
        cf4.ReportPath = QDir(app.frame.ProgramFolder).filePath(QStringLiteral("Reports"));
        cf4.EmployeeCode = User().EmployeeCode();
        cf4.ShowEntry();
    });
}

// The statement component connects on the session's own connection. When it cannot, the user is told and
// the command stops; the program and its open windows go on.
void mnuSOA_Click()
{
    modGlobals::Trap([] {
        const auto connection = session::CreateComponentOrEnd<StatementKit::clsOpenConnection>(
            QString::fromLatin1(StatementKit::clsOpenConnection::ProgId));
        const auto statement = session::CreateComponentOrEnd<StatementKit::clsSOA>(QString::fromLatin1(StatementKit::clsSOA::ProgId));
        Quorix_User::clsCurrentuser& user = User();
        if (!connection->EstablishedConnection(user.ServerName(), user.Database(), &session::Db())) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), QStringLiteral("Unable to initialize SOA.Dll"));
            return;
        }
        const session::StayValues patient = patients::PickedStay(session::openers::InquiryCommands::Key());
        statement->AdmissionNumber = patient.IdNum.trimmed();
        statement->HospitalNumber = patient.HospNum.trimmed();
        statement->UserID = user.EmployeeCode();
        statement->UserName = user.EmployeeName();
        statement->ShowSOA(patient.IdNum.trimmed());
    });
}

// A visit's number ends in "B"; any other is an admission, whose sheet the server prepares first.
void mnuReprintDsheet_Click()
{
    RunReportCommandFor(InquiryListCell(2).endsWith(u'B') ? QStringLiteral("mnuReprintDsheet.Visit") : QStringLiteral("mnuReprintDsheet.Admission"));
}

void mnuAdjustmentSlip_Click()
{
    modGlobals::Trap([] { receivables::frmAdjustmentSlip::Show(InquiryListCell(3), InquiryListCell(2)); });
}

void WireInquiryCommands()
{
    session::WireCommand(QStringLiteral("mnuAdjustmentSlip"), [] { mnuAdjustmentSlip_Click(); });
    session::WireCommand(QStringLiteral("mnuPatientProblem"), [] { mnuPatientProblem_Click(); });
    session::WireCommand(QStringLiteral("mnuCF4"), [] { mnuCF4_Click(); });
    session::WireCommand(QStringLiteral("mnuSOA"), [] { mnuSOA_Click(); });
    session::WireCommand(QStringLiteral("mnuReprintDsheet"), [] { mnuReprintDsheet_Click(); });
}

}  // namespace menu_reports
