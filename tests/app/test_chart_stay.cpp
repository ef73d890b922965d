// The windows the chart opens work for the chart's stay, whatever the nurse does in the Patient List
// meanwhile: a change of chart she refuses, a click on another patient's row, another patient's chart
// opened while a window of the first stays open. Driven as she works: the Patient List's rows clicked,
// the chart's buttons, the real windows and their message boxes, wired as the program wires them.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <functional>
#include <memory>

#include "app/ProgramWiring.h"
#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "assessment/cash/frmCashAssessment.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "charges/window/PostedChargesModel.h"
#include "chart/window/frmFinal.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "tests/app/WiredChartTest.h"
#include "tests/chart/ChartFixture.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

namespace assessed = assessment::list;

// Two ER patients in the Patient List: REYES (visit R1B, a senior citizen's emergency, her own account, a
// cash visit) and CRUZ (visit C1B, no membership); the program wired and the nurse holding every right.
class ChartStayTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithEveryRight();
        SetSwitch("EnableDischargeOrderOPD", "1");
        Db().Execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
        LoadHospitalSettings();

        InsertRow("MEDICARE..tbAdmPHICTable", {{"PHICCode", "SC"}, {"PHICDescription", "SENIOR CITIZEN"}});
        InsertRow("BUILD_FILE..tbCoAdmissionType", {{"AdmissionTypeID", "E"}, {"AdmissionType", "EMERGENCY"}});
        reyes_ = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        cruz_ = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes_, .AdmDate = FixedNow().addSecs(-3600), .MedicareType = "SC",
                                           .outPatient = {{"AdmType", "E"}}}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = cruz_, .AdmDate = FixedNow().addSecs(-7200)}});
    }

    void TearDown() override
    {
        assessment::frmCashAssessment::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    static frmSearch& List() { return ShownPatientList(); }
    static int RowOf(const QString& idNum)
    {
        const int row = ListRowOf(idNum);
        EXPECT_GT(row, 0) << idNum.toStdString() << " is not listed";
        return row;
    }
    void ClickRow(const QString& idNum) { grid_input::Press(*List().mshflexList, RowOf(idNum)); }
    // A double click on the stay's row; a chart that opens runs its header load, as its timer would.
    void DoubleClickRow(const QString& idNum)
    {
        grid_input::DoubleClick(*List().mshflexList, RowOf(idNum));
        if (!chart::frmFinal::Loaded())
            return;
        chart::frmFinal& chart = chart::frmFinal::Instance();
        if (chart.Timer1->isActive())
            chart.Timer1_Timer();
    }
    chart::frmFinal& Chart() { return chart::frmFinal::Instance(); }
    QString LastBox() const { return BoxTexts().isEmpty() ? QString() : BoxTexts().last(); }
    // A button of the chart's bar, clicked: 6 discharge order, 7 cash assessment, 10 clinical assessment.
    void ClickBar(int index)
    {
        QPushButton& button = *Chart().cmdNextPatient[std::size_t(index)];
        ASSERT_TRUE(button.isEnabled()) << index;
        button.click();
    }

    // The plain discharge order, sent from the chart.
    void SendPlainOrder()
    {
        session::DischargeOrder().ERDOrderCaseRate = false;
        Ui().OnModal(QStringLiteral("frmHBPS"), [this](QDialog& dialog) {
            auto& order = static_cast<frmHBPS&>(dialog);
            order.txtMedDiagnosis->setPlainText(QStringLiteral("DENGUE FEVER"));
            ScriptValidation(true);
            Ui().Answer(ui::Button::Ok);
            order.Command1_Click(1);
        });
        ClickBar(6);
        EXPECT_EQ(LastBox(), "Discharge order successfully saved");
    }
    // The discharge order with case rates, saved from the chart.
    void SaveCaseRateOrder()
    {
        session::DischargeOrder().ERDOrderCaseRate = true;
        session::DischargeOrder().ERSaveButtonDischargeOrder = true;
        Ui().OnModal(QStringLiteral("frmHBPSCaseRate"), [this](QDialog& dialog) {
            auto& order = static_cast<frmHBPSCaseRate&>(dialog);
            ScriptValidation(true);
            Ui().OnModal(QStringLiteral("frmCustomMessage"), [](QDialog& message) { message.accept(); });
            order.Command1_Click(0);
        });
        ClickBar(6);
    }
    // Each notice as "IDNUM|PatientName|PatientType".
    QStringList Notices()
    {
        QStringList notices;
        for (db::Recordset rs = Db().Open("SELECT IDNUM, PatientName, PatientType FROM STATION..tbNurseDischargeNotice ORDER BY IDNUM");
             !rs.Eof(); rs.MoveNext())
            notices << rs.Text(0) + u'|' + rs.Text(1) + u'|' + rs.Text(2);
        return notices;
    }

    // One open assessment line of the stay, as an earlier save left it; answers its key.
    QString AddAssessmentLine(const QString& idNum, const QString& number)
    {
        InsertRow("BILLING..tbCashAssessment", {{"AssessNum", number}, {"IDNum", idNum}, {"RevenueID", "ER"}, {"ItemID", "E001"},
                                                {"Description", "SUTURING, SIMPLE"}, {"Quantity", 1}, {"Amount", 300},
                                                {"UserID", "ERNURSE"}, {"TransDate", FixedNow().addSecs(-600)}, {"StationID", "ER"},
                                                {"RecordStatus", ""}});
        return Db().Open("SELECT MAX(LineID) FROM BILLING..tbCashAssessment").Text(0);
    }
    // The line of the window's list clicked, in the column given.
    static void ClickLine(assessment::AssessmentWindow& window, const QString& key, int column = assessed::Key)
    {
        charges::PostedChargesModel& lines = *window.assessmentList;
        for (int row = 0; row < lines.PostedRows(); ++row)
            if (lines.Text(row, assessed::Key) == key) {
                window.mshflexList->setCurrentIndex(lines.index(row, column));
                window.mshflexList_Click();
                return;
            }
        ADD_FAILURE() << "no line " << key.toStdString();
    }
    // Reprints the line's slip, the test user signing; answers the slip's membership, company, admission
    // type and visit.
    QStringList ReprintedSlip(assessment::AssessmentWindow& window, const QString& key)
    {
        ClickLine(window, key);
        ScriptValidation(true);
        const qsizetype before = Reports().Openings().size();
        window.cmdOption_Click(0);
        if (Reports().Openings().size() != before + 1) {
            ADD_FAILURE() << "no slip printed";
            return {};
        }
        const QVariantList& values = Reports().Openings().last().values;
        return {values[4].toString(), values[5].toString(), values[11].toString(), values[7].toString()};
    }

    QString reyes_, cruz_;

private:
};

