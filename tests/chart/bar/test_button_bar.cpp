#include <QLineEdit>
#include <QPushButton>

#include "chart/bar/ChartLinks.h"
#include "components/ComponentFactory.h"
#include "components/codes/DiseaseCodes.h"
#include "components/visits/StatementKit.h"
#include "platform/reports/Report.h"
#include "session/alerts/AlertValues.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/PickKeyForTests.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

// The chart with every window of the bar plugged in as a recorder of what was opened, and with what.
class ButtonBarTest : public ChartTest {
public:
    void SetUp() override
    {
        ChartTest::SetUp();
        chart::ChartLinks& links = chart::Links();
        links.HeightAndWeight = [this] { opened_ << "frmHtWt"; };
        links.PharmacyRequest = [this](bool va, const QString& idNum, const QString& hospNum, const QString& revenue) {
            opened_ << QStringLiteral("frmPharmacyRequest %1 %2 %3 %4").arg(va).arg(idNum, hospNum, revenue);
        };
        links.PharmacyEntry = [this](bool va, const QString& idNum, const QString&) { opened_ << QStringLiteral("frmPHEntry %1 %2").arg(va).arg(idNum); };
        links.SupplyEntry = [this](bool) { opened_ << "frmCSREntry"; };
        links.PostDiet = [this] {
            opened_ << "frmPostDiet";
            Db().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, DietID) VALUES (?, ?, 'DT9')"), {idNum_, hospNum_});
        };
        links.Precautions = [this] { opened_ << "frmPrecautions"; };
        links.DischargeOrder = [this](const session::StayValues&, const QString&) { opened_ << "frmHBPS"; };
        links.DischargeOrderCaseRate = [this](const session::StayValues& stay, const QString&, const QString&) { opened_ << "frmHBPSCaseRate " + stay.IdNum; };
        links.CashAssessment = [this](const chart::DepartmentRows& rows, const QString& station, const session::PatientHeader& header) {
            opened_ << QStringLiteral("frmCashAssessment %1 %2 %3").arg(rows.size()).arg(station, header.txtID);
        };
        links.ClinicalAssessment = [this](const chart::DepartmentRows& rows, const QString& station, const session::PatientHeader&) {
            opened_ << QStringLiteral("frmAssessmentClinical %1 %2").arg(rows.isEmpty() ? "none" : "some", station);
        };
        links.HemodialysisNotification = [this](const session::StayValues& stay) {
            opened_ << "frmNotificationforHemodialysis " + stay.IdNum + " " + stay.HospNum;
        };
        links.DischargeInstructions = [this](const session::StayValues& stay) {
            opened_ << QStringLiteral("frmDCRInstructionMedicationSheetNew %1 %2").arg(session::Alerts().DcrInstructionsFromChart).arg(stay.IdNum);
        };
        links.ReprintLabRequests = [this] { opened_ << "frmReprintLabFormBRLO"; };
        InsertRow(QStringLiteral("BUILD_FILE..tbCoDiet"), {{"DietID", "DT9"}, {"Diet", "LOW SALT DIET"}});
        NewVisit();
    }

    // A fresh ER visit, picked in the Patient List; nothing opened yet.
    void NewVisit(const char* classification = "P")
    {
        opened_.clear();
        hospNum_ = build::AddPatient(Db());
        idNum_ = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_}, .PatientClassification = classification});
        session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum_;
        session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = hospNum_;
        session::App().patient.CurrentPatient(PickKeyForTests()).PatientType = QStringLiteral("O");
    }

    void Clear(const QString& department)
    {
        InsertRow(QStringLiteral("STATION..tbNurseDepartmentClearance"),
                  {{"IDNum", idNum_}, {"RevenueID", department}, {"ClearDate", "2026-12-14 08:00:00"}});
    }
    void AddChargingDepartment()
    {
        InsertRow(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "ER"}, {"ItemName", "EMERGENCY ROOM"}, {"ERCharging", 1}});
    }
    void AddPendingRequest()
    {
        InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                  {{"IDNum", idNum_}, {"HospNum", hospNum_}, {"RevenueID", "LB"}, {"ItemID", "L001"}, {"RecordStatus", ""}});
    }

    QStringList opened_;
    QString hospNum_;
    QString idNum_;
};

