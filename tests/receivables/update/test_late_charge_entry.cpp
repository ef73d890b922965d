// Enter in the late-charge grid, column by column: the department, the quantity (the stock of the line's
// own item, oxygen by tank reading), the unit price and the amount, where the cursor goes after, and the
// columns each line passes over by its own department.
#include <QHeaderView>
#include <algorithm>
#include <optional>

#include "charges/dialogs/frmPSIReading.h"
#include "receivables/update/LateChargeRules.h"
#include "tests/receivables/update/ReceivableUpdateFixture.h"

namespace {

class LateChargeEntryTest : public ReceivableUpdateTest {
protected:
    void SetUp() override
    {
        ReceivableUpdateTest::SetUp();
        Pick(visit, visitHospNum);
    }
    // Settings as LoadHospitalSettings leaves them in this hospital, then the case's own.
    void Fresh(const std::function<void(session::HospitalSettings&)>& change = {})
    {
        Grid().SetUpEntryGrid();
        Settings([](session::HospitalSettings& s) { s = session::HospitalSettings{}; });
        SetSwitch("ERAllowDecimalQty", "0");
        if (change)
            Settings(change);
    }
};

TEST_F(LateChargeEntryTest, EnterByColumn)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;  // after a fresh grid; line 1 resolved as it says
        int column;
        const char* typed;
        std::vector<ui::Button> answers;  // none: no box expected
        QString message;                  // the last box's text
        const char* line;                 // columns 1 to 6 of line 1 afterwards
        std::pair<int, int> cursor;       // row, column
    };
    const auto er = [this] { Resolved(1, "ER", "E001", "SUTURING", "100"); };
    const auto doctor = [this] { Resolved(1, "MD", "D001", "VILLAREAL, ANTONIO", "500"); };
    const auto stock = [this] {
        Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; });
        Resolved(1, "PH", "1208", "NORVASC", "20", "20");
    };
    const auto amounts = [this, er] {
        Settings([](session::HospitalSettings& s) {
            s.isAllowEditAmount = true;
            s.IsShowAmount = true;
        });
        er();
        Grid().Grid().SetTextMatrix(1, col::Quantity, "3");
        Grid().Grid().SetTextMatrix(1, col::Amount, "300");
    };
    const auto ok = std::vector<ui::Button>{ui::Button::Ok};
    const std::vector<Case> cases = {
        {"a department", nullptr, col::Department, "PH", {}, {}, "PH|||||", {1, col::ItemCode}},
        {"a department not in the list", nullptr, col::Department, "XX", ok, "Department code does not exist.", "XX|||||",
         {1, col::Department}},
        {"the same department again", er, col::Department, "ER", {}, {}, "ER|E001|SUTURING|1|100|100", {1, col::ItemCode}},
        {"another department, kept", er, col::Department, "PH", {ui::Button::No},
         "This will remove SUTURING.\r\n\r\nAre you sure you want to continue?", "ER|E001|SUTURING|1|100|100", {1, col::Department}},
        {"another department, taken", er, col::Department, "PH", {ui::Button::Yes}, {}, "PH|||||", {1, col::ItemCode}},
        {"a quantity", er, col::Quantity, "3", {}, {}, "ER|E001|SUTURING|3|100|300", {2, col::Department}},
        {"no quantity", er, col::Quantity, "0", ok, "Quantity should be greater than zero(0).", "ER|E001|SUTURING|1|100|100",
         {1, col::Quantity}},
        {"a quantity in letters", er, col::Quantity, "ABC", ok, "Quantity should be greater than zero(0).",
         "ER|E001|SUTURING|1|100|100", {1, col::Quantity}},
        {"a fraction", er, col::Quantity, "2.5", ok, "You are only allowed to enter whole number for quantity.",
         "ER|E001|SUTURING|1|100|100", {1, col::Quantity}},
        {"a quantity with a slash", er, col::Quantity, "1/2", ok, "You are only allowed to enter whole number for quantity.",
         "ER|E001|SUTURING|1|100|100", {1, col::Quantity}},
        {"a fraction where allowed", [this, er] { SetSwitch("ERAllowDecimalQty", "1"); er(); }, col::Quantity,
         "2.5", {}, {}, "ER|E001|SUTURING|2.5|100|250", {2, col::Department}},
        {"all the stock", stock, col::Quantity, "5", {}, {}, "PH|1208|NORVASC|5|20|100", {2, col::Department}},
        {"more than the stock", stock, col::Quantity, "6", ok, "Stock is not enough for the quantity entered. Remaining stock is: 5",
         "PH|1208|NORVASC||20|20", {1, col::Quantity}},
        {"a doctor's fee above its rate", doctor, col::UnitPrice, "600", {}, {}, "MD|D001|VILLAREAL, ANTONIO|1|600|600",
         {1, col::UnitPrice}},
        {"a doctor's fee at its rate", doctor, col::UnitPrice, "500", {}, {}, "MD|D001|VILLAREAL, ANTONIO|1|500|500", {1, col::UnitPrice}},
        {"a doctor's fee below its rate", doctor, col::UnitPrice, "400", ok, "Unit Price should be greater or equal to 500",
         "MD|D001|VILLAREAL, ANTONIO|1|500|500", {1, col::UnitPrice}},
        {"an amount below quantity x price", amounts, col::Amount, "250", ok,
         "Total Amount should be greater than or equal to QTY * Unit Price.", "ER|E001|SUTURING|3|100|300", {1, col::Amount}},
        {"an amount above it", amounts, col::Amount, "330", {}, {}, "ER|E001|SUTURING|3|110|330", {2, col::Department}},
        {"no amount", amounts, col::Amount, "0", ok, "Amount should be greater than zero(0).", "ER|E001|SUTURING|3|100|300",
         {1, col::Amount}},
        {"an amount on a line without a price",
         [this, amounts] {
             amounts();
             Grid().Grid().SetTextMatrix(1, col::UnitPrice, "0");
             Grid().Grid().SetTextMatrix(1, col::Amount, "0");
         },
         col::Amount, "90", {}, {}, "ER|E001|SUTURING|3|30|90", {2, col::Department}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.arrange)
            c.arrange();
        for (ui::Button answer : c.answers)
            Ui().Answer(answer);
        const auto before = Ui().Boxes().size();
        Enter(1, c.column, QLatin1String(c.typed));
        const auto shown = Ui().Boxes().mid(before);
        ASSERT_EQ(shown.size(), qsizetype(c.answers.size()));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown.last().text, c.message);
        }
        EXPECT_EQ(Line(1), QLatin1String(c.line));
        EXPECT_EQ(std::pair(Grid().Row(), Grid().Col()), c.cursor);
    }
}

