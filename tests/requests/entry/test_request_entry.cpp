// The exam request entry window driven offscreen: what Enter on a code does (refusals, price, quantity,
// STAT, profiles in both grids), F3 and Delete, and Accept's hand-over into the chart's baske
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "tests/requests/RequestEntryFixture.h"
#include "tests/support/FailingStatements.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/CloseBox.h"

using namespace requests;

namespace {

TEST_F(RequestEntryTest, LookedUpExamIsPricedCheckedAndDetailedThenTheCursorMovesOn)
{
    Open(QStringLiteral("LB"));
    Request(QStringLiteral("l001"), [](frmRemarks& remarks) {
        remarks.Option1[1]->setChecked(true);
        remarks.txtRemarks->setPlainText(QStringLiteral("FASTING\r\nSINCE 10 PM"));
    });
    EXPECT_EQ(Lines(), (QStringList{"L001|COMPLETE BLOOD COUNT|1|100", "|||"}));
    EXPECT_EQ(Lines({kReqSection, kReqStat, kReqRemarks, kReqSpecimen}).first(), "|Y|FASTING SINCE 10 PM|S01");
    // L001 allows one at a time: the quantity is closed, STAT is nex
    EXPECT_EQ(Cell(), std::pair(1, int(kReqStat)));
    Enter(QStringLiteral("n"));
    EXPECT_EQ(Cell(), std::pair(1, int(kReqRemarks)));
    Enter(QStringLiteral("STAT PLS"));
    EXPECT_EQ(Cell(), std::pair(2, int(kReqCode)));
    EXPECT_EQ(Lines({kReqNumber, kReqStat, kReqRemarks}), (QStringList{"1|N|STAT PLS", "2||"}));
}

TEST_F(RequestEntryTest, RefusalsOfALookedUpExam)
{
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* code;
        QString message;             // how the one box begins; empty: no box
        QString line;                // code|description|qty|amount of the line after
        QString box;                 // the edit box after
    };
    const auto pending = [this] {
        InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                    {{"IDNum", idNum}, {"ItemID", "L030"}, {"RevenueID", "LB"}, {"RequestDate", "2026-12-14 08:00:00"}});
    };
    const auto processedToday = [this] {
        InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
                    {{"IDNum", idNum}, {"ItemID", "L030"}, {"RevenueID", "LB"}, {"RecordStatus", "X"},
                     {"ProcessDate", "2026-12-14 08:15:00"}});
        Ui().Answer(ui::Button::No);
    };
    const Case cases[] = {
        {"nothing picked", {}, "NOSUCH", {}, "|||", "NOSUCH"},
        {"already in the basket", [this] { basket.Add({.Dept = "LB", .Code = "L030"}); }, "L030",
         "Examination is already in the Orders Lis", "|||", ""},
        {"price of 0", {}, "L070", "Cannot charge examination with Zero(0) amoun", "|||", ""},
        {"pending", pending, "L030", "The same exam had been requested at ", "|||", "L030"},
        {"processed today, not repeated", processedToday, "L030",
         "This request has been PROCESSED TODAY AT ", "|||", "L030"},
        {"member of a profile the chart holds",
         [this] {
             chartProfiles->setItem(0, 1, new QTableWidgetItem("L013"));
             chartProfiles->setItem(0, 2, new QTableWidgetItem("SODIUM"));
             chartProfiles->setItem(0, 4, new QTableWidgetItem("ELECTROLYTES"));
         },
         "L013", "This Exam SODIUM is included in this Profile(ELECTROLYTES)", "|||", "L013"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmRequest::Unload();
        basket.Clear();
        chartProfiles->clearContents();
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile"));
        const qsizetype shown = Ui().Boxes().size();
        if (c.before)
            c.before();
        if (!c.message.isEmpty() && Ui().PendingAnswers() == 0)
            Ui().Answer(ui::Button::Ok);
        Open(QStringLiteral("LB"));
        Enter(QString::fromLatin1(c.code));
        const QStringList shownNow = BoxTexts().mid(shown);
        EXPECT_EQ(shownNow.size(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty() && !shownNow.isEmpty()) {
            EXPECT_TRUE(shownNow.first().startsWith(c.message)) << shownNow.first().toStdString();
        }
        EXPECT_EQ(Lines().first(), c.line);
        EXPECT_EQ(Box().text(), c.box);
        EXPECT_EQ(Ui().ModalsRun(), QStringList{});  // no request details were asked
    }
}

TEST_F(RequestEntryTest, SameExamTwiceIsRefusedButTheSameCodeOfAnotherDepartmentInTheBasketIsNot)
{
    basket.Add({.Dept = "XR", .Code = "L030"});
    Open(QStringLiteral("LB"));
    Request(QStringLiteral("L030"));
    Enter(QStringLiteral("N"));
    Enter(QString());
    Ui().Answer(ui::Button::Ok);
    Enter(QStringLiteral("L030"));
    EXPECT_EQ(BoxTexts(), QStringList{"Can't request the same examination."});
    EXPECT_EQ(Lines(), (QStringList{"L030|BLOOD TYPING|1|100", "|||"}));
    EXPECT_EQ(Box().text(), "");
}

TEST_F(RequestEntryTest, QuantityColumnOpensAndClosesByTheExamsMaximum)
{
    Open(QStringLiteral("LB"));
    Request(QStringLiteral("L050"));
    EXPECT_EQ(Cell(), std::pair(1, int(kReqQty)));
    Ui().Answer(ui::Button::Ok);
    Enter(QStringLiteral("3"));
    EXPECT_EQ(BoxTexts(), QStringList{"Quantity should be > 0 and <=  2."});
    EXPECT_EQ(Lines().first(), "L050|BLOOD CULTURE|1|1500");
    EXPECT_EQ(Box().text(), "1");  // the cell entered again
    Enter(QStringLiteral("2"));
    EXPECT_EQ(Lines().first(), "L050|BLOOD CULTURE|2|3000");
    Press(Box(), Qt::Key_Home);  // back to the quantity: the amount follows the unit price, not the amount
    Enter(QStringLiteral("1"));
    EXPECT_EQ(Lines().first(), "L050|BLOOD CULTURE|1|1500");
    // An exam allowed once closes the column for every line, the next one allowing two opens it again.
    Enter(QStringLiteral("N"));
    Enter(QString());
    Request(QStringLiteral("L001"));
    EXPECT_EQ(Cell(), std::pair(2, int(kReqStat)));
    Press(Box(), Qt::Key_Up);
    Press(Box(), Qt::Key_Home);
    EXPECT_EQ(Cell(), std::pair(1, int(kReqCode)));
    Press(Box(), Qt::Key_Down);
    Press(Box(), Qt::Key_Down);
    Request(QStringLiteral("L030"));
    EXPECT_NE(Cell().second, int(kReqQty));
}

// Only a number enters the basket as a quantity: "2/" would reach the server after the nurse signed and be
// refused there ("Error converting data type varchar to numeric."), naming no line.
TEST_F(RequestEntryTest, AQuantityThatIsNoNumberIsRefusedAtItsBox)
{
    const struct {
        const char* typed;
        const char* line;  // the basket's line afterwards
        bool refused;
    } cases[] = {
        {"2/", "L050|BLOOD CULTURE|1|1500", true},
        {"1/2", "L050|BLOOD CULTURE|1|1500", true},
        {" 2 ", "L050|BLOOD CULTURE|2|3000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(QStringLiteral("LB"));
        Request(QStringLiteral("L050"));
        ASSERT_EQ(Cell(), std::pair(1, int(kReqQty)));
        const qsizetype shown = BoxTexts().size();
        if (c.refused)
            Ui().Answer(ui::Button::Ok);
        Enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(BoxTexts().mid(shown), c.refused ? QStringList{"Quantity should be > 0 and <=  2."} : QStringList{});
        EXPECT_EQ(Lines().first(), c.line);
    }
}

TEST_F(RequestEntryTest, QuantityOfOtherDepartmentsIsNeverTyped)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
              {{"OtherRevenueID", "MI001"}, {"OtherRevenue", "MRI, BRAIN"}, {"OtherSectionID", "MI"}, {"RateA", 9500}});
    Open(QStringLiteral("MI"));
    Request(QStringLiteral("MI001"), [](frmRemarks& remarks) { EXPECT_EQ(remarks.DeptID, "MI"); });
    EXPECT_EQ(Lines().first(), "MI001|MRI, BRAIN|1|9500");
    EXPECT_EQ(Cell(), std::pair(1, int(kReqStat)));
}

