// Item entry in the walk-in assessment: Enter on each column by department kind and setting, the line it
// leaves, the message shown and where the cursor goes; the name box; the line buttons.
#include <QApplication>

#include "charges/dialogs/frmMarkUp.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "tests/assessment/WalkInFixture.h"
#include "tests/support/CloseBox.h"
#include "tests/support/PickKeyForTests.h"

#include <QCheckBox>
#include <QTableWidget>

namespace walkin_entry_test {

class WalkInEntry : public WalkInTest {
protected:
    void SetUp() override
    {
        WalkInTest::SetUp();
        Open();
    }
    void Amounts(bool show, bool edit)
    {
        session::SiteSettings().IsShowAmount = show;
        session::SiteSettings().isAllowEditAmount = edit;
        Grid().SetUpEntryGrid();
    }
};

// One line typed step by step from a fresh grid: the last step's Enter leaves that line, that box (none
// when empty) and the cursor on that cell.
TEST_F(WalkInEntry, EachColumnByKindAndSetting)
{
    struct Step {
        int column;
        const char* typed;
    };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<Step> steps;
        QString message;
        const char* line;
        int row, column;  // the cursor afterwards
    };
    const int dept = wcol::Department, item = wcol::ItemCode, qty = wcol::Quantity, price = wcol::UnitPrice, amount = wcol::Amount;
    const auto editAmounts = [this] { Amounts(true, true); };
    const auto hideAmounts = [this] { Amounts(false, false); };
    const auto pick = [this](const char* code) { return [this, code] { Pick("frmDrugList", code); }; };
    const std::vector<Case> cases = {
        {"an unknown department", nullptr, {{dept, "ZZ"}}, "Department code does not exist.", "|||||", 1, dept},
        {"a drug by its code, at its price Out; the line is complete", nullptr, {{dept, "PH"}, {item, "1208"}}, {},
         "PH|1208|NORVASC|1|20|20", 1, qty},
        {"a name opens the drug list", pick("M0001"), {{dept, "PH"}, {item, "PARA"}}, {}, "PH|M0001|PARACETAMOL|1|6|6", 1, qty},
        {"an unknown code", nullptr, {{dept, "PH"}, {item, "9999"}}, "Code does not exist.", "PH|||||", 1, item},
        {"an inactive drug", nullptr, {{dept, "PH"}, {item, "1203"}}, "Record is inactive. Please check build file of items.",
         "PH|||||", 1, item},
        {"no stock is no refusal here",
         [this] {
             session::SiteSettings().AllowZeroOnHand = true;
             Pick("frmDrugList", "M0006");
         },
         {{dept, "PH"}, {item, "MULTI"}}, {}, "PH|M0006|MULTIVITAMINS|1|22|22", 1, qty},
        {"a package at its rate A, never the last patient's room class",
         [this] {
             session::App().patient.CurrentPatient(PickKeyForTests()).RoomClassID = QStringLiteral("B");
             Pick("frmDrugList", "KIT1P");
         },
         {{dept, "CS"}, {item, "KIT"}}, {},
         "CS|KIT1P|SUTURE KIT KIT1P|1|1500|1500", 1, qty},
        {"a package without rates stays unpriced", pick("KIT2P"), {{dept, "CS"}, {item, "KIT"}, {qty, "2"}}, {},
         "CS|KIT2P|SUTURE KIT KIT2P|2||0", 1, dept},
        {"a doctor at 0 until his fee is typed", nullptr, {{dept, "MD"}, {item, "D001"}}, {}, "MD|D001|VILLAREAL, ANTONIO|1|0|0", 1,
         qty},
        {"a doctor's quantity goes on to his fee", nullptr, {{dept, "MD"}, {item, "D001"}, {qty, "1"}}, {},
         "MD|D001|VILLAREAL, ANTONIO|1|0|0", 1, price},
        {"his fee ends the line", nullptr, {{dept, "MD"}, {item, "D001"}, {qty, "1"}, {price, "500"}}, {},
         "MD|D001|VILLAREAL, ANTONIO|1|500|500", 2, dept},
        {"a fee of 0 ends the line too", nullptr, {{dept, "MD"}, {item, "D001"}, {qty, "1"}, {price, "0"}}, {},
         "MD|D001|VILLAREAL, ANTONIO|1|0|0", 2, dept},
        {"a service at rate A, its amount at once", nullptr, {{dept, "ER"}, {item, "E010"}}, {}, "ER|E010|WOUND DRESSING|1|500|500",
         1, qty},
        {"rate I with ERRateI", [] { session::SiteSettings().ERRateI = true; }, {{dept, "ER"}, {item, "E010"}}, {},
         "ER|E010|WOUND DRESSING|1|650|650", 1, qty},
        {"charging ER visits to PhilHealth is no walk-in's", [this] { SetSwitch("ERPxPHICAmountCharge", "1"); },
         {{dept, "ER"}, {item, "E010"}}, {}, "ER|E010|WOUND DRESSING|1|500|500", 1, qty},
        {"a department typed with a blank finds nothing", nullptr, {{dept, "ER "}, {item, "E010"}}, {}, "ER |||||", 1, qty},
        {"a quantity of 0", nullptr, {{dept, "ER"}, {item, "E010"}, {qty, "0"}}, "Quantity should be greater than zero(0).",
         "ER|E010|WOUND DRESSING|1|500|500", 1, qty},
        {"letters are no quantity", nullptr, {{dept, "ER"}, {item, "E010"}, {qty, "ABC"}}, "Quantity should be greater than zero(0).",
         "ER|E010|WOUND DRESSING|1|500|500", 1, qty},
        {"a fraction", nullptr, {{dept, "ER"}, {item, "E010"}, {qty, "2.5"}},
         "You are only allowed to enter whole number for quantity.", "ER|E010|WOUND DRESSING|1|500|500", 1, qty},
        {"a fraction where allowed", [this] { SetSwitch("ERAllowDecimalQty", "1"); }, {{dept, "ER"}, {item, "E010"}, {qty, "2.5"}},
         {}, "ER|E010|WOUND DRESSING|2.5|500|1250", 2, dept},
        {"the quantity ends the line", nullptr, {{dept, "ER"}, {item, "E010"}, {qty, "3"}}, {}, "ER|E010|WOUND DRESSING|3|500|1500", 2,
         dept},
        {"amounts hidden: the quantity ends a doctor's line too", hideAmounts, {{dept, "MD"}, {item, "D001"}, {qty, "1"}}, {},
         "MD|D001|VILLAREAL, ANTONIO|1|0|0", 2, dept},
        {"amounts edited: the quantity goes on to the amount", editAmounts, {{dept, "ER"}, {item, "E010"}, {qty, "2"}}, {},
         "ER|E010|WOUND DRESSING|2|500|1000", 1, amount},
        {"an amount below quantity x price", editAmounts, {{dept, "ER"}, {item, "E010"}, {qty, "2"}, {amount, "900"}},
         "Total Amount should be greater than or equal to QTY * Unit Price.", "ER|E010|WOUND DRESSING|2|500|1000", 1, amount},
        {"an amount of 0", editAmounts, {{dept, "ER"}, {item, "E010"}, {qty, "2"}, {amount, "0"}},
         "Amount should be greater than zero(0).", "ER|E010|WOUND DRESSING|2|500|1000", 1, amount},
        {"a higher amount ends the line", editAmounts, {{dept, "ER"}, {item, "E010"}, {qty, "2"}, {amount, "1200.50"}}, {},
         "ER|E010|WOUND DRESSING|2|500|1200.5", 2, dept},
        {"a doctor's fee typed in the amount", editAmounts, {{dept, "MD"}, {item, "D001"}, {qty, "1"}, {amount, "750"}}, {},
         "MD|D001|VILLAREAL, ANTONIO|1|0|750", 2, dept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings([](session::HospitalSettings& s) {
            s = session::HospitalSettings{};
            s.IsShowAmount = true;
        });
        SetSwitch("ERPxPHICAmountCharge", "0");
        SetSwitch("ERAllowDecimalQty", "0");
        Grid().SetUpEntryGrid();
        if (c.arrange)
            c.arrange();
        if (!c.message.isEmpty())
            Ui().Answer(ui::Button::Ok);
        const auto boxes = Ui().Boxes().size();
        for (const Step& step : c.steps)
            Enter(1, step.column, QLatin1String(step.typed));
        const auto shown = Ui().Boxes().mid(boxes);
        if (!c.message.isEmpty()) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.last().text, c.message);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).text.toStdString();
        }
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(Line(1), c.line);
        EXPECT_EQ(Grid().Row(), c.row);
        EXPECT_EQ(Grid().Col(), c.column);
    }
}

