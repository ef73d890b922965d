// The returns window's rules without the window: the display formats, the up-down's step, where a key
// takes the cursor, and the rules of its rows.
#include <gtest/gtest.h>

#include "medication/returns/ReturnRules.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"

using namespace medication::returns;

namespace {

TEST(ReturnRules, NumbersShowAsTheirPatternSays)
{
    struct Case {
        double value;
        const char* pattern;
        const char* shown;
    };
    const Case cases[] = {
        {0, "####.##", "."},          {12, "####.##", "12."},          {12.5, "####.##", "12.5"},
        {12.345, "####.##", "12.35"}, {0.5, "####.##", ".5"},          {12, "####.00", "12.00"},
        {0.5, "####.00", ".50"},      {25, "####.00", "25.00"},        {0, "###0.00", "0.00"},
        {1234.5, "###0.00", "1234.50"}, {123456.78, "####.##", "123456.78"}, {440, "##########.##", "440."},
        {47.5, "##########.##", "47.5"}, {1234567.5, "###,###,##0.00", "1,234,567.50"}, {0, "###,###,##0.00", "0.00"},
        {-12.5, "###0.00", "-12.50"},  {999.999, "###0.00", "1000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPattern(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.shown)) << c.value << " " << c.pattern;
}

TEST(ReturnRules, TheUpDownStepsFromTheBoxsNumberMadeWholeWithHalvesToEven)
{
    struct Case {
        const char* text;
        bool up;
        const char* after;
    };
    const Case cases[] = {
        {"0.6", false, "-0.4"}, {"0.5", false, "0.5"}, {"1.5", false, "0.5"}, {"3", false, "2"}, {"0", false, "0"}, {"", false, ""},
        {"2.5", true, "3"},     {"", true, "1"},       {"3.5", true, "5"},    {"7", true, "8"},  {"abc", true, "1"}, {"99999", true, "100000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemgrid::UpDownText(QString::fromLatin1(c.text), c.up), QString::fromLatin1(c.after)) << c.text << (c.up ? " up" : " down");
}

TEST(ReturnRules, KeysMoveTheCursorWithinTheEditableColumnsAndTheThirtyRows)
{
    struct Case {
        int key;
        Cell from;
        Cell to;
    };
    const Case cases[] = {
        {Qt::Key_End, {3, Code}, {3, QtyReturned}},     {Qt::Key_End, {3, QtyReturned}, {4, Code}},
        {Qt::Key_End, {3, Remarks}, {4, Code}},         {Qt::Key_End, {30, QtyReturned}, {30, Code}},
        {Qt::Key_End, {30, Code}, {30, QtyReturned}},   {Qt::Key_Home, {5, QtyReturned}, {5, Code}},
        {Qt::Key_Home, {5, Remarks}, {5, QtyReturned}}, {Qt::Key_Home, {5, Code}, {5, Code}},
        {Qt::Key_Up, {1, QtyReturned}, {1, QtyReturned}}, {Qt::Key_Up, {7, Remarks}, {6, Remarks}},
        {Qt::Key_Down, {30, Code}, {30, Code}},         {Qt::Key_Down, {7, QtyReturned}, {8, QtyReturned}},
    };
    for (const Case& c : cases) {
        const Cell to = MoveFrom(c.from, c.key);
        EXPECT_EQ(to, c.to) << c.key << " from " << c.from.row << "," << c.from.column << " went to " << to.row << "," << to.column;
    }
    // The moves never lead to the reason: it is reached only by clicking on it.
    for (int column : {Code, QtyReturned})
        EXPECT_NE(MoveFrom({2, column}, Qt::Key_End).column, Remarks);
}

TEST(ReturnRules, RowsAreEmptyCompleteOrFoundByTheirCells)
{
    itemgrid::ItemGridModel grid;
    grid.Reset(QStringLiteral("a|b|c|d|e|f|g|h|i|j|k|l"), ColumnCount);
    for (int line = 2; line <= 6; ++line)
        grid.AddItem();
    const auto fill = [&grid](int row, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column)
            grid.SetTextMatrix(row, column, cells[column]);
    };
    fill(1, {"C0001T", "10001", "PARACETAMOL", "10", "2", "100", "12.00"});
    fill(2, {"C0002T", "10001", "PARACETAMOL", "4", "3", "100", "0"});         // no amount: never complete
    fill(3, {"C0001T", "10002", "AMOXICILLIN", "2", "", "40", "."});           // picked, no quantity
    fill(4, {"C0003T", "", "", "", "", "", ""});                               // only its charge slip kept
    fill(5, {"", "10005", "MULTIVITAMINS", "3", "1", "5", "22.00"});           // no charge slip
    EXPECT_TRUE(CompleteRow(grid, 1));
    EXPECT_FALSE(CompleteRow(grid, 2));
    EXPECT_FALSE(CompleteRow(grid, 3));
    EXPECT_FALSE(CompleteRow(grid, 5));
    EXPECT_TRUE(IsEmptyRow(grid, 4)) << "the charge slip alone is not looked at";
    EXPECT_TRUE(IsEmptyRow(grid, 6));
    EXPECT_FALSE(IsEmptyRow(grid, 3));
    EXPECT_TRUE(HasQualifiedRows(grid));
    EXPECT_EQ(TotalAmount(grid), "34.00");
    EXPECT_EQ(FindItemRow(grid, "10001", "C0002T"), 2);
    EXPECT_EQ(FindItemRow(grid, " 10001 ", "C0001T "), 1);
    EXPECT_EQ(FindItemRow(grid, "10002", "C0002T"), 0);
    grid.SetTextMatrix(1, Amount, QString());
    EXPECT_FALSE(HasQualifiedRows(grid));
}

}  // namespace
