// Enter in the quantity and unit-price columns of the cash assessment, and where the cursor goes after
// it: the tests of a typed quantity, oxygen by tank reading, the stat question, the price floor.
#include <QTableWidget>

#include "assessment/AssessmentGlobals.h"
#include "charges/dialogs/frmDoctorsFee.h"
#include "charges/dialogs/frmPSIReading.h"
#include "tests/assessment/CashAssessmentFixture.h"

namespace {

class CashQuantityTest : public CashAssessmentTest {
protected:
    void SetUp() override
    {
        CashAssessmentTest::SetUp();
        Open();
    }
    // "Is this a PSI Oxygen?" answered Yes and the tank read from initial to last (none: Exit).
    // With the stat question on, its answer follows.
    void Reading(const char* initial, const char* last, std::optional<ui::Button> stat = std::nullopt)
    {
        Ui().Answer(ui::Button::Yes);
        if (stat)
            Ui().Answer(*stat);
        ScriptTankReading(QString::fromLatin1(initial), QString::fromLatin1(last));
        Enter(1, col::Quantity, QStringLiteral("1"));
    }
};

TEST_F(CashQuantityTest, TypedQuantitiesAreTestedAndPriced)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* typed;
        QString message;
        const char* line;
        int column;
    };
    const auto stockChecked = [this] { Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; }); };
    const std::vector<Case> cases = {
        {"three", nullptr, "3", {}, "PH|1208|NORVASC|3|20|60", col::Department},
        {"zero", nullptr, "0", "Quantity should be greater than zero(0).", "PH|1208|NORVASC|1|20|20", col::Quantity},
        {"nothing", nullptr, "", "Quantity should be greater than zero(0).", "PH|1208|NORVASC|1|20|20", col::Quantity},
        {"a fraction", nullptr, "2.5", "You are only allowed to enter whole number for quantity.", "PH|1208|NORVASC|1|20|20",
         col::Quantity},
        {"a fraction where allowed", [this] { SetSwitch("ERAllowDecimalQty", "1"); }, "2.5", {}, "PH|1208|NORVASC|2.5|20|50",
         col::Department},
        {"all the stock", stockChecked, "5", {}, "PH|1208|NORVASC|5|20|100", col::Department},
        {"more than the stock", stockChecked, "6", "Stock is not enough for the quantity entered. Remaining stock is: 5",
         "PH|1208|NORVASC||20|20", col::Quantity},
        {"more than the stock, not checked", nullptr, "6", {}, "PH|1208|NORVASC|6|20|120", col::Department},
        {"the flat mark-up", [this] { Settings([](session::HospitalSettings& s) { s.isMarkUp = true; }); }, "3", {},
         "PH|1208|NORVASC|3|20|210", col::Department},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        Settings([](session::HospitalSettings& s) { s = session::HospitalSettings{}; });
        SetSwitch("ERAllowDecimalQty", "0");
        if (c.arrange)
            c.arrange();
        Item(1, "PH", "1208");
        if (!c.message.isEmpty()) {
            Ui().Answer(ui::Button::Ok);
        }
        const auto boxes = Ui().Boxes().size();
        Enter(1, col::Quantity, QLatin1String(c.typed));
        const auto shown = Ui().Boxes().mid(boxes);
        ASSERT_EQ(shown.size(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown[0].text, c.message);
        }
        EXPECT_EQ(Line(1), c.line);
        EXPECT_EQ(Grid().Col(), c.column);
    }
}

// A quantity changed on an earlier line is held against that line's own item, not the one looked up last.
TEST_F(CashQuantityTest, StockIsThatOfTheLinesOwnItem)
{
    Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; });
    Item(1, "PH", "1208");  // 5 in stock
    Pick("frmDrugList", "M0001");
    Item(2, "PH", "PARA");  // 100 in stock
    Ui().Answer(ui::Button::Ok);
    Enter(1, col::Quantity, "6");
    EXPECT_EQ(Ui().Boxes().last().text, "Stock is not enough for the quantity entered. Remaining stock is: 5");
    EXPECT_EQ(Line(1), "PH|1208|NORVASC||20|20");
}

