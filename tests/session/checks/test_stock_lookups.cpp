// Stock on hand, formulary flags, the departments' locations, switch 89 and the credit-memo lines a user
// stages for a return's slip.
#include "platform/db/Connection.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/InventoryLookups.h"
#include "tests/session/checks/CheckFixture.h"
#include "session/checks/CheckValues.h"

using namespace modGlobals;

namespace {

using StockLookupTest = CheckTest;

// Part of a box or bottle on hand is kept, not rounded to a whole number.
TEST_F(StockLookupTest, StockOnHandKeepsItsFraction)
{
    for (const auto& [item, onHand] : {std::pair{"S0004", 2.5}, std::pair{"S0005", 3.5}, std::pair{"S0006", 40.0}})
        InsertRow(QStringLiteral("INVENTORY..tbInvent"), {{"LocationID", "21"}, {"ItemID", item}, {"OnHand", onHand}});
    InsertRow(QStringLiteral("INVENTORY..tbInvent"), {{"LocationID", "20"}, {"ItemID", "S0004"}, {"OnHand", 40}});
    InsertRow(QStringLiteral("INVENTORY..tbInvent"), {{"LocationID", "21"}, {"ItemID", "S0007"}, {"OnHand", QVariant()}});
    EXPECT_EQ(GetDrugOnHand("21", "S0004"), 2.5);
    EXPECT_EQ(GetDrugOnHand("21", "S0005"), 3.5);
    EXPECT_EQ(GetDrugOnHand("20", "S0004"), 40);
    EXPECT_EQ(GetDrugOnHand("20", "S0005"), 0);
    EXPECT_THROW(GetDrugOnHand("21", "S0007"), std::runtime_error);
}

TEST_F(StockLookupTest, FormularyFlagReadAsATruthValue)
{
    struct Case {
        const char* item;
        QVariant pnf;
        bool onFormulary;
        const char* error;  // nullptr: no error box
    };
    const Case cases[] = {
        {"M0001", "1", true, nullptr},     {"M0002", "0", false, nullptr},
        {"M0003", "True", true, nullptr},  {"M0004", "false", false, nullptr},
        {"M0005", "", false, "Type mismatch"}, {"M0006", QVariant(), false, "Invalid use of Null"},
        {"M0007", "Y", false, "Type mismatch"},
    };
    for (const Case& c : cases)
        InsertRow(QStringLiteral("INVENTORY..tbInvMaster"), {{"ItemID", c.item}, {"PNF", c.pnf}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const qsizetype before = Ui().Boxes().size();
        if (c.error)
            Ui().Answer(ui::Button::Ok);
        EXPECT_EQ(GetItemPNF(c.item), c.onFormulary);
        ASSERT_EQ(Ui().Boxes().size(), before + (c.error ? 1 : 0));
        if (c.error) {
            EXPECT_EQ(Ui().Boxes().last().text, QString::fromLatin1(c.error) + "\n\nPlease notify your IT department.");
        }
    }
    EXPECT_TRUE(IsPNFItem("M0001"));
    EXPECT_FALSE(IsPNFItem("M0003"));  // the server's list holds '1' only
}

TEST_F(StockLookupTest, DepartmentWithoutALocationLeavesTheLocationAsItWas)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "PH"}, {"LocationID", "20"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{"RevenueID", "LB"}, {"LocationID", QVariant()}});
    session::Checks().InventoryLocationID = QStringLiteral("21");
    EXPECT_FALSE(GetRevenueLocation("LB"));
    EXPECT_FALSE(GetRevenueLocation("XX"));
    EXPECT_EQ(session::Checks().InventoryLocationID, "21");
    EXPECT_TRUE(GetRevenueLocation("PH"));
    EXPECT_EQ(session::Checks().InventoryLocationID, "20");
}

