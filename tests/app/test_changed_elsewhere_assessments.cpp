// The walk of two workstations over the assessments: the cash assessment from the chart, the clinical
// departments' assessment (a modal window of the chart) and the walk-in assessment from the menu, each
// saved and each with a line revoked from its list.
#include <QDialog>
#include <QLineEdit>
#include <QTableView>

#include "assessment/cash/frmCashAssessment.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/walkin/frmAssessmentEntry.h"
#include "chart/bar/BarRules.h"
#include "charges/window/PostedChargesModel.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/ChangedElsewhereWalk.h"
#include "tests/requests/RequestingDoctorScript.h"

namespace changed_elsewhere {
namespace {

namespace cash_columns = itemgrid::cashassessment;
namespace clinical_columns = itemgrid::clinicalassessment;
namespace walkin_columns = itemgrid::walkin;

// The clinical window is modal: what its save left in it is read before it closes.
QString clinicalLineKept;

void PickRequestingDoctor(WalkTest& t)
{
    t.Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { static_cast<frmRequestingDoctor&>(dialog).cmdOK->click(); });
}

// The cash assessment from the chart of a visit classed cash, the hospital assessing only such visits.
assessment::frmCashAssessment& OpenCashAssessment(WalkTest& t)
{
    t.Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET isAllowERCashIfPostCharge = 0");
    at_other::ClassRegistration(t.Db(), WalkTest::Visit(), QStringLiteral("W"));
    t.OpenChart();
    stay_walk::ClickBar(7);
    EXPECT_TRUE(assessment::frmCashAssessment::Loaded());
    t.OnTearDown([] { assessment::frmCashAssessment::Unload(); });
    return assessment::frmCashAssessment::Instance();
}

// The cash assessment from the chart of an admission billing placed under cash basis for the ER's charges,
// opened from the Patient List's in-patients.
assessment::frmCashAssessment& OpenAdmissionCashAssessment(WalkTest& t)
{
    AdmitToWard(t);
    at_other::PlaceUnderCashBasis(t.Db(), kAdmission, QStringLiteral("OkeyER"));
    t.Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET isAllowERCashIfPostCharge = 0");
    stay_walk::ListShows(true);
    stay_walk::OpenChartOf(t.Ui(), kAdmission);
    stay_walk::ClickBar(7);
    EXPECT_TRUE(assessment::frmCashAssessment::Loaded());
    t.OnTearDown([] { assessment::frmCashAssessment::Unload(); });
    return assessment::frmCashAssessment::Instance();
}

// An open assessment line of the account, entered before its window opens.
void AssessedLine(WalkTest& t, const QString& account)
{
    t.InsertRow("BILLING..tbCashAssessment", {{"LineID", 1}, {"HospNum", account == "CASH" ? "CASH" : "H100"}, {"IDNum", account},
                                              {"PatientName", "REYES, ANA"}, {"TransDate", t.FixedNow().addSecs(-600)}, {"ItemID", "E010"},
                                              {"Quantity", 1}, {"AssessNum", "ER700"}, {"Amount", 500}, {"UserID", "ERNURSE"},
                                              {"RevenueID", "ER"}, {"Description", "WOUND DRESSING"}, {"StationID", "ER"},
                                              {"RecordStatus", ""}});
}

void SelectFirstLine(assessment::AssessmentWindow& window)
{
    ASSERT_GE(window.assessmentList->PostedRows(), 1);
    window.mshflexList->setCurrentIndex(window.assessmentList->index(0, 1));
}

int Assessed(WalkTest& t, const QString& account)
{
    return t.Db().Open("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE IDNum = ? AND ItemID = 'E010'", {account}).Int(0);
}

QString LineStatus(WalkTest& t, const char* account)
{
    return t.Db().Open("SELECT ISNULL(RecordStatus, '') FROM BILLING..tbCashAssessment WHERE IDNum = ? AND LineID = 1", {account}).Text(0);
}

Change Paid(const char* account, const QString& words)
{
    return {"line paid at the cashier",
            [account](WalkTest&, db::Connection& other) { at_other::PayAssessment(other, QString::fromLatin1(account)); }, words};
}

const QString kPaidWords = QStringLiteral("Can't revoke WOUND DRESSING. It was already PROCESSED by the CASHIER.");

// A line typed in the cash assessment opened by `open` and saved: "true and correct", the signature, the
// requesting doctor.
Window CashAssessmentSave(const char* name, assessment::frmCashAssessment& (*open)(WalkTest&), const QString& account,
                          std::vector<Change> changes)
{
    return {name,
            [open](WalkTest& t) {
                assessment::frmCashAssessment& window = open(t);
                stay_walk::PricedLine(*window.entry, cash_columns::Department, cash_columns::ItemCode, cash_columns::UnitPrice,
                                      QStringLiteral("ER"), QStringLiteral("E010"));
            },
            [](WalkTest& t) {
                t.Ui().Answer(ui::Button::Yes);  // true and correct
                t.Sign();
                PickRequestingDoctor(t);
            },
            nullptr, [](WalkTest&) { assessment::frmCashAssessment::Instance().Command1_Click(0); },
            [](WalkTest&) {
                EXPECT_EQ(assessment::frmCashAssessment::Instance().entry->Grid().TextMatrix(1, cash_columns::ItemCode).trimmed(), "E010");
            },
            [account](WalkTest& t) { EXPECT_EQ(Assessed(t, account), 1); },
            std::move(changes)};
}

const std::vector<Window>& AssessmentWindows()
{
    static const std::vector<Window> windows = {
        CashAssessmentSave("cash assessment", OpenCashAssessment, WalkTest::Visit(),
                           {Control(), Revoked(modGlobals::RevokedWords().text),
                            Classed("registration classed for charges", "C", chart::ChargeClassRefusal())}),
        // An admission is assessed in cash only while billing keeps it under cash basis: lifted meanwhile, its
        // charges go through Post Charges.
        CashAssessmentSave("cash assessment of an admission", OpenAdmissionCashAssessment, kAdmission,
                           {Control(),
                            {"cash basis lifted",
                             [](WalkTest&, db::Connection& other) {
                                 other.Execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = 1 WHERE IDNum = ?", {kAdmission});
                             },
                             chart::NoCashBasisRefusal()}}),
        {"cash assessment revoking a line",
         [](WalkTest& t) {
             AssessedLine(t, WalkTest::Visit());
             SelectFirstLine(OpenCashAssessment(t));
         },
         [](WalkTest& t) { t.Sign(); }, [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },  // "... successfully revoked."
         [](WalkTest&) { assessment::frmCashAssessment::Instance().cmdOption_Click(1); },
         [](WalkTest& t) {
             EXPECT_EQ(assessment::frmCashAssessment::Instance().assessmentList->PostedRows(), 1);
             EXPECT_EQ(LineStatus(t, "R1B"), "");
         },
         [](WalkTest& t) { EXPECT_EQ(LineStatus(t, "R1B"), "R"); }, {Control(), Paid("R1B", kPaidWords)}},
        // With bulk revocation on, the ticked lines are revoked together, after the closed account's check.
        {"cash assessment revoking the ticked lines",
         [](WalkTest& t) {
             t.SetSwitch("ERMultiCancelChargeAssess", "1");
             AssessedLine(t, WalkTest::Visit());
             assessment::frmCashAssessment& window = OpenCashAssessment(t);
             ASSERT_GE(window.assessmentList->PostedRows(), 1);
             window.mshflexList->setCurrentIndex(window.assessmentList->index(0, 0));
             window.mshflexList_Click();
             ASSERT_EQ(window.assessmentList->Mark(0), charges::PostedChargesModel::kTicked);
         },
         [](WalkTest& t) { t.Sign(); }, [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },  // " Successfully revoked."
         [](WalkTest&) { assessment::frmCashAssessment::Instance().cmdOption_Click(1); },
         [](WalkTest& t) {
             EXPECT_EQ(assessment::frmCashAssessment::Instance().assessmentList->Mark(0), charges::PostedChargesModel::kTicked);
             EXPECT_EQ(LineStatus(t, "R1B"), "");
         },
         [](WalkTest& t) { EXPECT_EQ(LineStatus(t, "R1B"), "R"); },
         {Control(), AccountClosed(modGlobals::AccountClosedWords().text),
          Paid("R1B", kPaidWords + QStringLiteral("\n\nNo assessment was revoked."))}},
        // The clinical departments' assessment is modal: typed, saved and read back while it is open.
        {"clinical assessment", [](WalkTest& t) { t.OpenChart(); }, [](WalkTest& t) { t.Sign(); }, nullptr,
         [](WalkTest& t) {
             t.Ui().OnModal(QStringLiteral("frmAssessmentClinical"), [&t](QDialog& dialog) {
                 auto& window = static_cast<assessment::frmAssessmentClinical&>(dialog);
                 t.Ui().OnModal(QStringLiteral("frmClinicalAssessmentRemarks"), [](QDialog& remarks) { remarks.reject(); });
                 stay_walk::PricedLine(*window.entry, clinical_columns::Department, clinical_columns::ItemCode, clinical_columns::UnitPrice,
                                       QStringLiteral("ER"), QStringLiteral("E010"));
                 window.Command1_Click(0);
                 clinicalLineKept = window.entry->Grid().TextMatrix(1, clinical_columns::ItemCode).trimmed();
                 dialog.reject();
             });
             stay_walk::ClickBar(10);
         },
         [](WalkTest&) { EXPECT_EQ(clinicalLineKept, "E010"); }, [](WalkTest& t) { EXPECT_EQ(Assessed(t, "R1B"), 1); },
         {Control(), Revoked(modGlobals::RevokedWords().text)}},
        {"clinical assessment revoking a line",
         [](WalkTest& t) {
             AssessedLine(t, WalkTest::Visit());
             t.OpenChart();
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },  // "Assessment successfully revoked."
         [](WalkTest& t) {
             t.Ui().OnModal(QStringLiteral("frmAssessmentClinical"), [](QDialog& dialog) {
                 auto& window = static_cast<assessment::frmAssessmentClinical&>(dialog);
                 SelectFirstLine(window);
                 window.cmdOption_Click(1);
                 clinicalLineKept = window.assessmentList->PostedRows() == 1 ? window.assessmentList->Text(0, 1).trimmed() : QString();
                 dialog.reject();
             });
             stay_walk::ClickBar(10);
         },
         [](WalkTest& t) {
             EXPECT_EQ(clinicalLineKept, "1");
             EXPECT_EQ(LineStatus(t, "R1B"), "");
         },
         [](WalkTest& t) { EXPECT_EQ(LineStatus(t, "R1B"), "R"); },
         {Control(), Paid("R1B", QStringLiteral("Can't revoke this assessment. It is already been PROCESSED BY the CASHIER."))}},
        // A walk-in has no visit: its lines go under the account 'CASH', which no other workstation revokes,
        // clears or closes; the list's line may still be paid meanwhile.
        {"walk-in assessment",
         [](WalkTest& t) {
             session::WiredCommand(QStringLiteral("mnuAssess"))();
             t.OnTearDown([] { assessment::frmAssessmentEntry::Unload(); });
             assessment::frmAssessmentEntry& window = assessment::frmAssessmentEntry::Instance();
             window.txtName->setText(QStringLiteral("DELA PAZ, MARIO"));
             stay_walk::PricedLine(*window.entry, walkin_columns::Department, walkin_columns::ItemCode, walkin_columns::UnitPrice,
                                   QStringLiteral("ER"), QStringLiteral("E010"));
         },
         [](WalkTest& t) {
             t.Sign();
             ScriptRequestingDoctor(t.Ui(), QStringLiteral("VILLAREAL, ANTONIO"));
         },
         nullptr, [](WalkTest&) { assessment::frmAssessmentEntry::Instance().Command1_Click(0); }, nullptr,
         [](WalkTest& t) { EXPECT_EQ(Assessed(t, "CASH"), 1); }, {Control()}},
        {"walk-in assessment revoking a line",
         [](WalkTest& t) {
             AssessedLine(t, QStringLiteral("CASH"));
             session::WiredCommand(QStringLiteral("mnuAssess"))();
             t.OnTearDown([] { assessment::frmAssessmentEntry::Unload(); });
             SelectFirstLine(assessment::frmAssessmentEntry::Instance());
         },
         [](WalkTest& t) { t.Sign(); }, [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },  // "Assessment was successfully revoked."
         [](WalkTest&) { assessment::frmAssessmentEntry::Instance().cmdOption_Click(1); },
         [](WalkTest& t) {
             EXPECT_EQ(assessment::frmAssessmentEntry::Instance().assessmentList->PostedRows(), 1);
             EXPECT_EQ(LineStatus(t, "CASH"), "");
         },
         [](WalkTest& t) { EXPECT_EQ(LineStatus(t, "CASH"), "R"); },
         {Control(), Paid("CASH", QStringLiteral("Can't revoke this assessment. It is already been PROCESSED BY the CASHIER."))}},
    };
    return windows;
}

class AssessmentsChangedElsewhere : public WalkTest {};

TEST_P(AssessmentsChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, AssessmentsChangedElsewhere, ::testing::ValuesIn(CasesOf(AssessmentWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