// Oxygen: the tank's reading makes the quantity and the amount, each line keeping its own mark; the stat
// answer starts from the reading's amount.
TEST_F(CashQuantityTest, OxygenByTankReadingAndByHand)
{
    Item(1, "OX", "OX02");
    Reading("2000", "1850");
    EXPECT_EQ(Line(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|150|2|3");
    EXPECT_EQ(Cell(1, col::OxygenFlag), "1");
    EXPECT_EQ(Cell(1, col::TankNumber), "7");

    Settings([](session::HospitalSettings& s) {
        s.isstat = true;
        s.CashStatRate = 25;
    });
    Reading("2000", "1850", ui::Button::No);
    EXPECT_EQ(Line(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|150|2|3");  // never 150 x 2
    EXPECT_EQ(assessment::Assessments().StatHolidayAnswer, "N");
    Reading("2000", "1850", ui::Button::Yes);
    EXPECT_EQ(Line(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|150|2|3.5");
    EXPECT_EQ(assessment::Assessments().StatLineAmount, "3.5");

    Reading(nullptr, nullptr, ui::Button::No);
    EXPECT_EQ(Line(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|1|2|2");
    EXPECT_EQ(Cell(1, col::OxygenFlag), "0");

    // By hand: no test of the quantity; a text that is no number is refused before any cell changes.
    Ui().Answer(ui::Button::No);
    Ui().Answer(ui::Button::Ok);
    Enter(1, col::Quantity, "");
    EXPECT_EQ(Ui().Boxes().last().text, "Type mismatch\n\nPlease notify your IT department.");
    EXPECT_EQ(Line(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|1|2|2");
    Ui().Answer(ui::Button::No);
    Ui().Answer(ui::Button::Yes);
    Enter(1, col::Quantity, "4");
    EXPECT_EQ(Line(1), "OX|OX02|OXYGEN, TANK (PER 100 PSI)|4|2|8.5");  // 4 x 2 + 2 x 25%
}

// The unit price of a line without a fixed rate may be raised, never lowered below the first price; an
// oxygen line's is left alone.
TEST_F(CashQuantityTest, UnitPriceAndItsFloor)
{
    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    SetSwitch("ERUseBFileFixRate", "1");
    Item(1, "ER", "E002");
    Enter(1, col::Quantity, "2");
    EXPECT_EQ(Grid().Col(), col::UnitPrice);
    Ui().Answer(ui::Button::Ok);
    Enter(1, col::UnitPrice, "250");
    EXPECT_EQ(Ui().Boxes().last().text, "Unit Price should be greater >= 300");
    EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::None);
    EXPECT_EQ(Line(1), "ER|E002|SPLINT APPLICATION|2|300|600");
    EXPECT_EQ(Grid().Col(), col::UnitPrice);
    Enter(1, col::UnitPrice, "350");
    EXPECT_EQ(Line(1), "ER|E002|SPLINT APPLICATION|2|350|700");
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), col::Department);
}

// Where Enter on the quantity leaves the cursor, by the amounts setting, the line's fixed rate, the
// editable amounts setting and the doctor's line: the next line's department, or the unit price.
TEST_F(CashQuantityTest, TheLineEndsAtTheQuantityOrAtTheUnitPrice)
{
    SetSwitch("ERUseBFileFixRate", "1");
    struct Case {
        bool showAmount, editAmount;
        const char* dept;
        const char* item;
        int column;  // after Enter on the quantity
    } cases[] = {
        {false, false, "ER", "E001", col::Department}, {false, false, "ER", "E002", col::Department},
        {false, false, "MD", "D001", col::Department}, {false, true, "MD", "D001", col::Department},
        {true, false, "ER", "E001", col::Department},  {true, false, "ER", "E002", col::UnitPrice},
        {true, false, "MD", "D001", col::UnitPrice},   {true, true, "ER", "E001", col::UnitPrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + c.item + (c.showAmount ? " shown" : "") + (c.editAmount ? " editable" : ""));
        Settings([&c](session::HospitalSettings& s) {
            s.IsShowAmount = c.showAmount;
            s.isAllowEditAmount = c.editAmount;
        });
        Grid().SetUpEntryGrid();
        if (QLatin1String(c.dept) == QLatin1String("MD"))
            Ui().OnModal("frmDoctorsFee", [](QDialog& dialog) {
                auto& list = static_cast<charges::frmDoctorsFee&>(dialog);
                list.mshFlexDoctorsFee->selectRow(0);
                list.mshFlexDoctorsFee_DblClick();
            });
        Item(1, QLatin1String(c.dept), QLatin1String(c.item));
        Enter(1, col::Quantity, "1");
        EXPECT_EQ(Grid().Col(), c.column);
        EXPECT_EQ(Grid().Row(), c.column == col::Department ? 2 : 1);
        EXPECT_EQ(Grid().Grid().Rows(), 3);  // the complete line brought the next
    }
}

TEST_F(CashQuantityTest, AssessmentMaxItemsAddsNoLineBeyondIt)
{
    Settings([](session::HospitalSettings& s) { s.AssessmentMaxItems = 2; });
    Item(1, "ER", "E001");
    Enter(1, col::Quantity, "1");
    Item(2, "HS", "H001");
    Enter(2, col::Quantity, "1");
    EXPECT_EQ(Grid().Grid().Rows(), 3);  // two lines
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), col::Department);
}

}  // namespace