TEST_F(RequestEntryTest, StatPresetSkipsTheColumnAndHoldsYUntilTheDetailsAnswer)
{
    session::SiteSettings().ERClinicalDFSTAT = true;
    Open(QStringLiteral("LB"));
    Request(QStringLiteral("L030"), [this](frmRemarks& remarks) {
        EXPECT_EQ(W().Grid().TextMatrix(1, kReqStat), "Y");
        remarks.Option1[0]->setChecked(true);
    });
    EXPECT_EQ(W().Grid().TextMatrix(1, kReqStat), "N");
    EXPECT_EQ(Cell(), std::pair(1, int(kReqRemarks)));
}

TEST_F(RequestEntryTest, ProfileWhoseMemberIsALineOfTheWindowTakesItOffAndWaitsForItsDetails)
{
    Open(QStringLiteral("LB"));
    Request(QStringLiteral("L013"));
    Enter(QStringLiteral("N"));
    Enter(QString());
    Ui().Answer(ui::Button::Ok);
    Enter(QStringLiteral("P001"));
    EXPECT_EQ(BoxTexts(), QStringList{"The Exam SODIUM in the ORDER LIST is included in this Profile(ELECTROLYTES)"});
    // The member's line is gone; the profile's line holds nothing until its details are given.
    EXPECT_EQ(Lines(), QStringList{"|||"});
    EXPECT_EQ(Box().text(), "P001");
    EXPECT_EQ(Members(*W().mshflexProfileList), QStringList{});
    W().cmdOption_Click(0);
    EXPECT_TRUE(basket.IsEmpty());
    EXPECT_EQ(Members(*chartProfiles), QStringList{});
}