// The same item twice under one department is refused; a drug's description goes with it. A doctor may
// be on two lines.
TEST_F(WalkInEntry, RepeatsRefusedButDoctors)
{
    Item(1, "PH", "1208");
    Enter(1, wcol::Quantity, "1");
    Item(2, "ER", "E001");
    Enter(2, wcol::Quantity, "1");
    Ui().Answer(ui::Button::Ok);
    Item(3, "PH", "1208");
    EXPECT_EQ(Ui().Boxes().last().text, "Can't charge the same Medicine/Supply.");
    EXPECT_EQ(Line(3), "PH|||||");
    Ui().Answer(ui::Button::Ok);
    Item(3, "ER", "E001");
    EXPECT_EQ(Ui().Boxes().last().text, "Can't charge the same service.");
    const auto boxes = Ui().Boxes().size();
    Item(3, "MD", "D001");
    Enter(3, wcol::Quantity, "1");
    Enter(3, wcol::UnitPrice, "500");
    Item(4, "MD", "D001");
    EXPECT_EQ(Ui().Boxes().size(), boxes);
    EXPECT_EQ(Line(4), "MD|D001|VILLAREAL, ANTONIO|1|0|0");
}

// Another department typed over a line's item asks before it takes the item and its money away: No keeps
// the line as it was, Yes empties it for the new department's item.
TEST_F(WalkInEntry, AnotherDepartmentOverALineAsksBeforeItEmptiesTheLine)
{
    Item(1, "ER", "E001");
    Enter(1, wcol::Quantity, "1");
    ASSERT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    const QString question = QStringLiteral("This will remove SUTURING, SIMPLE.\r\n\r\nAre you sure you want to continue?");
    Ui().Answer(ui::Button::No);
    Enter(1, wcol::Department, "MD");
    ASSERT_EQ(BoxTexts(), QStringList{question});
    EXPECT_EQ(Ui().Boxes().last().title, "Confirmation");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    Ui().Answer(ui::Button::Yes);
    Enter(1, wcol::Department, "MD");
    EXPECT_EQ(Line(1), "MD|||||");
    EXPECT_EQ(Cell(1, wcol::BasePrice), "");
    Enter(1, wcol::ItemCode, "D001");
    EXPECT_EQ(Line(1), "MD|D001|VILLAREAL, ANTONIO|1|0|0");
}

