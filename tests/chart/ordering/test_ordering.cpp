#include <QTableView>

#include "requests/entry/frmRequest.h"
#include "requests/RequestGlobals.h"
#include "session/orders/DepartmentLists.h"
#include "tests/chart/OrderingFixture.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using chart::ExamListKind;

struct RefusalCase {
    const char* name;
    ExamListKind list;
    const char* code;
    std::function<void()> before;  // after the chart opened
    const char* message;                        // the start of the one box shown; nullptr: none
    build::ErVisit visit = {};
};

// Whatever refuses a tick, the line ends unticked in its place and nothing reaches the basket.
TEST_F(OrderingTest, EveryRefusedTickLeavesTheLineUntickedAndTheBasketEmpty)
{
    const QVariantMap closed{{"BillingDate", FixedNow().addSecs(-600)}};
    const RefusalCase cases[] = {
        {"no right", ExamListKind::Laboratory, "L013", [this] { SetRights(QStringLiteral("|2|3")); },
         "Sorry, you don't have access right to request laboratory exams."},
        {"closed account", ExamListKind::Ultrasound, "U001", {}, "The patient's account has already been closed.",
         {.visit = {.outPatient = closed}}},
        {"cleared department", ExamListKind::Xray, "X001",
         [this] {
             InsertRow(QStringLiteral("STATION..tbNurseDepartmentClearance"),
                         {{"IDNum", idNum}, {"RevenueID", "XR"}, {"ClearDate", FixedNow()}, {"ClearedBy", "XRAY1"}});
         },
         "Patient is already cleared by (Xray Department). If you have requests to make, notify the Billing staff immediately for "
         "further instructions."},
        {"final discharge order", ExamListKind::Laboratory, "L014",
         [this] {
             SetNursing({{"NoRequestingAfterFinalNotice", 1}});
             InsertRow(QStringLiteral("STATION..tbNurseDischargeNotice"),
                         {{"IDNUM", idNum}, {"HOSPNUM", hospNum}, {"NoticeDate", FixedNow()}, {"RECORDSTATUS", "F"}});
         },
         "Final discharge order was already sent for REYES, ANA CRUZ.\r\n\r\nYou have to revoke the discharge order to send additional "
         "requests."},
        {"pending exam", ExamListKind::Xray, "X001",
         [this] {
             InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                         {{"IDNum", idNum}, {"RevenueID", "XR"}, {"ItemID", "X001"}, {"RequestDate", FixedNow().addSecs(-900)},
                          {"RecordStatus", ""}});
         },
         "The same exam had been requested at "},
        {"processed today, not repeated", ExamListKind::Ultrasound, "U001",
         [this] {
             InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                         {{"IDNum", idNum}, {"RevenueID", "US"}, {"ItemID", "U001"}, {"RequestDate", FixedNow().addSecs(-3600)},
                          {"RecordStatus", "X"}, {"ProcessDate", FixedNow().addSecs(-1800)}});
             Ui().Answer(ui::Button::No);
         },
         "This request has been PROCESSED TODAY AT "},
        {"restricted exam", ExamListKind::Laboratory, "L014",
         [this] {
             Db().Execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET Unrestricted = 0 WHERE LabExamID = 'L014'"));
             SetSwitch(QStringLiteral("EnableRestrictionItemsCashBasis"), QStringLiteral("1"));
         },
         "Item/Exam is restricted for Cash Basis Patients! "},
        {"details closed without Continue", ExamListKind::Xray, "X001", [this] { CloseRemarks(); }, nullptr},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        session::FormInstance<chart::frmFinal>::Unload();
        chart::frmFinal& chart = OpenVisit(c.visit);
        if (c.before)
            c.before();
        const int boxesBefore = int(Ui().Boxes().size());
        if (c.message && Ui().PendingAnswers() == 0)
            Ok();
        orders::CatalogueListModel& list = chart.ExamListModel(c.list);
        const int line = LineOf(list, QLatin1String(c.code));
        const QString text = list.Line(line);
        Click(list, QLatin1String(c.code));
        EXPECT_FALSE(list.IsTicked(line));
        EXPECT_EQ(list.Line(line), text);  // in its place
        EXPECT_TRUE(Basket().IsEmpty());
        const QStringList shown = BoxTexts().mid(boxesBefore);
        if (c.message) {
            ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
            EXPECT_TRUE(shown[0].startsWith(QLatin1String(c.message))) << shown[0].toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
        }
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
        LoadHospitalSettings();
        SetSwitch(QStringLiteral("EnableRestrictionItemsCashBasis"), QStringLiteral("0"));
        SetRights(QStringLiteral("|1"));
    }
}

