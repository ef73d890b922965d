// ER packages on a charge slip: which packages "Accept " refuses, how the items become package lines
// and left-out items, the package window's marks and stock test, and the shading and record of package
// lines in Post Charges.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "charges/rules/PackageRules.h"
#include "charges/dialogs/frmListPackage.h"
#include "platform/db/Connection.h"
#include "session/settings/HospitalSettings.h"
#include "tests/charges/PostChargesFixture.h"

namespace {

using charges::PackageItem;

void Fill(itemgrid::ItemGridModel& grid, const QList<QStringList>& lines)
{
    grid.Reset(QString(), col::Count);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            grid.AddItem();
        // Each line: department, item, package.
        grid.SetTextMatrix(i + 1, col::Department, lines[i].value(0));
        grid.SetTextMatrix(i + 1, col::ItemCode, lines[i].value(1));
        grid.SetTextMatrix(i + 1, col::PackageId, lines[i].value(2));
    }
}

PackageItem PkgItem(const char* mark, const char* code, const char* qty = "1", const char* amount = "100")
{
    return {QLatin1String(mark), QLatin1String(code), QStringLiteral("CS"), QStringLiteral("ITEM ") + QLatin1String(code),
            QLatin1String(qty), QLatin1String(amount), QStringLiteral("21"), QStringLiteral("OD")};
}

TEST(PackageRulesTest, AcceptChecksInTheirOrder)
{
    const QString mix = QStringLiteral("Please don't mix non-package and package items.");
    const QString twice = QStringLiteral("Package was previously added to the list of charges.");
    const QString two = QStringLiteral("Please don't mix two or more packages in a single chargeslip.");
    const QString none = QStringLiteral("Please select package items.");
    const struct {
        const char* what;
        bool dontMix;
        QList<QStringList> grid;
        QList<PackageItem> items;
        QString refusal;
        ui::Icon icon;
    } cases[] = {
        {"empty slip", true, {{}}, {PkgItem("1", "A")}, {}, ui::Icon::None},
        {"every item left out, before any other check", true, {{"ER", "E1", ""}}, {PkgItem("2", "A"), PkgItem("2", "B")}, none,
         ui::Icon::Critical},
        {"ordinary first line, no mixing", true, {{"ER", "E1", ""}}, {PkgItem("1", "A")}, mix, ui::Icon::Information},
        {"ordinary first line, mixing allowed", false, {{"ER", "E1", ""}}, {PkgItem("1", "A")}, {}, ui::Icon::None},
        {"the same package again, blanks around it", false, {{"ER", "E1", ""}, {"CS", "A", " P1 "}}, {PkgItem("1", "A")}, twice,
         ui::Icon::Information},
        {"another package first, no mixing", true, {{"CS", "X", "P2"}}, {PkgItem("1", "A")}, two, ui::Icon::Information},
        {"another package first, mixing allowed", false, {{"CS", "X", "P2"}}, {PkgItem("1", "A")}, {}, ui::Icon::None},
    };
    for (const auto& c : cases) {
        charges::PackageSwitches sw;
        sw.DontMixPackages = c.dontMix;
        itemgrid::ItemGridModel grid;
        Fill(grid, c.grid);
        const charges::PackageRefusal refusal = charges::PackageAcceptRefusal(sw, c.items, grid, QStringLiteral("P1"));
        EXPECT_EQ(refusal.text, c.refusal) << c.what;
        EXPECT_EQ(refusal.icon, c.icon) << c.what;
    }
}

TEST(PackageRulesTest, ItemsCanBeLeftOutOnlyWithBothSwitchesOff)
{
    for (const bool allow : {false, true})
        for (const bool noExclude : {false, true}) {
            charges::PackageSwitches sw;
            sw.AllowExcludePackageItems = allow;
            sw.NoPackageItemExclude = noExclude;
            EXPECT_EQ(charges::ItemsCanBeLeftOut(sw), !allow && !noExclude) << allow << noExclude;
        }
}