struct BarCase {
    const char* name;
    int index;
    const char* rights;
    std::function<void(ButtonBarTest&)> prepare;
    QString opened;  // the recorder's line, "" when nothing opens
    QString box;     // the one box shown, "" when none
};

// Each button by its right and the state of the stay: the window it opens with its values, or the refusal.
TEST_F(ButtonBarTest, EachButtonOpensItsWindowOrRefusesByRightAndState)
{
    const QString cleared = QStringLiteral("Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the "
                                           "Billing staff immediately for further instructions.");
    const std::vector<BarCase> cases = {
        {"height and weight, no right asked", 0, "", nullptr, "frmHtWt", ""},
        {"pharmacy without right 1", 1, "|6", nullptr, "", "Sorry, you don't have access right to request medicines."},
        {"pharmacy", 1, "|1", nullptr, "frmPharmacyRequest 0 %ID %HN PH", ""},
        {"pharmacy, cleared by the pharmacy", 1, "|1", [](ButtonBarTest& t) { t.Clear("PH"); }, "", cleared},
        {"central supply leaves its checks to the menu", 2, "|1", [](ButtonBarTest& t) { t.Clear("CS"); }, "frmPharmacyRequest 0 %ID %HN CS", ""},
        {"central supply without right 1", 2, "", nullptr, "", "Sorry, you don't have access right to request Central Supplies."},
        {"diet without right 6", 3, "|1", nullptr, "", "Sorry, you don't have access right to post New Diet."},
        {"diet", 3, "|6", nullptr, "frmPostDiet", ""},
        {"post charges without right 3", 5, "|1", nullptr, "", "Sorry, you don't have access right to Post Charges."},
        {"discharge order with a request pending", 6, "|6", [](ButtonBarTest& t) { t.AddPendingRequest(); }, "",
         "You can`t send discharge order at this time. There are still pending requests."},
        {"discharge order", 6, "|6", nullptr, "frmHBPS", ""},
        {"cash assessment without right 9", 7, "|1", nullptr, "", "Sorry, you don't have access right for Assessment Entry."},
        {"cash assessment of a charge visit", 7, "|9", nullptr, "",
         "The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post Charges Option to enter charges."},
        {"hemodialysis", 8, "", nullptr, "frmNotificationforHemodialysis %ID %HN", ""},
        {"clinical assessment", 10, "", [](ButtonBarTest& t) { t.AddChargingDepartment(); }, "frmAssessmentClinical some ER", ""},
        {"laboratory reprints", 11, "", nullptr, "frmReprintLabFormBRLO", ""},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetRights(QLatin1String(c.rights));
        NewVisit();
        if (c.prepare)
            c.prepare(*this);
        chart::frmFinal& chart = Open(hospNum_, idNum_);
        const qsizetype boxesBefore = Ui().Boxes().size();
        if (!c.box.isEmpty())
            Ui().Answer(ui::Button::Ok);
        chart.cmdNextPatient_Click(c.index);
        QString expected = c.opened;
        expected.replace(QStringLiteral("%ID"), idNum_).replace(QStringLiteral("%HN"), hospNum_);
        EXPECT_EQ(opened_, expected.isEmpty() ? QStringList() : QStringList{expected});
        ASSERT_EQ(Ui().Boxes().size() - boxesBefore, c.box.isEmpty() ? 0 : 1);
        if (!c.box.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().back().text, c.box);
        }
        if (c.index == 3 && !c.opened.isEmpty()) {
            EXPECT_EQ(chart.txtAdiet->text(), QStringLiteral("LOW SALT DIET"));
        }
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
    }
}

// A cash (walk-in) visit opens the cash assessment with the ER's charging departments and the header.
TEST_F(ButtonBarTest, CashAssessmentOfACashVisitGetsTheDepartmentsAndTheHeader)
{
    SetRights(QStringLiteral("|9"));
    NewVisit("W");
    AddChargingDepartment();
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    chart.cmdNextPatient_Click(7);
    EXPECT_EQ(opened_, QStringList{QStringLiteral("frmCashAssessment 1 ER ") + idNum_});
}