TEST_F(StockLookupTest, Switch89IsOnForAnyNumberButZero)
{
    EXPECT_FALSE(IsInventorySwitch89On());
    InsertRow(QStringLiteral("INVENTORY..tbInvSwitch"), {{"IDKey", "89"}, {"KeyValue", QVariant()}});
    EXPECT_FALSE(IsInventorySwitch89On());
    Db().Execute(QStringLiteral("UPDATE INVENTORY..tbInvSwitch SET KeyValue = 2 WHERE IDKey = '89'"));
    EXPECT_TRUE(IsInventorySwitch89On());
}

TEST_F(StockLookupTest, ChiefComplaintOfBlanksAsksNothing)
{
    Db().Execute(QStringLiteral("DROP TABLE BUILD_FILE..tbCoChiefComplaint"));
    EXPECT_EQ(GetChiefComplaintText("   "), "");
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    // Asked, the failing existence check stays silent.
    EXPECT_FALSE(ChiefComplaintExists("CC01"));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(StockLookupTest, CreditMemoLinesStagedPerUserAndMemo)
{
    const QString description = QString(120, u'X').replace(0, 10, QStringLiteral("CEFTRIAXON"));
    PharmacyAppendCreditMemo("ERTEST", "CM00013", description, 1.5, 440.123456, "C1003T", 2, "2600006B");
    PharmacyAppendCreditMemo("ERTEST", "CM00013", "OMEPRAZOLE", 1, 520, "C1003T", 0, "2600006B");
    PharmacyAppendCreditMemo("ERTEST", "CM00014", "SALBUTAMOL", 1, 40, "C1004T", 0, "2600006B");
    PharmacyAppendCreditMemo("NURSE2", "CM00013", "SALBUTAMOL", 1, 40, "C1004T", 0, "2600006B");

    db::Recordset first = Db().Open(QStringLiteral(
        "SELECT Description, Quantity, Amount, ChargeSlip, QtyIssued FROM INVENTORY..tbPharmaCMPrint WHERE UserID = 'ERTEST' "
        "AND RefNum = 'CM00013' AND ChargeSlip = 'C1003T' AND QtyIssued = 2"));
    ASSERT_FALSE(first.Eof());
    EXPECT_EQ(first.Text("Description"), description.left(90));
    EXPECT_EQ(first.Number("Quantity"), 1.5);
    EXPECT_EQ(first.Number("Amount"), 440.1235);

    PharmacyEraseCreditMemo("ERTEST", "2600006B", "CM00013");
    db::Recordset left = Db().Open(QStringLiteral("SELECT UserID, RefNum FROM INVENTORY..tbPharmaCMPrint ORDER BY UserID"));
    QStringList lines;
    for (; !left.Eof(); left.MoveNext())
        lines.append(left.Text(0) + "/" + left.Text(1));
    EXPECT_EQ(lines, (QStringList{"ERTEST/CM00014", "NURSE2/CM00013"}));
}

TEST_F(StockLookupTest, ReferenceNumbersInAnyOfTheThreeTables)
{
    InsertRow(QStringLiteral("BILLING..tbBillDailyBill"), {{"RefNum", "C0991T"}, {"ItemID", "X001"}});
    InsertRow(QStringLiteral("BILLING..tbBillOPDailyOut"), {{"RefNum", "C1001T"}, {"ItemID", "L001"}});
    InsertRow(QStringLiteral("INVENTORY..tbInvStockcard"), {{"RefNum", "C1003T"}, {"ItemId", "M0004"}});
    for (const char* number : {"C0991T", " C1001T", "C1003T "})
        EXPECT_TRUE(RefNumExists(number)) << number;
    EXPECT_FALSE(RefNumExists("C1002T"));
    EXPECT_TRUE(RefNumItemExists("C0991T", "X001"));
    EXPECT_TRUE(RefNumItemExists("C1003T", "M0004"));
    EXPECT_FALSE(RefNumItemExists("C1003T", "L001"));
}

}  // namespace
