// The Post Charges grid on a test window: its columns, which lines open the unit price and where they
// end, when a line is complete, and the package lines that cannot be edited.
#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/core/ProgramState.h"
#include "tests/session/itemgrid/ItemGridFixture.h"
#include "session/settings/HospitalSettings.h"

using namespace itemgrid::postcharges;
using itemgrid::Entry;
using itemgrid::ItemEntryGrid;
using itemgrid::PostChargesOptions;

namespace {

// The window's look-ups, reduced to a catalogue of three items: code -> description, unit price, fixed rate.
itemgrid::PostChargesWork TestWork()
{
    itemgrid::PostChargesWork work;
    work.item = [](ItemEntryGrid& g) {
        struct Item { const char* description; const char* price; const char* fixedRate; };
        static const QHash<QString, Item> catalogue = {
            {"1001", {"SUTURING", "250", "Y"}}, {"1002", {"DRESSING", "80", "N"}}, {"D01", {"REYES, ANA", "500", "Y"}}};
        const QString code = g.txtEntry->text().trimmed();
        if (!catalogue.contains(code))
            return Entry::Stop;
        const Item item = catalogue.value(code);
        const int row = g.Row();
        const QStringList cells = {code, item.description, "1", item.price, item.price};
        for (int i = 0; i < cells.size(); ++i)
            g.Grid().SetTextMatrix(row, ItemCode + i, cells[i]);
        g.Grid().SetTextMatrix(row, BasePrice, item.price);
        g.Grid().SetTextMatrix(row, FixedRate, item.fixedRate);
        return Entry::MoveOn;
    };
    const auto amount = [](ItemEntryGrid& g, int typedColumn) {
        const int row = g.Row();
        g.Grid().SetTextMatrix(row, typedColumn, g.txtEntry->text());
        const double value = g.Grid().TextMatrix(row, Quantity).toDouble() * g.Grid().TextMatrix(row, UnitPrice).toDouble();
        g.Grid().SetTextMatrix(row, Amount, QString::number(value));
        return Entry::MoveOn;
    };
    work.quantity = [amount](ItemEntryGrid& g) { return amount(g, Quantity); };
    work.unitPrice = [amount](ItemEntryGrid& g) { return amount(g, UnitPrice); };
    return work;
}

class PostChargesTest : public ItemGridTest {
protected:
    void Open(const PostChargesOptions& options)
    {
        ItemGridTest::Open(itemgrid::PostChargesPolicy(options, TestWork()), {"ER", "MD", "CS"});
    }
    void TypeItem(const QString& department, const QString& code)
    {
        Enter(department);
        Enter(code);
    }
};

TEST_F(PostChargesTest, ColumnTable)
{
    // The widths before the window lays them out; columns 0 to 2 follow the description's heading.
    const QStringList headings = {"# ", "Dept.Code", "Item Code", " Item   Description    ", "Quantity ", "Unit Price", "Amount ",
                                  "", "", "", "", "", "", "", "", "", "", "Dosage ID", ""};
    const QList<int> maxLength = {0, 3, 8, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const QList<int> numeric = {Quantity, UnitPrice};
    struct Case {
        const char* what;
        PostChargesOptions options;
        QList<int> twips;
    } cases[] = {
        {"amounts shown", {.IsShowAmount = true}, {850, 1400, 1400, 4000, 1000, 1000, 1000, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"amounts hidden", {}, {850, 1400, 1400, 4000, 1000, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"dosage shown", {.IsShowAmount = true, .ShowDosagePostMedicines = true},
         {850, 1400, 1400, 3000, 1000, 1000, 1000, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const itemgrid::Policy policy = itemgrid::PostChargesPolicy(c.options, {});
        ASSERT_EQ(policy.columnCount, Count);
        itemgrid::ItemGridModel grid;
        grid.Reset(policy.formatString, policy.columnCount);
        QStringList shown;
        for (int column = 0; column < Count; ++column)
            shown << grid.TextMatrix(0, column);
        EXPECT_EQ(shown, headings);
        QList<int> twips;
        for (int column = 0; column < Count; ++column) {
            const itemgrid::ColumnRule& rule = policy.Rule(column);
            twips << rule.twips;
            EXPECT_EQ(rule.maxLength, maxLength[column]) << column;
            EXPECT_EQ(rule.numeric, numeric.contains(column)) << column;
        }
        policy.adjustWidths(twips, {[](int column) { return column == Description ? 2400 : 999; }, 15000});
        EXPECT_EQ(twips, c.twips);
    }

    // The window's first look: one line numbered 1, the edit box on its department, hidden columns hidden.
    Open({.IsShowAmount = true});
    EXPECT_EQ(grid->Grid().Rows(), 2);
    EXPECT_EQ(grid->Grid().Cols(), 19);
    EXPECT_EQ(grid->Grid().TextMatrix(1, Number), "1");
    EXPECT_EQ(CurrentCell(), std::make_pair(1, int(Department)));
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Box().maxLength(), 3);
    EXPECT_EQ(grid->lblMessage->text(), "Enter Department Code.");
    for (int column = 0; column < Count; ++column)
        EXPECT_EQ(grid->mshflexEntry->isColumnHidden(column), column >= Location) << column;
}

TEST_F(PostChargesTest, UnitPriceOpensOnDoctorsFeesAndLinesWithoutAFixedRate)
{
    using Cell = std::pair<int, int>;
    const Cell nextLine = {2, Department};
    const Cell unitPrice = {1, UnitPrice};
    struct Case {
        const char* what;
        PostChargesOptions options;
        const char* department;
        const char* code;
        Cell afterQuantity;
    } cases[] = {
        {"a fixed-rate service ends at its quantity", {.IsShowAmount = true}, "ER", "1001", nextLine},
        {"a doctor's fee goes on to its unit price", {.IsShowAmount = true}, "MD", "D01", unitPrice},
        {"a service without a fixed rate too", {.IsShowAmount = true}, "ER", "1002", unitPrice},
        {"every line when amounts may be edited", {.IsShowAmount = true, .isAllowEditAmount = true}, "ER", "1001", unitPrice},
        {"amounts hidden: a doctor's fee ends at its quantity", {}, "MD", "D01", nextLine},
        {"amounts hidden: a line without a fixed rate too", {}, "ER", "1002", nextLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.options);
        Enter(c.department);
        EXPECT_EQ(grid->lblMessage->text(), "Enter the Service Code or First letters of Service Name then Press the <Enter> Key");
        Enter(c.code);
        EXPECT_EQ(CurrentCell(), std::make_pair(1, int(Quantity)));
        EXPECT_EQ(grid->lblMessage->text(), "Enter quantity to charge.");
        Enter("2");
        EXPECT_EQ(CurrentCell(), c.afterQuantity);
        if (c.afterQuantity != unitPrice)
            continue;
        EXPECT_EQ(grid->lblMessage->text(), "Enter unit price.");
        Enter("300");
        EXPECT_EQ(CurrentCell(), nextLine);
        EXPECT_EQ(grid->Grid().TextMatrix(1, Amount), "600");
    }
}

TEST_F(PostChargesTest, UpAndDownLeaveTheUnitPriceOnlyForAnotherDoctorsFee)
{
    Open({.IsShowAmount = true});
    for (const auto& [department, code] : {std::pair{"MD", "D01"}, {"MD", "D01"}, {"ER", "1001"}}) {
        TypeItem(department, code);
        Key(Qt::Key_Return);
        if (QString(department) == "MD")
            Key(Qt::Key_Return);
    }
    ASSERT_EQ(Lines({Department}), (QStringList{"MD", "MD", "ER", ""}));
    Click(1, UnitPrice);
    ASSERT_TRUE(BoxShown());
    Key(Qt::Key_Down);
    EXPECT_EQ(CurrentCell(), std::make_pair(2, int(UnitPrice)));
    Key(Qt::Key_Down);  // line 3 is a service of fixed rate
    EXPECT_EQ(CurrentCell(), std::make_pair(2, int(UnitPrice)));
    Key(Qt::Key_Up);
    EXPECT_EQ(CurrentCell(), std::make_pair(1, int(UnitPrice)));
    // The service's own unit price takes no edit box; its quantity does.
    Click(3, UnitPrice);
    EXPECT_FALSE(BoxShown());
    Click(3, Quantity);
    EXPECT_TRUE(BoxShown());
    Key(Qt::Key_Down);  // the blank last line has no item yet
    EXPECT_EQ(CurrentCell(), std::make_pair(3, int(Quantity)));
}

TEST_F(PostChargesTest, OptionsAreTheSiteSettingsAndSwitchesOfTheirNames)
{
    using Flag = bool PostChargesOptions::*;
    const Flag flags[] = {&PostChargesOptions::IsShowAmount, &PostChargesOptions::isAllowEditAmount,
                          &PostChargesOptions::ShowDosagePostMedicines, &PostChargesOptions::AllowZeroAmountORProcedure,
                          &PostChargesOptions::NoPackageItemExclude, &PostChargesOptions::DontMixPackages};
    const std::function<void()> turnOn[] = {
        [] { session::SiteSettings().IsShowAmount = true; },
        [] { session::SiteSettings().isAllowEditAmount = true; },
        [this] { SetSwitch("ERShowDosagePostMedicines", "1"); },
        [this] { SetSwitch("ERAllowZeroAmounORProcedure", "1"); },
        [this] { SetSwitch("NoPackageItemExclude", "1"); },
        [this] { SetSwitch("DontMixPackages", "1"); },
    };
    // Each setting turns on its own option and no other.
    for (int on = -1; on < int(std::size(flags)); ++on) {
        SCOPED_TRACE(on);
        if (on >= 0)
            turnOn[on]();
        const PostChargesOptions options = itemgrid::CurrentPostChargesOptions();
        for (int i = 0; i < int(std::size(flags)); ++i)
            EXPECT_EQ(options.*flags[i], i <= on) << i;
    }
}

TEST_F(PostChargesTest, CompleteLine)
{
    struct Case {
        const char* what;
        QStringList cells;  // department, code, description, quantity, unit price, amount
        bool zeroAllowed;
        bool complete;
    } cases[] = {
        {"priced line", {"ER", "1001", "SUTURING", "1", "250", "250"}, false, true},
        {"quantity 0 is the quantity column's business", {"ER", "1001", "SUTURING", "0", "250", "250"}, false, true},
        {"no description needed", {"ER", "1001", "", "1", "250", "250"}, false, true},
        {"no department", {"", "1001", "SUTURING", "1", "250", "250"}, false, false},
        {"no quantity", {"ER", "1001", "SUTURING", "", "250", "250"}, false, false},
        {"price 0", {"ER", "1001", "SUTURING", "1", "0", "0"}, false, false},
        {"price 0 allowed", {"ER", "1001", "SUTURING", "1", "0", "0"}, true, true},
        {"no price at all, zero allowed", {"ER", "1001", "SUTURING", "1", "", ""}, true, true},
        {"a price that is no number", {"ER", "1001", "SUTURING", "1", "abc", "abc"}, false, false},
        {"a negative amount never", {"ER", "1001", "SUTURING", "1", "-5", "-5"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const itemgrid::Policy policy = itemgrid::PostChargesPolicy({.AllowZeroAmountORProcedure = c.zeroAllowed}, {});
        itemgrid::ItemGridModel lines;
        lines.Reset(policy.formatString, policy.columnCount);
        for (int i = 0; i < c.cells.size(); ++i)
            lines.SetTextMatrix(1, Department + i, c.cells[i]);
        EXPECT_EQ(policy.completeRow(lines, 1), c.complete);
    }
}

TEST_F(PostChargesTest, PackageLinesAreClosedByTheSwitches)
{
    struct Case {
        const char* what;
        PostChargesOptions options;
        const char* firstPackage;
        const char* secondPackage;
        bool firstOpen;
        bool secondOpen;
    } cases[] = {
        {"no switch", {}, "PKG1", "PKG1", true, true},
        {"package lines excluded from editing", {.NoPackageItemExclude = true}, "", "PKG1", true, false},
        {"a package heading the grid closes every line", {.DontMixPackages = true}, "PKG1", "", false, false},
        {"a package further down closes nothing", {.DontMixPackages = true}, "", "PKG1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.options);
        Fill({{"CS", "1001", "SUTURING", "1", "250", "250"}, {"CS", "1002", "DRESSING", "1", "80", "80"}, {}});
        grid->Grid().SetTextMatrix(1, PackageId, c.firstPackage);
        grid->Grid().SetTextMatrix(2, PackageId, c.secondPackage);
        Click(1, Quantity);
        EXPECT_EQ(BoxShown(), c.firstOpen);
        Click(2, Quantity);
        EXPECT_EQ(BoxShown(), c.secondOpen);
    }
}

}  // namespace