struct KeyCase {
    const char* name;
    int key;
    const char* rights;
    bool inPatients;
    std::vector<std::pair<const char*, const char*>> switches;
    QString opened;
    QString box;
};

// The function keys by right, mode and switch; F9 makes every check button 6 makes.
TEST_F(ButtonBarTest, FunctionKeysOpenTheirWindowsAfterTheirChecks)
{
    const std::vector<KeyCase> cases = {
        {"F6 without right 1", Qt::Key_F6, "", false, {}, "", "Sorry, you don't have access right to Request Medicines."},
        {"F7 without right 1", Qt::Key_F7, "", false, {}, "", "Sorry, you don't have access right to request from Central Supplies."},
        {"F6", Qt::Key_F6, "|1", false, {}, "frmPHEntry 0 %ID", ""},
        {"F7", Qt::Key_F7, "|1", false, {}, "frmCSREntry", ""},
        {"F6 on a view-only in-patient chart", Qt::Key_F6, "|1", true, {{"ERInpatientViewOnly", "1"}}, "",
         "Sorry, requesting or charging for inpatients is disabled."},
        {"F9 on a view-only in-patient chart", Qt::Key_F9, "|6", true, {{"ERInpatientViewOnly", "1"}}, "", "Sorry, this feature is disabled."},
        {"F9 for an out-patient without the switch", Qt::Key_F9, "|6", false, {}, "", ""},
        {"F9 without right 6", Qt::Key_F9, "", false, {{"EnableDischargeOrderOPD", "1"}}, "",
         "Sorry, you don't have access right to send clearance/Discharge Order."},
        {"F9", Qt::Key_F9, "|6", false, {{"EnableDischargeOrderOPD", "1"}}, "frmHBPS", ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        session::Switches().LoadParameters();
        for (const auto& [key, value] : c.switches)
            SetSwitch(QLatin1String(key), QLatin1String(value));
        SetRights(QLatin1String(c.rights));
        NewVisit();
        ListShows(c.inPatients);
        chart::frmFinal& chart = Open(hospNum_, idNum_);
        const qsizetype boxesBefore = Ui().Boxes().size();
        if (!c.box.isEmpty())
            Ui().Answer(ui::Button::Ok);
        EXPECT_TRUE(chart.Form_KeyDown(c.key));
        QString expected = c.opened;
        expected.replace(QStringLiteral("%ID"), idNum_);
        EXPECT_EQ(opened_, expected.isEmpty() ? QStringList() : QStringList{expected});
        ASSERT_EQ(Ui().Boxes().size() - boxesBefore, c.box.isEmpty() ? 0 : 1);
        if (!c.box.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().back().text, c.box);
        }
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
    }
    // Any other key goes on to the focused control.
    EXPECT_FALSE(Open(hospNum_, idNum_).Form_KeyDown(Qt::Key_F8));
}

// An approval a supervisor gave before the request window was opened (for another action) is not one the
// window's bill adjustments may carry: each opening starts without one.
TEST_F(ButtonBarTest, RequestWindowsOpenWithoutAnEarlierSupervisorApproval)
{
    QStringList seen;
    const auto record = [&seen] {
        const session::DialogResults& dialogs = DialogResultsForTests();
        seen << dialogs.SupervisorEmployeeCode + QLatin1Char('/') + dialogs.ValidationRemarks;
    };
    chart::Links().PharmacyEntry = [&](bool, const QString&, const QString&) { record(); };
    chart::Links().SupplyEntry = [&](bool) { record(); };
    SetRights(QStringLiteral("|1"));
    ListShows(false);
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    for (int key : {Qt::Key_F6, Qt::Key_F7}) {
        DialogResultsForTests().SupervisorEmployeeCode = QStringLiteral("SUP1");
        DialogResultsForTests().ValidationRemarks = QStringLiteral("Allowed ");
        chart.Form_KeyDown(key);
    }
    EXPECT_EQ(seen, (QStringList{"/", "/"}));
}