TEST_F(RequestEntryTest, ProfileWhoseMemberIsInTheBasketTakesTheBasketRowOffAndUnticksIt)
{
    basket.Add({.Dept = "XR", .Code = "X001"});
    basket.Add({.Dept = "LB", .Code = "L014", .List = "lstListLaboratory"});
    Open(QStringLiteral("LB"));
    Ui().Answer(ui::Button::Ok);
    Enter(QStringLiteral("P001"));
    EXPECT_EQ(BoxTexts(), QStringList{"The Exam POTASSIUM in the ORDER LIST is included in this Profile(ELECTROLYTES)"});
    EXPECT_EQ(unticked, QList<int>{1});
    ASSERT_EQ(basket.Count(), 1);
    EXPECT_EQ(basket.Row(0).Code, "X001");
    // Enter again: the profile passes now and takes its details; Accept hands over the line and its members.
    Request(QStringLiteral("P001"));
    EXPECT_EQ(Lines().first(), "P001|ELECTROLYTES|1|750");
    EXPECT_EQ(Members(*W().mshflexProfileList), (QStringList{"L013", "L014"}));
    W().cmdOption_Click(0);
    ASSERT_EQ(basket.Count(), 2);
    EXPECT_EQ(basket.Row(1).Code, "P001");
    EXPECT_EQ(Members(*chartProfiles), (QStringList{"L013", "L014"}));
}

TEST_F(RequestEntryTest, DetailsClosedWithoutContinueLeaveNoLine)
{
    Open(QStringLiteral("LB"));
    Ui().OnModal(QStringLiteral("frmRemarks"), [](QDialog& dialog) { dialog.reject(); });
    Enter(QStringLiteral("P001"));
    EXPECT_EQ(Lines(), QStringList{"|||"});
    EXPECT_EQ(Members(*W().mshflexProfileList), QStringList{});
    EXPECT_EQ(Box().text(), "P001");
}

TEST_F(RequestEntryTest, F3AndDeleteTakeTheProfilesMembersWithTheLine)
{
    Open(QStringLiteral("LB"));
    Request(QStringLiteral("L030"));
    Enter(QStringLiteral("N"));
    Enter(QString());
    Request(QStringLiteral("P001"));
    EXPECT_EQ(Members(*W().mshflexProfileList), (QStringList{"L013", "L014"}));
    Press(Box(), Qt::Key_F3);
    EXPECT_EQ(Lines(), (QStringList{"L030|BLOOD TYPING|1|100", "|||"}));
    EXPECT_EQ(Members(*W().mshflexProfileList), QStringList{});

    // Delete: on a line without entries, answered No, then Yes on the profile's line.
    Request(QStringLiteral("P001"));
    Enter(QStringLiteral("N"));
    Enter(QString());
    Ui().Answer(ui::Button::Ok);
    W().cmdOption_Click(2);
    W().Entry->SetCurrentCell(2, kReqCode);
    Ui().Answer(ui::Button::No);
    W().cmdOption_Click(2);
    EXPECT_EQ(Lines().size(), 3);
    Ui().Answer(ui::Button::Yes);
    W().cmdOption_Click(2);
    EXPECT_EQ(BoxTexts(), (QStringList{"Row cannot be deleted because there are no entries yet.", "Are you sure to delete the request?",
                                       "Are you sure to delete the request?"}));
    EXPECT_EQ(Lines(), (QStringList{"L030|BLOOD TYPING|1|100", "|||"}));
    EXPECT_EQ(Lines({kReqNumber}), (QStringList{"1", "2"}));
    EXPECT_EQ(Members(*W().mshflexProfileList), QStringList{});
    // The only line with entries left is emptied in place when the grid holds no other.
    Press(Box(), Qt::Key_F3);
    W().Entry->SetCurrentCell(1, kReqCode);
    Ui().Answer(ui::Button::Yes);
    W().cmdOption_Click(2);
    EXPECT_EQ(Lines(), QStringList{"|||"});
}

