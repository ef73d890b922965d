// The Inquiry menu's prints and commands on the demo hospital, for a row picked in the Patient List.
#include <QRadioButton>
#include <QTableView>

#include "components/ComponentFactory.h"
#include "components/classes/QuorixClasses.h"
#include "components/login/CurrentUser.h"
#include "components/visits/StatementKit.h"
#include "menu_reports/InquiryCommands.h"
#include "menu_reports/ReportCommands.h"
#include "menu_reports/admin/FileCommands.h"
#include "patients/list/frmSearch.h"
#include "receivables/frmAdjustmentSlip.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"
#include "tests/menu_reports/ReportLines.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using report_lines::Line;

class InquiryPrintTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetClock(FixedNow());
        server::LoadDemoData(Db());
        session::App().site.HospitalName = QStringLiteral("DEMO HOSPITAL");
        session::App().site.HospitalAddress = QStringLiteral("1 MAIN ST");
        menu_reports::WireReportCommands();
    }
    void TearDown() override
    {
        session::FormInstance<frmSearch>::Unload();
        ErTest::TearDown();
    }

    // The Patient List shows in-patients or out-patients, and the row of the visit is clicked.
    void Pick(const QString& idNum, bool inPatients = false)
    {
        frmSearch& list = frmSearch::Instance(PickKeyForTests());
        list.show();
        if (list.InPatientSelected() != inPatients) {
            list.optPatientType[inPatients ? 0 : 1]->setChecked(true);
            list.cmdSearch_Click();
        }
        for (int row = 1; row < list.Rows(); ++row) {
            if (list.TextMatrix(row, 2).trimmed() == idNum) {
                list.mshflexList->setCurrentIndex(list.mshflexList->model()->index(row - 1, 2));
                list.mshflexList_Click();
                ASSERT_EQ(list.Row(), row);
                return;
            }
        }
        FAIL() << "no row for " << idNum.toStdString();
    }

    QStringList Run(const char* control)
    {
        const qsizetype before = Reports().Openings().size();
        const session::Command command = session::WiredCommand(QLatin1String(control));
        if (!command) {
            ADD_FAILURE() << "nothing wired to " << control;
            return {};
        }
        command();
        QStringList lines;
        for (qsizetype index = before; index < Reports().Openings().size(); ++index)
            lines << Line(Reports().Openings()[index]);
        return lines;
    }

    QString LastPdf()
    {
        const QString path = ProgramFolder() + QStringLiteral("/print.pdf");
        Reports().Openings().last().report->WritePdf(path);
        return PdfText(path);
    }
};