// The taken items become package lines (the first fills an empty line 1, the others follow the last line,
// an empty one included); the left-out ones go to the package-items grid; an item of quantity 0 to neither.
TEST(PackageRulesTest, TakenItemsBecomeLinesAndLeftOutOnesAreKept)
{
    const QList<PackageItem> items = {PkgItem("1", "A", "4", "150"), PkgItem("2", "B", "2", "50"), PkgItem("1", "Z", "0", "80"),
                                      PkgItem("1", "C", "3", "100")};
    itemgrid::ItemGridModel empty;
    Fill(empty, {{}});
    QTableWidget kept(0, 8);
    charges::CopyPackageItems(items, QStringLiteral(" P1 "), empty, &kept);
    ASSERT_EQ(empty.Rows(), 3);
    EXPECT_EQ(empty.TextMatrix(1, col::ItemCode), "A");
    EXPECT_EQ(empty.TextMatrix(1, col::Number), "1");
    EXPECT_EQ(empty.TextMatrix(1, col::UnitPrice), "37.5");
    EXPECT_EQ(empty.TextMatrix(1, col::BasePrice), "37.5");
    EXPECT_EQ(empty.TextMatrix(1, col::Amount), "150");
    EXPECT_EQ(empty.TextMatrix(1, col::Location), "21");
    EXPECT_EQ(empty.TextMatrix(1, col::PackageId), "P1");
    EXPECT_EQ(empty.TextMatrix(1, col::DosageId), "OD");
    EXPECT_EQ(empty.TextMatrix(2, col::ItemCode), "C");
    EXPECT_EQ(empty.TextMatrix(2, col::Number), "2");
    EXPECT_EQ(empty.TextMatrix(2, col::UnitPrice), "33.3333333333333");
    ASSERT_EQ(kept.rowCount(), 1);
    QStringList left;
    for (int column = 0; column < 8; ++column)
        left << kept.item(0, column)->text();
    EXPECT_EQ(left, QStringList({"P1", "CS", "B", "ITEM B", "2", "25", "50", "21"}));

    itemgrid::ItemGridModel typed;
    Fill(typed, {{"ER", "E1", ""}, {"", "", ""}});
    charges::CopyPackageItems(items, QStringLiteral("P1"), typed, nullptr);
    ASSERT_EQ(typed.Rows(), 5);
    EXPECT_EQ(typed.TextMatrix(2, col::ItemCode), "");
    EXPECT_EQ(typed.TextMatrix(3, col::ItemCode), "A");
    EXPECT_EQ(typed.TextMatrix(4, col::ItemCode), "C");
}

class PackageWindowTest : public PostChargesTest {
protected:
    void SetUp() override
    {
        PostChargesTest::SetUp();
        // The wound care package holds a cannula more than the 3 in stock.
        InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "IPK01"}, {"Description", "IV THERAPY STARTER PACKAGE"}});
        InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "IPK02"}, {"Description", "WOUND CARE PACKAGE"}});
        InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "IPK03"}, {"Description", "EMPTY PACKAGE"}});
        InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "IPK04"}, {"Description", "MISKEPT PACKAGE"}});
        const struct {
            const char *package, *dept, *item, *name;
            double quantity, amount;
        } items[] = {{"IPK01", "PH", "M0001", "PARACETAMOL", 4, 22},     {"IPK01", "ER", "E002", "WOUND DRESSING", 1, 300},
                     {"IPK02", "CS", "S0001", "IV CANNULA", 4, 380},      {"IPK02", "PH", "M0001", "PARACETAMOL", 2, 11},
                     {"IPK04", "ER", "E001", "SUTURING, SIMPLE", 0, 800},  {"IPK04", "ER", "E002", "WOUND DRESSING", 1, 300}};
        for (const auto& i : items)
            InsertRow("INVENTORY..tbInvPackageItems", {{"PackageID", i.package}, {"RevenueID", i.dept}, {"ItemID", i.item},
                                                       {"Description", i.name}, {"Quantity", i.quantity}, {"Amount", i.amount}});
        Open();
    }
    // Opens the package window from Post Charges and runs the step in it.
    void InPackageWindow(std::function<void(charges::frmListPackage&)> step)
    {
        Ui().OnModal("frmListPackage", [step](QDialog& dialog) { step(static_cast<charges::frmListPackage&>(dialog)); });
        Form().Command1_Click(1);
    }
    static QString Mark(const charges::frmListPackage& form, int row) { return form.mshflexPackageItems->item(row, 8)->text(); }
    static bool HasPicture(const charges::frmListPackage& form, int row)
    {
        return !form.mshflexPackageItems->item(row, 1)->data(Qt::DecorationRole).isNull();
    }
    static int Row(const charges::frmListPackage& form, const QString& code)
    {
        for (int row = 0; row < form.mshflexPackage->rowCount(); ++row)
            if (form.mshflexPackage->item(row, 1)->text() == code)
                return row;
        return -1;
    }
};