TEST_F(OrderingTest, ATickedExamIsPricedIntoTheBasketAndAnUntickTakesItOut)
{
    chart::frmFinal& chart = OpenVisit();
    Continue([](frmRemarks& remarks) {
        remarks.Option1[1]->setChecked(true);
        remarks.txtRemarks->setPlainText(QStringLiteral("FASTING"));
        remarks.chkToInclude->setChecked(true);
    });
    Click(chart.LaboratoryList(), QStringLiteral("L013"));
    Continue([](frmRemarks& remarks) {
        remarks.Option1[0]->setChecked(true);
        remarks.chkPortable->setChecked(true);
    });
    Click(chart.UltraList(), QStringLiteral("U001"));
    ASSERT_EQ(BasketCodes(), (QStringList{"L013", "U001"}));

    const orders::OrderRow& lab = Basket().Row(0);
    EXPECT_EQ(QStringList({lab.Dept, lab.Description, lab.Qty, lab.Amount, lab.Section, lab.Stat, lab.Remarks, lab.List}),
              (QStringList{"LB", "Sodium", "1", "280", "CH", "Y", "FASTING", "lstListLaboratory"}));
    EXPECT_EQ(lab.String, chart.LaboratoryList().Line(LineOf(chart.LaboratoryList(), QStringLiteral("L013"))));
    EXPECT_EQ(QStringList({lab.Specimen, lab.AMPickUp, lab.PortableMachine, lab.IncludePreviousSample}),
              (QStringList{"0", "0", "", "1"}));
    const orders::OrderRow& ultra = Basket().Row(1);
    EXPECT_EQ(QStringList({ultra.Dept, ultra.Amount, ultra.Section, ultra.Stat, ultra.List, ultra.PortableMachine,
                           ultra.IncludePreviousSample}),
              (QStringList{"US", "900", "", "N", "lstListUltra", "1", ""}));
    EXPECT_TRUE(Ticked(chart.LaboratoryList(), QStringLiteral("L013")));

    Click(chart.LaboratoryList(), QStringLiteral("L013"));
    EXPECT_EQ(BasketCodes(), QStringList{"U001"});
    Click(chart.UltraList(), QStringLiteral("U001"));
    EXPECT_TRUE(Basket().IsEmpty());
    EXPECT_EQ(Basket().Count(), 1);
}

// An exam the catalogue has no price for goes in with an empty amount; no factor turns it into a number.
TEST_F(OrderingTest, AnExamWithoutAPriceHasAnEmptyAmountForAVaPatientToo)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoXrayExam"), {{"XrayExamID", "X009"}, {"XrayExam", "SKULL APL"}});
    InsertRow(QStringLiteral("STATION..tbNurse_CommonExams"), {{"RevenueID", "XR"}, {"ExamID", "X009"}, {"Common", "Y"}});
    chart::frmFinal& chart = OpenVisit();
    chart.IsVAPatient = true;
    Continue();
    Click(chart.XrayList(), QStringLiteral("X009"));
    ASSERT_EQ(BasketCodes(), QStringList{"X009"});
    EXPECT_TRUE(Basket().Row(0).Amount.isEmpty());
}

// A refused untick still takes the exam's row out: the line is unticked either way, and the basket
// follows the line.
TEST_F(OrderingTest, AnUntickTakesTheRowOutEvenWhenTheChecksRefuse)
{
    chart::frmFinal& chart = OpenVisit();
    Continue();
    Click(chart.XrayList(), QStringLiteral("X001"));
    ASSERT_EQ(BasketCodes(), QStringList{"X001"});
    SetRights(QStringLiteral("|2"));
    Ok();
    Click(chart.XrayList(), QStringLiteral("X001"));
    EXPECT_FALSE(Ticked(chart.XrayList(), QStringLiteral("X001")));
    EXPECT_TRUE(Basket().IsEmpty());
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, you don't have access right to Request Xray Exams."});
}

TEST_F(OrderingTest, AnExamAlreadyInTheBasketIsNotTickedAgain)
{
    chart::frmFinal& chart = OpenVisit();
    orders::OrderRow fromSearch;
    fromSearch.Dept = QStringLiteral("XR");
    fromSearch.Code = QStringLiteral("X001");
    Basket().Add(fromSearch);
    Ok();
    Click(chart.XrayList(), QStringLiteral("X001"));
    EXPECT_EQ(BoxTexts(), QStringList{"Examination is already in the Orders List."});
    EXPECT_FALSE(Ticked(chart.XrayList(), QStringLiteral("X001")));
    EXPECT_EQ(BasketCodes(), QStringList{"X001"});
}