// Every print of the menu for the demo's chest-pain visit: the templates in order with their values, the
// title, group tree, window and zoom; each renders the visit's number.
TEST_F(InquiryPrintTest, EveryPrintOpensItsTemplatesForThePickedVisit)
{
    Pick(QStringLiteral("2600002B"));
    const session::CurrentPatientValues& patient = session::App().patient.CurrentPatient(PickKeyForTests());
    const QString name = frmSearch::Instance(PickKeyForTests()).TextMatrix(frmSearch::Instance(PickKeyForTests()).Row(), 3);
    const QString v = QStringLiteral("[2600002B]");
    struct Case {
        const char* control;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"mnuAuthorityRoomingIn",
         {"RoomingInGuideLines.rpt[] \"Authorization Form\" viewer 125", "AuthorityToRoomingIn.rpt" + v + " \"Authorization Form\" viewer 125"}},
        {"mnuAcknowledgement", {"AcknowledgementForm.rpt" + v + " \"Acknowledgement Form\" viewer 125"}},
        {"mnuAuthorizationForm", {"AuthorizationForm.rpt" + v + " \"Authorization Form\" viewer 125"}},
        {"mnuAuthorizationSurgicalForm", {"AuthorizationForm.rpt" + v + " \"Authorization Form\" viewer 125"}},
        {"mnuRulesandRegulations", {"RulesAndRegulations.rpt" + v + " \"Authorization Form\" viewer 125"}},
        {"mnuBurnAdult", {"BurnAssessmentAdult.rpt" + v + " \"Burn Assessment - Adult\" viewer 125"}},
        {"mnuBurnPedia", {"BurnAssessmentPedia.rpt" + v + " \"Burn Assessment - Pedia\" viewer 125"}},
        {"mnuBurnChart", {"BurnChart.rpt" + v + " \"Burn Chart\" viewer 125"}},
        {"mnuClinicalHistory", {"ClinicalHistory.RPT" + v + " \"Clinical History\" viewer 125"}},
        {"mnuConsultationSheet", {"ConsultationSheet.rpt" + v + " \"ER Consultation Sheet\" viewer 125"}},
        {"mnuLabChemistry", {"LabChemistry.rpt" + v + " \"LABORATORY RESULT CHEMISTRY\" viewer 125"}},
        {"mnuLabHematology", {"LabHematology.rpt" + v + " \"LABORATORY RESULT HEMATOLOGY\" viewer 125"}},
        {"mnuLabImmunoSerology", {"LabImmunoSerology.rpt" + v + " \"LABORATORY RESULT IMMUNOSEROLOGY\" viewer 125"}},
        {"mnuLabMicrobiology", {"LabMicrobiology.rpt" + v + " \"LABORATORY RESULT MICROBIOLOGY\" viewer 125"}},
        {"mnuLabMicroscopic", {"LabMicroscopic.rpt" + v + " \"LABORATORY RESULT MICROSCOPIC\" viewer 125"}},
        {"mnuMedCert", {"CertificateOutPatient.rpt" + v + " \"MEDICAL CERTIFICATE\" viewer 125"}},
        {"mnuCSF", {"CSFComplete.rpt[2600002B,] \"PhilHealth CSF\" viewer 125"}},
        {"mnuWristBand", {"WristbandER.RPT[" + patient.HospNum + ",2600002B] \"Print Wrist Band\" viewer 125"}},
        {"mnuRS", {"List_of_RequestOrders.Rpt[2600002B," + name + "] \"\" viewer 125"}},
        {"mnuDischargeNoticeStatus", {"PatientDischargeNoticeStatus.RPT[] \"Patient Discharge Notice Status\" viewer 100"}},
        {"mnuReprintDsheet", {"DataSheet.RPT" + v + " \"ER DATA SHEET\" sheet 125"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ui::Script user([](const QString&) {});
        user.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
        EXPECT_EQ(Run(c.control), c.lines);
        EXPECT_TRUE(user.Boxes().isEmpty()) << user.Boxes().value(0).text.toStdString();
        if (c.lines.isEmpty())
            continue;
        const QString text = LastPdf();
        if (QLatin1String(c.control) != QLatin1String("mnuDischargeNoticeStatus")) {
            EXPECT_TRUE(text.contains(QLatin1String("2600002B"))) << text.toStdString();
        }
    }
    // The group tree of the request status.
    EXPECT_TRUE(Reports().Openings()[19].groupTree);

    // The trauma diagram's print at PEVLO and the main window's data sheet reprint read the same row.
    ui::Script user([](const QString&) {});
    user.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    const qsizetype before = Reports().Openings().size();
    menu_reports::RunReportCommandFor(QStringLiteral("mnuTrauma.PEVLO"));
    menu_reports::admin::ReprintDataSheet();
    ASSERT_EQ(Reports().Openings().size(), before + 2);
    EXPECT_EQ(Line(Reports().Openings()[before]), "AnatomicalDiagram.RPT" + v + " \"Anatomical Diagram\" viewer 125");
    EXPECT_EQ(Line(Reports().Openings()[before + 1]), "DataSheet.RPT" + v + " \"ER DATA SHEET\" sheet 125");
}

// The ledger takes the visit and hospital numbers from the row the list last picked (PatientListPosition),
// the rest from the current patient.
TEST_F(InquiryPrintTest, TheLedgerReadsThePickedRow)
{
    Pick(QStringLiteral("2600003B"));
    const session::CurrentPatientValues& patient = session::App().patient.CurrentPatient(PickKeyForTests());
    const QStringList lines = Run("mnuPatientLedger");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("Patient_Ledger.RPT[DEMO HOSPITAL,1 MAIN ST,,PATIENT'S ER LEDGER,%1,%2,%3,%4,2600003B,100010,%5,%6,%7,100010,"
                                       "2600003B,ER] \"Patient Ledger\" viewer 125")
                            .arg(patient.PatientName, patient.Address, patient.AccountNumber, patient.Company, patient.AdmissionDate,
                                 patient.DischargeDate, patient.RoomID));
    EXPECT_TRUE(LastPdf().contains(QLatin1String("NEBULIZATION")));
}

// The data sheet of an admission: the server prepares this workstation's row first, then the in-patient
// sheet prints it; a failed preparation prints nothing.
TEST_F(InquiryPrintTest, AnAdmissionsDataSheetIsPreparedFirst)
{
    const QString admission = Db().Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE DcrDate IS NULL ORDER BY IDNum")).Text(0);
    Pick(admission, true);
    {
        ui::Script user([](const QString&) {});
        user.Answer(ui::Button::Ok);
        FailingStatements failing(Db(), QStringLiteral("sp_Adm_PatientData"));
        EXPECT_TRUE(Run("mnuReprintDsheet").isEmpty());
        EXPECT_EQ(user.Boxes().size(), 1);
    }
    ui::Script user([](const QString&) {});
    user.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& window) { window.reject(); });
    EXPECT_EQ(Run("mnuReprintDsheet"), QStringList{"DataSheetInPatient.RPT[" + admission + "] \"ER DATA SHEET\" sheet 125"});
    const QString text = LastPdf();
    EXPECT_TRUE(text.contains(admission)) << text.toStdString();
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbAdmDataSheet")), 1);
    // Another workstation's row for the same admission is not this one's.
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbAdmDataSheet SET Workstation = 'OTHER-STATION'"));
    EXPECT_EQ(report_lines::RowCount(Reports().Openings().last().report->Rendered()), 0);
}

