// The Post Charges grid's tests for a repeated item, at entry (Check_Code) and at save (HasDuplicateItems),
// and the save's heart-station test of a line.
#include "session/itemgrid/ItemGridModel.h"
#include "tests/charges/PostChargesFixture.h"

namespace {

using Line = std::array<const char*, 3>;  // department, item code, description

void Fill(itemgrid::ItemGridModel& grid, const QList<Line>& lines)
{
    grid.Reset(QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    "), col::Count);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            grid.AddItem();
        for (int column : {col::Department, col::ItemCode, col::Description})
            grid.SetTextMatrix(i + 1, column, QLatin1String(lines[i][column - col::Department]));
    }
}

// Whole keys are compared: an item whose key only begins another's, or that the join of two neighbouring
// keys would spell, is a different item; one item under two descriptions is one item twice.
TEST(PostChargesRowRules, DuplicateItemsCompareWholeKeys)
{
    const struct {
        QList<Line> lines;
        bool duplicate;
    } cases[] = {
        {{{"LB", "001", "X"}, {"LB", "001", "XY"}}, true},
        {{{"LB", "001", "X"}, {"LB", "0011", "X"}}, false},
        {{{"LB", "001", "X"}, {"LB", "002", "X"}}, false},
        {{{"LB", "001", "X"}, {"LB", "001", "X"}}, true},
        {{{"LB", "001", "X"}, {"PH", "M1", "Y"}, {" LB", "001 ", "X "}}, true},
        {{{"LB", "001", "X"}, {"lb", "001", "X"}}, false},
        {{{"A", "B", "C"}, {"AB", "", "C"}}, false},
        {{{"LB", "", "X"}, {"L", "B", "X"}}, false},
        {{{"LB", "1", "X"}, {"L", "B1", "X"}}, false},
        {{{"", "", ""}, {"", " ", ""}}, false},
    };
    for (const auto& c : cases) {
        itemgrid::ItemGridModel grid;
        Fill(grid, c.lines);
        EXPECT_EQ(itemgrid::HasDuplicateItems(grid), c.duplicate) << grid.TextMatrix(2, col::ItemCode).toStdString();
    }
}

using RowRulesTest = PostChargesTest;

// At entry every other line counts, the last one too (a package's last line holds an item).
TEST_F(RowRulesTest, SameItemAtEntryIsFoundOnEveryOtherLine)
{
    Open();
    Fill(Grid().Grid(), {{"ER", "E001", ""}, {"PH", "M0001", ""}, {"ER", "E002", ""}});
    Grid().SetCurrentCell(1, col::ItemCode);
    EXPECT_TRUE(Grid().Check_Code("E002")) << "the last line";
    EXPECT_FALSE(Grid().Check_Code("E001")) << "the current line itself";
    EXPECT_FALSE(Grid().Check_Code("M0001")) << "another department";
    Grid().SetCurrentCell(3, col::ItemCode);
    EXPECT_TRUE(Grid().Check_Code(" E001 "));
}

// The line's own item code decides, whatever code is passed: an ER procedure whose section is "HS".
TEST_F(RowRulesTest, HeartStationProcedureByTheLinesOwnCode)
{
    InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "P1"}, {"OtherSectionID", "ER"}, {"SectionID", " HS "}});
    InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "P2"}, {"OtherSectionID", "OR"}, {"SectionID", "HS"}});
    charges::frmCharge& form = Open();
    Fill(Grid().Grid(), {{"ER", "P1", ""}, {"OR", "P2", ""}, {"ER", "E001", ""}, {"ER", "NONE", ""}});
    const bool expected[] = {true, false, false, false};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(form.IsProcedure(QStringLiteral("P1"), row), expected[row - 1]) << row;
}

}  // namespace
