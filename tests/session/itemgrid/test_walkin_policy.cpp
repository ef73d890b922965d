// The walk-in assessment grid on a test window: which of the unit price and the amount each line opens by
// its own department, where each line ends, and when a line is complete.
#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "tests/session/itemgrid/ItemGridFixture.h"

namespace walkin_policy_test {

namespace w = itemgrid::walkin;
using itemgrid::CashAssessmentOptions;
using itemgrid::Entry;
using itemgrid::ItemEntryGrid;

// The look-ups reduced to a service at 100 and a doctor at 0; a typed price or amount is kept as typed.
itemgrid::WalkInWork TestWork()
{
    itemgrid::WalkInWork work;
    work.item = [](ItemEntryGrid& g) {
        const int row = g.Row();
        const bool doctor = g.Grid().TextMatrix(row, w::Department).trimmed() == QLatin1String("MD");
        const QStringList cells = {g.txtEntry->text(), doctor ? "REYES, ANA" : "SUTURING", "1", doctor ? "0" : "100",
                                   doctor ? "0" : "100"};
        for (int i = 0; i < cells.size(); ++i)
            g.Grid().SetTextMatrix(row, w::ItemCode + i, cells[i]);
        return Entry::MoveOn;
    };
    work.quantity = [](ItemEntryGrid& g) {
        g.Grid().SetTextMatrix(g.Row(), w::Quantity, g.txtEntry->text());
        return Entry::MoveOn;
    };
    work.unitPrice = [](ItemEntryGrid& g) {
        g.Grid().SetTextMatrix(g.Row(), w::UnitPrice, g.txtEntry->text());
        g.Grid().SetTextMatrix(g.Row(), w::Amount, g.txtEntry->text());
        return Entry::MoveOn;
    };
    work.amount = [](ItemEntryGrid& g) {
        g.Grid().SetTextMatrix(g.Row(), w::Amount, g.txtEntry->text());
        return Entry::MoveOn;
    };
    return work;
}

class WalkInPolicyTest : public ItemGridTest {
public:
    CashAssessmentOptions options{.IsShowAmount = true};
    void Open() { ItemGridTest::Open(itemgrid::WalkInAssessmentPolicy([this] { return options; }, TestWork()), {"ER", "MD"}); }
    std::pair<int, int> At() const { return {grid->Row(), grid->Col()}; }
};

// Each line opens its unit price or amount by its own department, never by the department entered last.
TEST_F(WalkInPolicyTest, PriceAndAmountOpenByTheLinesOwnDepartment)
{
    const struct {
        const char* what;
        bool show, edit;
        const char* dept;
        bool unitPriceOpen, amountOpen;
    } cases[] = {
        {"a service", true, false, "ER", false, false},
        {"a doctor's fee in the unit price", true, false, "MD", true, false},
        {"amounts editable: the amount", true, true, "ER", false, true},
        {"amounts editable, a doctor too", true, true, "MD", false, true},
        {"amounts hidden", false, true, "MD", false, false},
    };
    itemgrid::ItemGridModel lines;
    lines.Reset("<#|<D|<I|<N|<Q|<U|<A", w::Count);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        options = {.IsShowAmount = c.show, .isAllowEditAmount = c.edit};
        lines.SetTextMatrix(1, w::Department, QLatin1String(c.dept));
        EXPECT_EQ(!itemgrid::WalkInColumnSkipped(lines, 1, w::UnitPrice, options), c.unitPriceOpen);
        EXPECT_EQ(!itemgrid::WalkInColumnSkipped(lines, 1, w::Amount, options), c.amountOpen);
    }
}

// A service line ends on its quantity, a doctor's on his fee; with amounts editable every line ends on its
// amount. A doctor's line is complete from his look-up on, at a fee of 0. Lines are numbered " 1", " 2".
TEST_F(WalkInPolicyTest, WhereLinesEndAndWhenTheyAreComplete)
{
    Open();
    Enter("ER");
    Enter("E001");
    EXPECT_EQ(At(), std::make_pair(1, int(w::Quantity)));
    Enter("2");
    EXPECT_EQ(At(), std::make_pair(2, int(w::Department)));
    EXPECT_EQ(grid->Grid().TextMatrix(2, w::Number), " 2");

    Enter("MD");
    Enter("D001");
    EXPECT_TRUE(grid->CompleteRow(2));  // at a fee of 0
    EXPECT_EQ(grid->Grid().Rows(), 4);
    Enter("1");
    EXPECT_EQ(At(), std::make_pair(2, int(w::UnitPrice)));
    Enter("500");
    EXPECT_TRUE(grid->CompleteRow(2));
    EXPECT_EQ(At(), std::make_pair(3, int(w::Department)));

    options.isAllowEditAmount = true;
    Enter("ER");
    Enter("E002");
    Enter("1");
    EXPECT_EQ(At(), std::make_pair(3, int(w::Amount)));
    Enter("150");
    EXPECT_EQ(At(), std::make_pair(4, int(w::Department)));
}

}  // namespace walkin_policy_test