// The ER mark-up raises an ER service's price and amount; the price found stays the floor of a typed
// unit price.
TEST_F(WalkInEntry, TheERMarkUpAndTheUnitPriceFloor)
{
    SetSwitch("UseNewERMarkUp", "1");
    InsertRow("STATION..tbERMarkUp", {{"Description", "NIGHT DIFFERENTIAL"}, {"MarkUp", 100}, {"Operation", "+"}, {"Status", "A"}});
    Ui().OnModal("frmMarkUp", [](QDialog& dialog) {
        auto& markUp = static_cast<charges::frmMarkUp&>(dialog);
        markUp.chkMarkUp->setChecked(true);
        markUp.grdMarkUp->selectRow(0);
        markUp.cmdOK_Click();
    });
    Item(1, "ER", "E010");
    EXPECT_EQ(Line(1), "ER|E010|WOUND DRESSING|1|600|600");
    EXPECT_EQ(Cell(1, wcol::BasePrice), "500");

    Enter(1, wcol::Quantity, "2");
    Grid().SetCurrentCell(1, wcol::UnitPrice);
    Box().setText("450");
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(Form().UnitPriceEntered(Grid()), itemgrid::Entry::Stop);
    EXPECT_EQ(Ui().Boxes().last().text, "Unit Price should be greater or equal to 500");
    EXPECT_EQ(Line(1), "ER|E010|WOUND DRESSING|2|500|1000");
    EXPECT_EQ(Box().text(), "500");
    Box().setText("520");
    EXPECT_EQ(Form().UnitPriceEntered(Grid()), itemgrid::Entry::MoveOn);
    EXPECT_EQ(Line(1), "ER|E010|WOUND DRESSING|2|520|1040");
}