TEST_F(OrderingTest, AProfileTakesItsMembersOutAndKeepsThemFromBeingOrderedBesideIt)
{
    chart::frmFinal& chart = OpenVisit();
    orders::CatalogueListModel& lab = chart.LaboratoryList();
    Continue();
    Click(lab, QStringLiteral("L013"));
    Continue();
    Ok();
    Click(lab, QStringLiteral("P001"));
    EXPECT_EQ(BoxTexts(), QStringList{"The Exam SODIUM in the ORDER LIST is included in this Profile(ELECTROLYTES)"});
    EXPECT_EQ(BasketCodes(), QStringList{"P001"});
    EXPECT_EQ(Basket().Row(0).Amount, QStringLiteral("750"));
    EXPECT_FALSE(Ticked(lab, QStringLiteral("L013")));
    EXPECT_EQ(ProfileMembers(), (QStringList{"L013", "L014"}));

    Ok();
    Click(lab, QStringLiteral("L014"));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("This Exam POTASSIUM is included in this Profile(ELECTROLYTES)"));
    EXPECT_FALSE(Ticked(lab, QStringLiteral("L014")));
    EXPECT_EQ(BasketCodes(), QStringList{"P001"});

    // Unticking the profile frees its members.
    Click(lab, QStringLiteral("P001"));
    EXPECT_TRUE(Basket().IsEmpty());
    EXPECT_TRUE(ProfileMembers().isEmpty());
    Continue();
    Click(lab, QStringLiteral("L014"));
    EXPECT_EQ(BasketCodes(), QStringList{"L014"});
}

// Closing the details of a profile without Continue orders nothing: the members it took out come back.
TEST_F(OrderingTest, AProfileWhoseDetailsAreClosedLeavesTheBasketAsItWas)
{
    chart::frmFinal& chart = OpenVisit();
    orders::CatalogueListModel& lab = chart.LaboratoryList();
    Continue();
    Click(lab, QStringLiteral("L013"));
    CloseRemarks();
    Ok();  // the member's warning
    Click(lab, QStringLiteral("P001"));
    EXPECT_EQ(BasketCodes(), QStringList{"L013"});
    EXPECT_TRUE(Ticked(lab, QStringLiteral("L013")));
    EXPECT_FALSE(Ticked(lab, QStringLiteral("P001")));
    EXPECT_TRUE(ProfileMembers().isEmpty());
}

TEST_F(OrderingTest, AFailureInAClickShowsTheErrorAndLeavesBasketProfilesAndListAsTheyWere)
{
    chart::frmFinal& chart = OpenVisit();
    orders::CatalogueListModel& lab = chart.LaboratoryList();
    Continue();
    Click(lab, QStringLiteral("L013"));
    FailingStatements failing(Db(), QStringLiteral("Nurse_GetExamAmount"));
    Continue();
    Ok(2);  // the member's warning, the error
    Click(lab, QStringLiteral("P001"));
    EXPECT_EQ(failing.Failures(), 1);
    EXPECT_TRUE(BoxTexts().last().contains(FailingStatements::Text()));
    EXPECT_EQ(BasketCodes(), QStringList{"L013"});
    EXPECT_TRUE(Ticked(lab, QStringLiteral("L013")));
    EXPECT_FALSE(Ticked(lab, QStringLiteral("P001")));
    EXPECT_TRUE(ProfileMembers().isEmpty());
}

// The chart's own lists price at the letter its header worked out for its stay, an HMO's visit at "H",
// whatever row of the Patient List was picked since.
TEST_F(OrderingTest, TheListsPriceAtTheChartsOwnLetterWhateverRowIsPickedSince)
{
    SetSwitch(QStringLiteral("EnableERHMORate"), QStringLiteral("1"));
    Db().Execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET RateH = 350 WHERE LabExamID = 'L013'"));
    const QString hmo = build::AddCompany(Db(), {.Class = "P"});
    chart::frmFinal& chart = OpenVisit({.visit = {.AccountNum = hmo}});
    ASSERT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).RoomClassID, QStringLiteral("H"));
    const QString other = build::AddErVisit(Db());
    grid_input::PickVisit(other);
    ASSERT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum, other);

    Continue();
    Click(chart.LaboratoryList(), QStringLiteral("L013"));
    ASSERT_EQ(BasketCodes(), QStringList{"L013"});
    EXPECT_EQ(Basket().Row(0).Amount, QStringLiteral("350"));
}

}  // namespace