TEST_F(RequestEntryTest, AcceptMapsEveryColumnIntoTheBasketAfterItsFirstRow)
{
    Open(QStringLiteral("LB"));
    auto& grid = W().Grid();
    grid.AddItem();
    for (int column = kReqCode; column < kReqColumns; ++column)
        grid.SetTextMatrix(1, column, QStringLiteral("c%1").arg(column));
    grid.SetTextMatrix(2, kReqCode, QStringLiteral("L030"));
    W().mshflexProfileList->setItem(0, 1, new QTableWidgetItem("L013"));
    W().mshflexProfileList->setItem(0, 3, new QTableWidgetItem("P001"));
    W().cmdOption_Click(0);
    ASSERT_EQ(basket.Count(), 2);
    const orders::OrderRow& row = basket.Row(0);
    const std::pair<int, QString> expected[] = {
        {orders::kBasketDept, "LB"},        {orders::kBasketCode, "c1"},        {orders::kBasketDescription, "c2"},
        {orders::kBasketQty, "c3"},         {orders::kBasketAmount, "c4"},      {orders::kBasketSection, "c5"},
        {orders::kBasketStat, "c6"},        {orders::kBasketRemarks, "c7"},     {orders::kBasketList, ""},
        {orders::kBasketString, ""},        {orders::kBasketIndex, ""},         {orders::kBasketSpecimen, "c8"},
        {orders::kBasketTransplant, "c9"},  {orders::kBasketDialysis, "c10"},   {orders::kBasketAMPickUp, "c11"},
        {orders::kBasketPortableMachine, "c12"}, {orders::kBasketReason, "c13"}, {orders::kBasketRequestGridValue, "c14"},
        {orders::kBasketUnused, ""},        {orders::kBasketIncludePreviousSample, "c15"},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(row.Cell(column), text) << "basket column " << column;
    EXPECT_EQ(basket.Row(1).Code, "L030");
    EXPECT_EQ(modGlobals::CellText(*chartProfiles, 0, 3), "P001");
    EXPECT_FALSE(W().isVisible());
}

TEST_F(RequestEntryTest, ReasonOfProcedureIsDemandedForImagingAtGYFOnly)
{
    session::App().site.SiteCode = QStringLiteral("GYF");
    for (const char* dept : {"XR", "LB"}) {
        SCOPED_TRACE(dept);
        basket.Clear();
        Open(QString::fromLatin1(dept));
        auto& grid = W().Grid();
        grid.AddItem();
        grid.AddItem();
        for (int row : {1, 2}) {
            grid.SetTextMatrix(row, kReqCode, QStringLiteral("E%1").arg(row));
            grid.SetTextMatrix(row, kReqDescription, QStringLiteral("EXAM %1").arg(row));
        }
        grid.SetTextMatrix(1, kReqReason, QStringLiteral("TRAUMA"));
        if (QLatin1String(dept) == QLatin1String("XR"))
            Ui().Answer(ui::Button::Ok);
        W().cmdOption_Click(0);
        if (QLatin1String(dept) == QLatin1String("XR")) {
            EXPECT_EQ(BoxTexts(), QStringList{"Please enter reason of procedure: EXAM 2  ."});
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
            EXPECT_TRUE(basket.IsEmpty());
            EXPECT_TRUE(W().isVisible());
        } else {
            EXPECT_EQ(basket.Count(), 2);
        }
        frmRequest::Unload();
    }
}

TEST_F(RequestEntryTest, CashBasisRestrictionAtJXP)
{
    session::App().site.SiteCode = QStringLiteral("JXP");
    InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"), {{"OtherRevenueID", "MI002"}, {"OtherRevenue", "MRI, SPINE"},
                                                               {"OtherSectionID", "MI"}, {"Unrestricted", 0}, {"RateA", 11000}});
    InsertRow(QStringLiteral("PATIENT_DATA..tbPatient2"), {{"IDNum", idNum}, {"OkeyMRI", 0}, {"OkeyMammo", 1}});
    Open(QStringLiteral("MI"));
    Ui().Answer(ui::Button::Ok);
    Enter(QStringLiteral("MI002"));
    EXPECT_EQ(Ui().Boxes().last().title, "Restricted");
    EXPECT_EQ(BoxTexts(), QStringList{"Item/Exam is restricted for Cash Basis Patients! "});
    EXPECT_EQ(Lines().first(), "|||");

    // A code its catalogue lacks cannot be judged: the line is emptied and the standard error box says why.
    W().Grid().SetTextMatrix(1, kReqCode, QStringLiteral("MI999"));
    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(W().IsRestrictedForCashBasis(QStringLiteral("MI999")));
    EXPECT_EQ(Ui().Boxes().last().title, "Notification");
    EXPECT_TRUE(Ui().Boxes().last().text.contains("MI999"));
    EXPECT_EQ(Lines().first(), "|||");
}