TEST_F(LateChargeEntryTest, NothingIsEnteredWithoutAPatient)
{
    receivables::frmRecievable::Unload();
    Resolved(1, "ER", "E001", "SUTURING", "100");
    for (int column : {int(col::Department), int(col::Quantity)}) {
        Ui().Answer(ui::Button::Ok);
        Enter(1, column, "3");
        EXPECT_EQ(BoxTexts().last(), "Please select patient first.");
        EXPECT_EQ(Line(1), "ER|E001|SUTURING|1|100|100");
    }
}

// The stock is that of the line's own item, not of the item last looked up.
TEST_F(LateChargeEntryTest, StockIsThatOfTheLinesOwnItem)
{
    Fresh([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; });
    Resolved(1, "PH", "1300", "AMLODIPINE", "20", "20");  // 50 in stock
    Grid().AddRow(1);
    Resolved(2, "PH", "1208", "NORVASC", "20", "20");  // 5 in stock
    Enter(1, col::Quantity, "6");
    EXPECT_EQ(Line(1), "PH|1300|AMLODIPINE|6|20|120");
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A tank reading makes the quantity and the amount of an oxygen line priced per 100 PSI.
TEST_F(LateChargeEntryTest, OxygenByTankReading)
{
    struct Case {
        const char* what;
        int computationType;
        const char *initial, *last;  // none: the reading window left without saving
        const char* quantity;
        const char* flag;
        const char* amount;
    };
    const Case cases[] = {
        {"250 PSI", 0, "1000", "750", " 250", "1", "100"},
        {"60 PSI", 0, "1000", "940", " 60", "1", "40"},
        {"no reading", 0, nullptr, nullptr, "1", "0", "40"},
        {"250 PSI, charged by the PSI", 1, "1000", "750", " 250", "1", "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh([&](session::HospitalSettings& s) { s.PSIOxygenComputationType = qint16(c.computationType); });
        Resolved(1, "OX", "OX02", "OXYGEN (PER 100 PSI)", "40");
        Ui().Answer(ui::Button::Yes);
        Ui().OnModal("frmPSIReading", [c](QDialog& dialog) {
            auto& form = static_cast<charges::frmPSIReading&>(dialog);
            if (!c.initial)
                return form.lblExit_Click(0);
            form.txtInitial->setText(QLatin1String(c.initial));
            form.txtLast->setText(QLatin1String(c.last));
            form.txtTank->setText("7");
            form.lblExit_Click(1);
        });
        Enter(1, col::Quantity, "9");
        EXPECT_EQ(Ui().Boxes().last().text, "Is this a PSI Oxygen?");
        EXPECT_EQ(Cell(1, col::Quantity), QLatin1String(c.quantity));
        EXPECT_EQ(Cell(1, col::OxygenFlag), QLatin1String(c.flag));
        EXPECT_EQ(Cell(1, col::Amount), QLatin1String(c.amount));
        EXPECT_EQ(Cell(1, col::TankNumber), c.initial ? "7" : "");
    }
    // Answered No: the quantity typed, no reading.
    Fresh();
    Resolved(1, "OX", "OX02", "OXYGEN (PER 100 PSI)", "40");
    Ui().Answer(ui::Button::No);
    Enter(1, col::Quantity, "3");
    EXPECT_EQ(Line(1), "OX|OX02|OXYGEN (PER 100 PSI)|3|40|120");
    EXPECT_EQ(Cell(1, col::OxygenFlag), "0");
}

// Each line passes over the columns of its own department: a doctor's fee opens its unit price only, and
// an oxygen line read by PSI freezes its own price and amount, no other line's.
TEST_F(LateChargeEntryTest, SkippedColumnsFollowEachLine)
{
    Fresh();
    Resolved(1, "MD", "D001", "VILLAREAL, ANTONIO", "500");
    Grid().AddRow(1);
    Resolved(2, "ER", "E001", "SUTURING", "100");
    Grid().AddRow(2);
    Grid().SetCurrentCell(1, col::Quantity);
    EXPECT_FALSE(Grid().ExcemptCol(col::UnitPrice));
    EXPECT_TRUE(Grid().ExcemptCol(col::Amount));
    Grid().SetCurrentCell(2, col::Quantity);
    EXPECT_TRUE(Grid().ExcemptCol(col::UnitPrice));
    EXPECT_TRUE(Grid().ExcemptCol(col::Description));
    Grid().SetCurrentCell(3, col::Department);
    EXPECT_FALSE(Grid().ExcemptCol(col::Description));  // nothing is passed over before a department

    Settings([](session::HospitalSettings& s) { s.isAllowEditAmount = true; });
    Grid().SetCurrentCell(2, col::Quantity);
    EXPECT_TRUE(Grid().ExcemptCol(col::UnitPrice));
    EXPECT_FALSE(Grid().ExcemptCol(col::Amount));

    Fresh();
    Resolved(1, "OX", "OX02", "OXYGEN (PER 100 PSI)", "40");
    Grid().Grid().SetTextMatrix(1, col::OxygenFlag, "1");
    Grid().AddRow(1);
    Resolved(2, "MD", "D001", "VILLAREAL, ANTONIO", "500");
    Enter(2, col::UnitPrice, "650");
    EXPECT_EQ(Line(2), "MD|D001|VILLAREAL, ANTONIO|1|650|650");
}

// A repeat is the same item of the same department on any other line, the last line too.
TEST_F(LateChargeEntryTest, RepeatedItemOnAnyOtherLine)
{
    Fresh();
    Resolved(1, "ER", "E001", "SUTURING", "100");
    Grid().AddRow(1);
    Resolved(2, "PH", "1208", "NORVASC", "20", "20");
    Grid().AddRow(2);
    Grid().Grid().SetTextMatrix(3, col::Department, "ER");
    Grid().Grid().SetTextMatrix(3, col::ItemCode, "E002");
    Grid().SetCurrentCell(1, col::ItemCode);
    EXPECT_TRUE(Grid().Check_Code("E002"));   // on the last line
    EXPECT_FALSE(Grid().Check_Code("1208"));  // another department's
    EXPECT_FALSE(Grid().Check_Code("E001"));  // the line itself
}

TEST_F(LateChargeEntryTest, GridLayoutFollowsTheSettings)
{
    Fresh([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    SetSwitch("ERShowDosagePostMedicines", "1");
    Grid().SetUpEntryGrid();
    QTableView& view = *Grid().mshflexEntry;
    EXPECT_EQ(view.columnWidth(col::Description), 200);  // 3000 twips
    // 990 twips, or its heading's width where the heading reads wider on this screen.
    EXPECT_EQ(view.columnWidth(col::DosageId), std::max(66, view.horizontalHeader()->sectionSizeHint(col::DosageId)));
    EXPECT_FALSE(view.isColumnHidden(col::Amount));
    EXPECT_TRUE(view.isColumnHidden(col::OxygenFlag));
    Fresh();
    SetSwitch("ERShowDosagePostMedicines", "0");
    Grid().SetUpEntryGrid();
    EXPECT_EQ(view.columnWidth(col::Description), 266);
    EXPECT_TRUE(view.isColumnHidden(col::UnitPrice));
    EXPECT_TRUE(view.isColumnHidden(col::Amount));
}

}  // namespace
