// The windows that price and post a visit's charges work for the visit they were opened for: Post Charges
// and the cash assessment, opened from one patient's chart, stay open while the nurse opens another
// patient's chart; what they price and post afterwards is still their own visit's. Driven as she works:
// the Patient List's rows double-clicked, the chart's buttons, the real windows and their message boxes.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "app/ProgramWiring.h"
#include "assessment/AssessmentHeader.h"
#include "assessment/cash/frmCashAssessment.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/frmCharge.h"
#include "chart/window/frmFinal.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/HospitalSettings.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/chart/ChartFixture.h"

namespace {

using stay_walk::ClickBar;

// Two ER patients of a paying class in the Patient List: REYES (visit R1B, a PhilHealth member, so that
// her ER charges go to PhilHealth at rate "I"; attended by VILLAREAL) and CRUZ (visit C1B, no membership,
// rate "A"; attended by DE GUZMAN). One ER service, priced 400 at "I" and 500 at "A".
class ChargeWindowsStayTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithItsLookUpsAndEveryRight();
        AddErServicePricedByPhilHealth();
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "DE GUZMAN", .FirstName = "ROSALINDA"});
        reyes_ = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        cruz_ = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes_, .AdmDate = FixedNow().addSecs(-3600), .MedicareType = "M",
                                           .outPatient = {{"DoctorID1", "D001"}}},
                                 .PatientClassification = "P"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = cruz_, .AdmDate = FixedNow().addSecs(-7200),
                                           .outPatient = {{"DoctorID1", "D003"}}},
                                 .PatientClassification = "P"});
    }

    void TearDown() override
    {
        charges::frmCharge::Unload();
        assessment::frmCashAssessment::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    // A double click on the stay's row, Yes to leaving a chart open on another; its header loaded.
    void OpenChartOf(const QString& idNum) { stay_walk::OpenChartOf(Ui(), idNum); }
    static QString PricedLine(itemgrid::ItemEntryGrid& grid, int departmentColumn, int itemColumn, int priceColumn)
    {
        return stay_walk::PricedLine(grid, departmentColumn, itemColumn, priceColumn, QStringLiteral("ER"), QStringLiteral("E010"));
    }

    QString reyes_, cruz_;

private:
};

// Each window opened from the first patient's chart prices its line at its own visit's PhilHealth rate
// after the second patient's chart has loaded: a PhilHealth visit at "I" after a cash visit's chart, and
// the other way round.
TEST_F(ChargeWindowsStayTest, PostChargesAndTheCashAssessmentPriceAtTheirOwnVisitsRate)
{
    namespace post = itemgrid::postcharges;
    namespace cash = itemgrid::cashassessment;
    const struct {
        const char* name;
        const char* own;
        const char* other;
        const char* price;
    } cases[] = {{"PhilHealth visit, then a cash visit's chart", "R1B", "C1B", "400"},
                 {"cash visit, then a PhilHealth visit's chart", "C1B", "R1B", "500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenChartOf(c.own);
        ClickBar(5);
        ASSERT_TRUE(charges::frmCharge::Loaded());
        ClickBar(7);
        ASSERT_TRUE(assessment::frmCashAssessment::Loaded());

        OpenChartOf(c.other);
        ASSERT_TRUE(charges::frmCharge::Loaded());
        ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
        charges::frmCharge& charges = charges::frmCharge::Instance();
        assessment::frmCashAssessment& assessment = assessment::frmCashAssessment::Instance();
        ASSERT_EQ(charges.txtId->text(), c.own);
        ASSERT_EQ(assessment.frame3->txtId->text(), c.own);
        EXPECT_EQ(PricedLine(*charges.entry, post::Department, post::ItemCode, post::UnitPrice), c.price);
        EXPECT_EQ(PricedLine(*assessment.entry, cash::Department, cash::ItemCode, cash::UnitPrice), c.price);

        charges::frmCharge::Unload();
        assessment::frmCashAssessment::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// The chart's Post Charges pressed again for the visit the window shows reads the posted list again and
// keeps the lines the nurse ticked there; pressed from another patient's chart it shows that visit's list.
TEST_F(ChargeWindowsStayTest, PostChargesOpenedAgainFromTheChartKeepsItsTicks)
{
    SetSwitch(QStringLiteral("ERMultiCancelChargeAssess"), QStringLiteral("1"));
    int second = 0;
    for (const char* item : {"E010", "E011", "E012"})
        InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", "R1B"}, {"RefNum", "C77T"}, {"RevenueID", "ER"}, {"ItemID", item},
                                                {"Quantity", 1}, {"Amount", 400}, {"TransDate", FixedNow().addSecs(-600 + second++)},
                                                {"UserID", "ERTEST"}});
    OpenChartOf("R1B");
    ClickBar(5);
    ASSERT_TRUE(charges::frmCharge::Loaded());
    charges::frmCharge& form = charges::frmCharge::Instance();
    charges::PostedChargesModel& list = *form.postedCharges;
    ASSERT_EQ(list.PostedRows(), 3);
    for (int row : {0, 2}) {
        form.mshflexList->setCurrentIndex(list.index(row, 0));
        form.ToggleRevokeSelection();
    }
    const auto marks = [&list] {
        QStringList held;
        for (int row = 0; row < list.PostedRows(); ++row)
            held << list.Mark(row);
        return held;
    };
    const QStringList ticked = marks();
    ASSERT_EQ(ticked.count(charges::PostedChargesModel::kTicked), 2);

    ClickBar(5);
    EXPECT_EQ(marks(), ticked);

    OpenChartOf("C1B");
    ClickBar(5);
    EXPECT_EQ(form.txtId->text(), "C1B");
    EXPECT_EQ(list.PostedRows(), 0);
}

// Post Charges of the first patient, saved after the second patient's chart has loaded, proposes her own
// attending doctor with OK first: Enter posts her charges under her doctor, not his.
TEST_F(ChargeWindowsStayTest, PostChargesProposesItsOwnVisitsAttendingDoctor)
{
    OpenChartOf("R1B");
    ClickBar(5);
    ASSERT_TRUE(charges::frmCharge::Loaded());
    OpenChartOf("C1B");
    charges::frmCharge& charges = charges::frmCharge::Instance();
    PricedLine(*charges.entry, itemgrid::postcharges::Department, itemgrid::postcharges::ItemCode, itemgrid::postcharges::UnitPrice);

    QString proposed;
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [&proposed](QDialog& dialog) {
        auto& doctor = static_cast<frmRequestingDoctor&>(dialog);
        proposed = doctor.txtRequestingDoctor[1]->text();
        doctor.cmdOK->click();
    });
    charges.Command1_Click(0);

    EXPECT_EQ(proposed, "D001");
    db::Recordset posted = Db().Open("SELECT IDNum, DoctorID FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E010'");
    ASSERT_FALSE(posted.Eof()) << BoxTexts().join(u'|').toStdString();
    EXPECT_EQ(posted.Text(0), "R1B");
    EXPECT_EQ(posted.Text(1), "D001");
}

}  // namespace