// Letters and blanks never reach the quantity; the name is typed in capitals and Enter moves on only once
// a name is there.
TEST_F(WalkInEntry, KeysOfTheQuantityAndTheName)
{
    Item(1, "ER", "E010");
    Grid().SetCurrentCell(1, wcol::Quantity);
    Grid().mshflexEntry_EnterCell();
    Box().clear();
    Type(Box(), "1a /2.");
    EXPECT_EQ(Box().text(), "1/2.");

    Form().txtName->setFocus();
    int enter = 13;
    Form().txtName_KeyPress(enter);
    EXPECT_EQ(enter, 0);
    Type(*Form().txtName, "dela cruz, o'neil");
    EXPECT_EQ(Form().txtName->text(), "DELA CRUZ, O'NEIL");
}

// F3 removes the current line (the first is only emptied); "&Delete" asks first; "&Ignore" starts again
// with one line numbered 1.
TEST_F(WalkInEntry, LinesDeletedAndIgnored)
{
    for (int row = 1; row <= 3; ++row) {
        Item(row, "ER", QStringList{"E001", "E002", "E010"}[row - 1]);
        Enter(row, wcol::Quantity, "1");
    }
    ASSERT_EQ(Grid().Grid().Rows(), 5);
    Grid().SetCurrentCell(2, wcol::Quantity);
    Press(Box(), Qt::Key_F3);
    EXPECT_EQ(Grid().Grid().Rows(), 4);
    EXPECT_EQ(Cell(2, wcol::ItemCode), "E010");
    EXPECT_EQ(Cell(2, wcol::Number), " 2");

    Grid().SetCurrentCell(1, wcol::Quantity);
    Ui().Answer(ui::Button::No);
    Form().Command1_Click(4);
    EXPECT_EQ(Ui().Boxes().last().text, "Are you sure to delete the request?");
    EXPECT_EQ(Cell(1, wcol::ItemCode), "E001");
    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(4);
    EXPECT_EQ(Cell(1, wcol::ItemCode), "E010");

    Form().Command1_Click(1);
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_EQ(Line(1), "|||||");
    EXPECT_EQ(Cell(1, wcol::Number), " 1");
    EXPECT_EQ(Grid().lblMessage->text(), "Type the Department Code.(See Department Codes for the list)");
}

// Exit drops the lines typed without a question; the close box asks first: No keeps the window and its
// line, Yes closes it.
TEST_F(WalkInEntry, TheCloseBoxAsksBeforeUnsavedLinesAreDropped)
{
    Item(1, "ER", "E001");
    Enter(1, wcol::Quantity, "1");
    ASSERT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    const qsizetype before = BoxTexts().size();
    Ui().Answer(ui::Button::No);
    PressTheCloseBox(Form());
    EXPECT_EQ(BoxTexts().mid(before), QStringList{"Are you sure you want to leave Cash Assessment Entry?"});
    ASSERT_TRUE(assessment::frmAssessmentEntry::Loaded()) << "closed on No";
    EXPECT_TRUE(Form().isVisible()) << "closed on No";
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    Ui().Answer(ui::Button::Yes);
    PressTheCloseBox(Form());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(assessment::frmAssessmentEntry::Loaded()) << "stayed on Yes";
}

}  // namespace walkin_entry_test