// A statement component standing in for the family's: what it was handed, or that it could not connect.
struct StatementSeen {
    bool connects = true;
    QStringList calls;
};

class FakeConnection : public StatementKit::clsOpenConnection {
public:
    explicit FakeConnection(StatementSeen& seen) : seen_(seen) {}
    bool EstablishedConnection(const QString& server, const QString& database, db::Connection* connection) override
    {
        seen_.calls << QStringLiteral("connect %1 %2 %3").arg(server, database, connection ? "session" : "none");
        return seen_.connects;
    }
    StatementSeen& seen_;
};

class FakeStatement : public StatementKit::clsSOA {
public:
    explicit FakeStatement(StatementSeen& seen) : seen_(seen) {}
    void ShowSOA(const QString& admissionNumber) override
    {
        seen_.calls << QStringLiteral("show %1 for %2/%3 by %4").arg(admissionNumber, AdmissionNumber, HospitalNumber, UserID);
    }
    StatementSeen& seen_;
};

// The statement of account: trimmed numbers, the session's connection; one that cannot connect says so
// and the program goes on.
TEST_F(InquiryPrintTest, TheStatementOfAccountGetsTrimmedNumbersAndFailsGently)
{
    StatementSeen seen;
    components::FactoryOverride connection(QString::fromLatin1(StatementKit::clsOpenConnection::ProgId),
                                           [&] { return std::make_shared<FakeConnection>(seen); });
    components::FactoryOverride statement(QString::fromLatin1(StatementKit::clsSOA::ProgId), [&] { return std::make_shared<FakeStatement>(seen); });
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = QStringLiteral("2600003B ");
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral(" 100010");
    menu_reports::mnuSOA_Click();
    ASSERT_EQ(seen.calls.size(), 2);
    EXPECT_TRUE(seen.calls[0].endsWith(QLatin1String(" session")));
    EXPECT_EQ(seen.calls[1], "show 2600003B for 2600003B/100010 by " + TestUser());

    seen.calls.clear();
    seen.connects = false;
    Ui().Answer(ui::Button::Ok);
    menu_reports::mnuSOA_Click();
    EXPECT_EQ(seen.calls.size(), 1);
    EXPECT_EQ(Ui().Boxes().last().text, "Unable to initialize SOA.Dll");
    EXPECT_EQ(Ui().Boxes().last().title, "Notification");
}

// The CF4 entry gets the visit, the station, its title, the print switch, the hospital, the reports'
// folder and the user before it opens.
TEST_F(InquiryPrintTest, TheCF4EntryGetsTheVisitBeforeItOpens)
{
    Pick(QStringLiteral("2600003B"));
    session::App().session.StationCode = QStringLiteral("ER");
    SetSwitch(QStringLiteral("ERPrintCF4"), QStringLiteral("1"));
    Quorix_User::PhilHealthCF4& cf4 = CurrentUser().QUORIXClasses.clsCF4();
    Ui().OnModal(QStringLiteral("frmCF4Entry"), [](QDialog& window) { window.reject(); });
    menu_reports::mnuCF4_Click();
    const session::CurrentPatientValues& patient = session::App().patient.CurrentPatient(PickKeyForTests());
    EXPECT_EQ(cf4.IdNum, patient.IdNum);
    EXPECT_EQ(cf4.StationID, "ER");
    EXPECT_EQ(cf4.Title, "PhilHealth CF4 Entries  - " + patient.PatientName + " ( " + patient.IdNum + " )");
    EXPECT_TRUE(cf4.ShowPrint);
    EXPECT_EQ(cf4.HospitalName, "DEMO HOSPITAL");
    EXPECT_EQ(cf4.ReportPath, ProgramFolder() + "/Reports");
    EXPECT_EQ(cf4.EmployeeCode, TestUser());
}

// The cashier's adjustment slip opens modally for the picked row's visit and name.
TEST_F(InquiryPrintTest, TheAdjustmentSlipOpensForThePickedVisit)
{
    Pick(QStringLiteral("2600003B"));
    frmSearch& list = frmSearch::Instance(PickKeyForTests());
    QString visit, name;
    Ui().OnModal(QStringLiteral("frmAdjustmentSlip"), [&](QDialog& window) {
        visit = static_cast<receivables::frmAdjustmentSlip&>(window).IDNo;
        name = static_cast<receivables::frmAdjustmentSlip&>(window).PXName;
        window.reject();
    });
    session::WiredCommand(QStringLiteral("mnuAdjustmentSlip"))();
    EXPECT_EQ(visit, list.TextMatrix(list.Row(), 2));
    EXPECT_EQ(name, list.TextMatrix(list.Row(), 3));
    EXPECT_FALSE(name.isEmpty());
}

}  // namespace