TEST_F(PackageWindowTest, AnItemShortOfStockIsLeftOutAndNamed)
{
    session::SiteSettings().AllowZeroOnHand = true;
    SetSwitch("ERDontAllowINCPackage", "1");
    const QString noStock = QStringLiteral("There is no stock left for IV CANNULA. The item will not be included in the request.");
    InPackageWindow([&](charges::frmListPackage& form) {
        EXPECT_FALSE(form.cmdOption[1]->isEnabled());
        EXPECT_EQ(form.mshflexPackage->rowCount(), 4);
        Ui().Answer(ui::Button::Ok);
        form.mshflexPackage_Click(Row(form, "IPK02"));
        EXPECT_EQ(Ui().Boxes().last().text, noStock);
        EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
        EXPECT_EQ(Mark(form, 0), "2");
        EXPECT_EQ(Mark(form, 1), "1");
        EXPECT_TRUE(HasPicture(form, 0));
        EXPECT_EQ(form.lblInfo[1]->text(), "WOUND CARE PACKAGE");
        EXPECT_EQ(form.lblInfo[2]->text(), "Gross: 391");
        EXPECT_FALSE(form.cmdOption[1]->isEnabled());  // short of stock with the switch on
        // Clicking the short item tells again and keeps it left out.
        Ui().Answer(ui::Button::Ok);
        form.mshflexPackageItems_Click(0);
        EXPECT_EQ(Ui().Boxes().last().text, noStock);
        EXPECT_EQ(Mark(form, 0), "2");
        // A package without items cannot be accepted, whatever the stock switch says.
        form.mshflexPackage_Click(Row(form, "IPK03"));
        EXPECT_FALSE(form.cmdOption[1]->isEnabled());
        EXPECT_FALSE(form.mshflexPackageItems->isEnabled());
        form.cmdOption_Click(0);
    });
    EXPECT_EQ(Line(1), "|||||");
}

// An item the package keeps with quantity 0 has no unit price: it is named as the catalogue's error at
// listing and never becomes a line.
TEST_F(PackageWindowTest, AnItemOfQuantityZeroIsNamedAndNotCopied)
{
    InPackageWindow([&](charges::frmListPackage& form) {
        Ui().Answer(ui::Button::Ok);
        form.mshflexPackage_Click(Row(form, "IPK04"));
        EXPECT_EQ(Ui().Boxes().last().text, charges::ZeroQuantityMessage("SUTURING, SIMPLE"));
        form.cmdOption_Click(1);
    });
    EXPECT_EQ(Line(1), "ER|E002|WOUND DRESSING|1|300|300");
    EXPECT_EQ(Grid().Grid().Rows(), 2);
}