// An in-patient whose pharmacy account is under cash basis: F6 refuses, button 1 opens the request menu.
TEST_F(ButtonBarTest, PharmacyCashBasisStopsTheKeyButNotTheMenu)
{
    SetRights(QStringLiteral("|1"));
    ListShows(true);
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddAdmission(Db(), {.HospNum = hospNum});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = ?"), {idNum});
    session::App().patient.CurrentPatient(PickKeyForTests()) = {};
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum;
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = hospNum;
    session::App().patient.CurrentPatient(PickKeyForTests()).PatientType = QStringLiteral("I");
    chart::frmFinal& chart = Open(hospNum, idNum);
    Ui().Answer(ui::Button::Ok);
    chart.Form_KeyDown(Qt::Key_F6);
    EXPECT_TRUE(opened_.isEmpty());
    ASSERT_FALSE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Ui().Boxes().back().text,
              QStringLiteral("The patient's account has been placed under cash basis for (Pharmacy Charges) by the Billing Officer. Please "
                             "advise the patient/watcher to see the Billing staff immediately for further instructions."));
    chart.cmdNextPatient_Click(1);
    EXPECT_EQ(opened_, QStringList{QStringLiteral("frmPharmacyRequest 0 %1 %2 PH").arg(idNum, hospNum)});
}

// F9 asks what button 6 asks: the admission request of an out-patient, and the user validation of the
// case-rate discharge order.
TEST_F(ButtonBarTest, DischargeOrderKeyMakesTheChecksOfTheButton)
{
    SetRights(QStringLiteral("|6"));
    SetSwitch(QStringLiteral("EnableDischargeOrderOPD"), QStringLiteral("1"));
    ListShows(false);
    InsertRow(QStringLiteral("PATIENT_DATA..tbER_Admitting_Communication"),
              {{"HospNum", hospNum_}, {"OPDIDNum", idNum_}, {"RecordStatus", ""}, {"RequestDate", "2026-12-14 08:00:00"}});
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    Ui().Answer(ui::Button::Ok);
    chart.Form_KeyDown(Qt::Key_F9);
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_EQ(Ui().Boxes().back().text,
              QStringLiteral("Sorry, can't send discharge order for the patient. A pending admission request was found."));

    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication"));
    session::DischargeOrder().ERDOrderCaseRate = true;
    SetSwitch(QStringLiteral("ERHBPSDoctorAccess"), QStringLiteral("1"));
    ScriptValidation(false);
    chart.Form_KeyDown(Qt::Key_F9);
    EXPECT_TRUE(opened_.isEmpty());
    ScriptValidation(true);
    chart.Form_KeyDown(Qt::Key_F9);
    EXPECT_EQ(opened_, QStringList{QStringLiteral("frmHBPSCaseRate ") + idNum_});
}

// F10 runs the ICD look-up and writes nothing into the chart.
TEST_F(ButtonBarTest, F10RunsTheIcdLookUp)
{
    struct Icd : DiseaseCodes::ICDCodeSearch {
        int calls = 0;
        bool ValidateICDCode(const QString&, const QString&) override { return ++calls > 0; }
    };
    auto icd = std::make_shared<Icd>();
    session::App().components.ICDSearch = icd;
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    const QString diagnosis = chart.txtDiagnosis->text();
    EXPECT_TRUE(chart.Form_KeyDown(Qt::Key_F10));
    EXPECT_EQ(icd->calls, 1);
    EXPECT_EQ(chart.txtDiagnosis->text(), diagnosis);
}

// The discharge-instruction sheet takes the patient from the chart for this opening only.
TEST_F(ButtonBarTest, DischargeInstructionsTakeTheChartPatientOnlyWhileOpenedFromIt)
{
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    chart.cmdDischargeMedication_Click();
    EXPECT_EQ(opened_, QStringList{QStringLiteral("frmDCRInstructionMedicationSheetNew 1 ") + idNum_});
    EXPECT_FALSE(session::Alerts().DcrInstructionsFromChart);
}

// A window not plugged in yet says so, and the chart refreshes nothing after it.
TEST_F(ButtonBarTest, AWindowNotPluggedInSaysItIsNotAvailableYet)
{
    chart::Links().HeightAndWeight = nullptr;
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    Ui().Answer(ui::Button::Ok);
    chart.cmdNextPatient_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Height and Weight is not available yet."));
}