// A double click on another patient's row while a chart is open, answered No: the chart and everything
// it opens stay on the first stay. The discharge order sent from it is the first patient's, and nothing
// is written for the other.
TEST_F(ChartStayTest, ARefusedChangeOfChartLeavesTheChartOnItsStay)
{
    DoubleClickRow("R1B");
    ASSERT_TRUE(chart::frmFinal::Loaded());
    Ui().Answer(ui::Button::No);
    DoubleClickRow("C1B");
    EXPECT_EQ(LastBox(), "Do you want to exit?");
    ASSERT_TRUE(chart::frmFinal::Loaded());
    EXPECT_EQ(Chart().ChartIdNum(), "R1B");
    EXPECT_EQ(session::App().patient.ChartPatient(PickKeyForTests()).IdNum, "R1B");
    EXPECT_EQ(session::App().patient.ChartPatient(PickKeyForTests()).HospNum, reyes_);

    SendPlainOrder();
    EXPECT_EQ(Notices(), QStringList{"R1B|REYES, ANA CRUZ|O"});
}

// After a click on another patient's row (an in-patient of a company), the discharge orders sent from
// the chart carry the chart's patient, as its header shows her, and her patient type.
TEST_F(ChartStayTest, AClickOnAnotherRowLeavesTheDischargeOrdersOnTheChartsPatient)
{
    const QString company = build::AddCompany(Db(), {.AccountNum = "CO1", .Company = "PACIFIC HEALTH CARE"});
    build::AddAdmission(Db(), {.IdNum = "A1", .HospNum = cruz_, .AccountNum = company});
    const struct {
        const char* window;
        std::function<void()> send;
    } cases[] = {{"without case rates", [this] { SendPlainOrder(); }}, {"with case rates", [this] { SaveCaseRateOrder(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
        List().optPatientType[1]->click();
        DoubleClickRow("R1B");
        List().optPatientType[0]->click();
        ClickRow("A1");
        ASSERT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).PatientType, "I");

        c.send();
        EXPECT_EQ(Notices(), QStringList{"R1B|REYES, ANA CRUZ|O"});
    }
}

// After a click on another patient's row, the assessment slips printed from the chart's windows carry the
// chart's patient's membership, guarantor and admission type.
TEST_F(ChartStayTest, AClickOnAnotherRowLeavesTheAssessmentSlipsOnTheChartsPatient)
{
    const QString company = build::AddCompany(Db(), {.AccountNum = "CO1", .Company = "PACIFIC HEALTH CARE"});
    build::AddErVisit(Db(), {.visit = {.IdNum = "P1B", .HospNum = cruz_, .AccountNum = company}});
    const QString line = AddAssessmentLine("R1B", "ER300");
    DoubleClickRow("R1B");
    ClickRow("P1B");
    ASSERT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).Company, "PACIFIC HEALTH CARE");
    const QStringList expected{"SENIOR CITIZEN", "PERSONAL", "EMERGENCY", "R1B"};

    QStringList clinical;
    Ui().OnModal(QStringLiteral("frmAssessmentClinical"), [&](QDialog& dialog) {
        auto& window = static_cast<assessment::frmAssessmentClinical&>(dialog);
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& slip) { slip.reject(); });
        clinical = ReprintedSlip(window, line);
        window.reject();
    });
    ClickBar(10);
    EXPECT_EQ(clinical, expected);

    ClickBar(7);
    ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
    EXPECT_EQ(ReprintedSlip(assessment::frmCashAssessment::Instance(), line), expected);
}