TEST_F(RequestEntryTest, VAPatientPricesAtRateHWithTheMarkUpAndIsForgottenWithTheWindow)
{
    InsertRow(QStringLiteral("PATIENT_DATA..tbVAMarkUp"), {{"PatientType", "O"}, {"ItemKind", "PRC"}, {"MarkUp", 0.2}});
    const auto price = [this](bool va) {
        QString amount;
        Ui().OnModal(QStringLiteral("frmRequest"), [&](QDialog&) {
            Request(QStringLiteral("L013"));
            amount = W().Grid().TextMatrix(1, kReqAmount);
            W().cmdOption_Click(1);
        });
        OpenRequestEntry(QStringLiteral("LB"), QStringLiteral("Laboratory Request Entry"), {idNum, QString(), va},
                         {&basket, chartProfiles.get(), {}});
        return amount;
    };
    EXPECT_EQ(price(true), "672");  // RateH 560 x 1.2
    EXPECT_FALSE(frmRequest::Loaded());
    EXPECT_EQ(price(false), "280");
    EXPECT_TRUE(basket.IsEmpty());  // Exit hands nothing over
}

// Exit leaves the lines out of the chart's basket without a question; the close box asks first, in the
// department's caption: No keeps the window and its line, Yes closes it with nothing handed over.
TEST_F(RequestEntryTest, TheCloseBoxAsksBeforeLinesNotAcceptedAreDropped)
{
    QStringList asked;
    bool keptOnNo = false;
    bool closedOnYes = false;
    Ui().OnModal(QStringLiteral("frmRequest"), [&](QDialog&) {
        W().show();
        QApplication::processEvents();
        Request(QStringLiteral("L013"));
        ASSERT_EQ(W().Grid().TextMatrix(1, kReqCode), "L013");
        const qsizetype before = BoxTexts().size();
        Ui().Answer(ui::Button::No);
        PressTheCloseBox(W());
        asked = BoxTexts().mid(before);
        keptOnNo = W().isVisible() && W().Grid().TextMatrix(1, kReqCode) == "L013";
        Ui().Answer(ui::Button::Yes);
        PressTheCloseBox(W());
        closedOnYes = !W().isVisible();
        W().hide();
    });
    OpenRequestEntry(QStringLiteral("LB"), QStringLiteral("Laboratory Request Entry"), {idNum, QString(), false},
                     {&basket, chartProfiles.get(), {}});
    EXPECT_EQ(asked, QStringList{"Are you sure you want to leave Laboratory Request Entry?"});
    EXPECT_TRUE(keptOnNo) << "closed on No, or the line is gone";
    EXPECT_TRUE(closedOnYes) << "stayed on Yes";
    EXPECT_TRUE(basket.IsEmpty());
}

TEST_F(RequestEntryTest, AFailingLookUpShowsTheErrorBoxAndKeepsTheLines)
{
    Open(QStringLiteral("LB"));
    Request(QStringLiteral("L030"));
    Enter(QStringLiteral("N"));
    Enter(QString());
    {
        FailingStatements failing(Db(), QStringLiteral("Nurse_CheckExamStatus"));
        Ui().Answer(ui::Button::Ok);
        Enter(QStringLiteral("L001"));
    }
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes().first().text.startsWith(FailingStatements::Text()));
    EXPECT_EQ(Lines().first(), "L030|BLOOD TYPING|1|100");
    Request(QStringLiteral("L001"));
    EXPECT_EQ(Lines().at(1), "L001|COMPLETE BLOOD COUNT|1|100");
}

}  // namespace