// F11 away from BRLO: the statement report of the stay with its eighteen values and two sub-reports.
TEST_F(ButtonBarTest, StatementOfAccountReportCarriesTheStayValues)
{
    SetRights(QStringLiteral("|19"));
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    EXPECT_TRUE(chart.Form_KeyDown(Qt::Key_F11));
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& opening = Reports().Openings().last();
    EXPECT_TRUE(opening.name.endsWith(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT")));
    ASSERT_EQ(opening.values.size(), 18);
    EXPECT_EQ(opening.values[0].toString(), idNum_);
    EXPECT_EQ(opening.values[4].toString(), hospNum_);
    EXPECT_EQ(opening.values[5].toString(), QStringLiteral("PERSONAL"));  // the account is the patient's own
    EXPECT_EQ(opening.values[6].toString(), hospNum_);
    EXPECT_EQ(opening.values[13].toString(), QString());  // no billing date yet
    EXPECT_EQ(opening.values[14].toString(), QString());
    EXPECT_EQ(opening.subreports.size(), 2);
    EXPECT_EQ(opening.subreports[0].first, QStringLiteral("HospitalBill"));
    EXPECT_EQ(opening.subreports[1].first, QStringLiteral("MedicalFee"));
    EXPECT_EQ(opening.subreports[1].second, QVariantList{idNum_});
    EXPECT_EQ(opening.caption, QStringLiteral("Statement Of Accounts"));
    EXPECT_NO_THROW(opening.report->Rendered());

    SetRights(QString());
    Ui().Answer(ui::Button::Ok);
    chart.Form_KeyDown(Qt::Key_F11);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Sorry, you don't have access right to View Statement Of Account."));
}

// At BRLO the statement component shows it: a component the workstation lacks, or a connection that
// cannot be made, is told and the program goes on; the component is handed the session's connection and
// never the password.
TEST_F(ButtonBarTest, StatementComponentFailuresAreToldAndTheProgramGoesOn)
{
    struct Connection : StatementKit::clsOpenConnection {
        bool answer = true;
        db::Connection* given = nullptr;
        bool EstablishedConnection(const QString&, const QString&, db::Connection* connection) override
        {
            given = connection;
            return answer;
        }
    };
    struct Statement : StatementKit::clsSOA {
        QStringList* shown;
        explicit Statement(QStringList* log) : shown(log) {}
        void ShowSOA(const QString& admission) override { *shown << AdmissionNumber + "|" + HospitalNumber + "|" + UserID + "|" + admission; }
    };
    SetRights(QStringLiteral("|19"));
    session::App().site.SiteCode = QStringLiteral("BRLO");
    auto connection = std::make_shared<Connection>();
    QStringList shown;
    chart::frmFinal& chart = Open(hospNum_, idNum_);
    {
        components::FactoryOverride missing(QStringLiteral("StatementKit.clsOpenConnection"), {});
        Ui().Answer(ui::Button::Ok);
        chart.Form_KeyDown(Qt::Key_F11);
        EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Cannot create object StatementKit.clsOpenConnection. Register this DLL."));
    }
    components::FactoryOverride fakeConnection(QStringLiteral("StatementKit.clsOpenConnection"), [&] { return connection; });
    components::FactoryOverride fakeStatement(QStringLiteral("StatementKit.clsSOA"), [&] { return std::make_shared<Statement>(&shown); });
    connection->answer = false;
    Ui().Answer(ui::Button::Ok);
    chart.Form_KeyDown(Qt::Key_F11);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Unable to initialize SOA.Dll"));
    EXPECT_EQ(Ui().Boxes().back().icon, ui::Icon::Critical);
    EXPECT_TRUE(chart::frmFinal::Loaded());
    EXPECT_TRUE(shown.isEmpty());

    // Pending requests do not stop the component's statement.
    AddPendingRequest();
    connection->answer = true;
    chart.Form_KeyDown(Qt::Key_F11);
    EXPECT_EQ(connection->given, &Db());
    EXPECT_EQ(shown, QStringList{idNum_ + "|" + hospNum_ + "|" + TestUser() + "|" + idNum_});
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

}  // namespace