// The cash assessment opened from one patient's chart stays open when that chart closes and another
// patient's opens: its slip and its revocation's account check stay on its own visit; opened again from
// the second chart it works for the second visit.
TEST_F(ChartStayTest, TheCashAssessmentKeepsItsVisitWhenAnotherChartOpens)
{
    const QString reyesLine = AddAssessmentLine("R1B", "ER300");
    const QString cruzLine = AddAssessmentLine("C1B", "ER301");
    DoubleClickRow("R1B");
    ClickBar(7);
    ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
    assessment::frmCashAssessment& cash = assessment::frmCashAssessment::Instance();

    Ui().Answer(ui::Button::Yes);
    DoubleClickRow("C1B");
    ASSERT_EQ(Chart().ChartIdNum(), "C1B");
    ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
    EXPECT_EQ(cash.frame3->txtId->text(), "R1B");
    EXPECT_EQ(ReprintedSlip(cash, reyesLine), (QStringList{"SENIOR CITIZEN", "PERSONAL", "EMERGENCY", "R1B"}));

    // Billing closed her account, not his: the ticked line of hers is not revoked.
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IDNum = 'R1B'", {FixedNow()});
    SetSwitch("ERMultiCancelChargeAssess", "1");
    cash.Command1_Click(3);
    ClickLine(cash, reyesLine, assessed::Mark);
    Ui().Answer(ui::Button::Ok);
    cash.cmdOption_Click(1);
    EXPECT_TRUE(LastBox().startsWith("The patient's account has already been closed.")) << LastBox().toStdString();
    EXPECT_EQ(Db().Open("SELECT ISNULL(RecordStatus, '') FROM BILLING..tbCashAssessment WHERE LineID = ?", {reyesLine}).Text(0), "");

    ClickBar(7);
    EXPECT_EQ(cash.frame3->txtId->text(), "C1B");
    EXPECT_EQ(ReprintedSlip(cash, cruzLine), (QStringList{"", "PERSONAL", "", "C1B"}));
}

}  // namespace