TEST_F(PackageWindowTest, ItemsAreLeftOutOnlyWhereTheSwitchesAllow)
{
    for (const char* forbidding : {"", "NurseAllowExcludePackageItems", "NoPackageItemExclude"}) {
        SCOPED_TRACE(forbidding);
        SetSwitch("NurseAllowExcludePackageItems", "0");
        SetSwitch("NoPackageItemExclude", "0");
        if (*forbidding)
            SetSwitch(QLatin1String(forbidding), "1");
        InPackageWindow([&](charges::frmListPackage& form) {
            form.mshflexPackage_Click(Row(form, "IPK01"));
            EXPECT_EQ(form.mshflexPackageItems->isColumnHidden(1), *forbidding != 0);
            form.mshflexPackageItems_Click(1);
            EXPECT_EQ(Mark(form, 1), *forbidding ? "1" : "2");
            form.cmdOption_Click(0);
        });
    }
}

// Accepted items become shaded package lines; the left-out ones are kept for the save, which records them
// with its slip number; the same package is not taken twice.
TEST_F(PackageWindowTest, AcceptedPackageIsShadedAndItsLeftOutItemsAreRecorded)
{
    SetSwitch("HidePackageItemPrice", "1");
    Item(1, "ER", "E001");
    InPackageWindow([&](charges::frmListPackage& form) {
        form.mshflexPackage_Click(Row(form, "IPK01"));
        EXPECT_TRUE(form.mshflexPackageItems->isColumnHidden(6));  // no "Amt"
        for (int row : {0, 0, 1})
            form.mshflexPackageItems_Click(row);  // the paracetamol out and back in, the dressing out
        EXPECT_EQ(form.mshflexPackageItems->item(1, 4)->foreground().color(), QColor(0xFF, 0, 0));
        form.cmdOption_Click(1);
    });
    int packageRow = -1;
    for (int row = 1; row < Grid().Grid().Rows(); ++row)
        if (Grid().Grid().TextMatrix(row, col::PackageId) == "IPK01")
            packageRow = row;
    ASSERT_GT(packageRow, 0);
    EXPECT_EQ(Line(packageRow), "PH|M0001|PARACETAMOL|4|5.5|22");
    const QColor shade(0xFF, 0xC0, 0xC0);
    EXPECT_EQ(Grid().Grid().CellBackColor(packageRow, col::Department), shade);
    EXPECT_EQ(Grid().Grid().CellForeColor(packageRow, col::UnitPrice), shade);
    EXPECT_EQ(Grid().Grid().CellForeColor(packageRow, col::Amount), shade);
    EXPECT_FALSE(Grid().Grid().CellBackColor(1, col::Department).isValid());
    EXPECT_TRUE(Form().GridHasPackageItems());
    EXPECT_TRUE(Form().IsPackageRow(packageRow));
    EXPECT_FALSE(Form().IsPackageRow(1));

    InPackageWindow([&](charges::frmListPackage& form) {
        form.mshflexPackage_Click(Row(form, "IPK01"));
        Ui().Answer(ui::Button::Ok);
        form.cmdOption_Click(1);
        EXPECT_EQ(Ui().Boxes().last().text, "Package was previously added to the list of charges.");
        form.cmdOption_Click(0);
    });

    Form().SaveUnusedPackageItems(Db(), QStringLiteral("C2001T"), QStringLiteral("NURSE01"));
    const db::Recordset unused = Db().Open("SELECT IDNum, LocationID, RevenueID, ItemID, Quantity, UnitPrice, Amount, UserID, ChargeSlip "
                                           "FROM STATION..tbERPackageItemsUnused");
    ASSERT_FALSE(unused.Eof());
    QStringList values;
    for (int column = 0; column < 9; ++column)
        values << unused.Text(column);
    EXPECT_EQ(values, QStringList({idNum, "", "ER", "E002", "1", "300", "300", "NURSE01", "C2001T"}));
}

}  // namespace
