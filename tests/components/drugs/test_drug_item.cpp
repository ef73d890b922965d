// The drug component and the item lists as the charge, request and return windows call them.
#include <QTableWidget>

#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/components/FamilyComponentsFixture.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

class DrugItemTest : public FamilyComponentsTest {
protected:
    void SetUp() override
    {
        FamilyComponentsTest::SetUp();
        InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "20"}, {"Location", "PHARMACY"}, {"InventoryType", "P"}});
        InsertRow("INVENTORY..tbInvLocation", {{"LocationID", "21"}, {"Location", "CENTRAL SUPPLY"}, {"InventoryType", "C"}});
        InsertRow("INVENTORY..tbInvClassification", {{"ClassificationCode", "AB"}, {"Classification", "ANTIBIOTICS"}});
        InsertRow("INVENTORY..tbInvGeneric", {{"GenericID", "G01"}, {"GenericName", "AMOXICILLIN"}, {"ClassificationCode", "AB"}});
        InsertRow("INVENTORY..tbInvGeneric", {{"GenericID", "G02"}, {"GenericName", "PARACETAMOL"}});
        AddItem("MED001", "AMOXIL", "500 MG CAPSULE", "G01", "20", 120, 12.5, 15);
        AddItem("MED002", "BIOGESIC", "500 MG TABLET", "G02", "20", 300, 4, 5);
        AddItem("MED003", "OLDCILLIN", "250 MG CAPSULE", "G01", "20", 10, 3, 3, 1);
        AddItem("CS001", "IV CANNULA", "GAUGE 18", "", "21", 50, 45, 60);
        connection_ = CurrentUser().ConnectionString();
    }

    void AddItem(const QString& code, const QString& name, const QString& description, const QString& generic,
                 const QString& location, double onHand, double priceIn, double priceOut, int status = 0)
    {
        InsertRow("INVENTORY..tbInvMaster", {{"ItemID", code}, {"ItemName", name}, {"Description", description},
                                             {"GenericID", generic}, {"Status", status}});
        InsertRow("INVENTORY..tbInvent", {{"LocationID", location}, {"ItemID", code}, {"OnHand", onHand},
                                          {"SellingPriceIn", priceIn}, {"SellingPriceOut", priceOut}});
    }

    DrugCatalog::DrugRecord& Drug() { return Components().DrugItem->Drug; }

    // The values a charge posts, by position: an omitted value is an invalid QVariant.
    static QVariantList Charge(const QString& idNum, const QString& item, const QString& slip, double quantity, double amount,
                               const QString& location, const QString& kind = {})
    {
        QVariantList values(26);
        values[0] = "100002";
        values[1] = idNum;
        values[2] = item;
        values[3] = "12/14/2026 09:31:05 AM";
        values[4] = slip;
        values[5] = quantity;
        values[6] = qint16(0);
        values[7] = amount;
        values[8] = "ERTEST";
        values[9] = "TID";
        values[10] = "";
        values[11] = location;
        values[12] = "";
        values[13] = "ER/OPD";
        values[14] = qint16(1);
        values[15] = location == "21" ? "CS" : "PH";
        values[16] = values[15];
        if (!kind.isEmpty())
            values[18] = kind;
        values[21] = "O";
        values[25] = qint16(0);
        return values;
    }

    QString connection_;
};

TEST_F(DrugItemTest, SearchDrugFindsTheItemAtALocationWithItsStockPricesAndGeneric)
{
    auto& drug = Drug();
    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("med001"), QStringLiteral("20")));
    EXPECT_EQ(drug.DrugCode, "MED001");
    EXPECT_EQ(drug.DrugName, "AMOXIL");
    EXPECT_EQ(drug.Description, "500 MG CAPSULE");
    EXPECT_EQ(drug.GenericName, "AMOXICILLIN");
    EXPECT_EQ(drug.Classification.Classification, "ANTIBIOTICS");
    EXPECT_FALSE(drug.Status);
    EXPECT_DOUBLE_EQ(drug.Invent.StockOnHand, 120);
    EXPECT_DOUBLE_EQ(drug.Invent.SellingPriceIn, 12.5);
    EXPECT_DOUBLE_EQ(drug.Invent.SellingPriceOut, 15);

    // The visit's number (room-class prices) and no location (the pharmacy) find it too.
    EXPECT_TRUE(drug.SearchDrug(QStringLiteral("MED002"), QStringLiteral("20"), QStringLiteral("2600005B")));
    EXPECT_TRUE(drug.SearchDrug(QStringLiteral("MED002")));
    EXPECT_DOUBLE_EQ(drug.Invent.SellingPriceOut, 5);

    // Central supply does not stock it: false, and the last item is gone from the record.
    EXPECT_FALSE(drug.SearchDrug(QStringLiteral("MED002"), QStringLiteral("21")));
    EXPECT_TRUE(drug.DrugCode.isEmpty());
    EXPECT_DOUBLE_EQ(drug.Invent.SellingPriceOut, 0);
    EXPECT_FALSE(drug.SearchDrug(QString(), QStringLiteral("20")));

    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("MED003"), QStringLiteral("20")));
    EXPECT_TRUE(drug.Status);  // found, but inactive

    EXPECT_TRUE(drug.Generic.Search(QStringLiteral("amoxicillin")));
    EXPECT_EQ(drug.Generic.ClassificationName, "ANTIBIOTICS");
    EXPECT_FALSE(drug.Generic.Search(QStringLiteral("AMOX")));
    EXPECT_TRUE(drug.Generic.GenericName.isEmpty());
}

TEST_F(DrugItemTest, TheStockCardKeepsChargesRevocationsAndReturnsOfAVisit)
{
    auto& drug = Drug();
    const QString visit = QStringLiteral("2600005B");
    drug.AppendStockCard(Charge(visit, "MED001", "C1001T", 10, 150, "20"));
    drug.AppendStockCard(Charge(visit, "CS001", "C1001T", 2, 120, "21"));
    drug.AppendStockCard(Charge(visit, "MED001", "C1002T", -3, -45, "20", "D"));  // a revoked charge

    // A return: 28 values, the quantity issued at 7 and the credit memo at 25.
    const QString memo = drug.ChargeSlip.CurrentCreditMemo();
    QVariantList ret = Charge(visit, "MED001", "C1001T", 4, 60, "20", "C");
    ret.resize(28);
    ret[6] = 10.0;
    ret[10] = "D001";
    ret[23] = qint16(2);
    ret[24] = memo;
    ret[27] = "ERTEST";
    drug.AppendStockCard(ret);

    EXPECT_DOUBLE_EQ(drug.QuantityIssued(visit, "MED001"), 3);  // 10 charged, 3 revoked, 4 returned
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(visit, "CS001"), 2);
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(visit, QString()), 0);
    EXPECT_DOUBLE_EQ(drug.QuantityIssued("2600006B", "MED001"), 0);

    // The charge windows find the line they posted by visit, item and slip, with no package yet.
    db::Recordset line = Db().Open("Select SequenceNumber From INVENTORY..tbInvStockcard Where IDNum = ? and ItemId = ? "
                                   "and RefNum = ? and Isnull(PackageID,'') = ''",
                                   {visit, "CS001", "C1001T"});
    EXPECT_FALSE(line.Eof());
    db::Recordset returned = Db().Open("SELECT TransDate, CreditMemoNum, DoctorID, QuantityIssued, ValidatedBy, PatientType "
                                       "FROM INVENTORY..tbInvStockcard WHERE TransType = 'C'");
    EXPECT_EQ(returned.Date("TransDate"), QDateTime(QDate(2026, 12, 14), QTime(9, 31, 5)));
    EXPECT_EQ(returned.Text("CreditMemoNum"), memo);
    EXPECT_EQ(returned.Text("DoctorID"), "D001");
    EXPECT_DOUBLE_EQ(returned.Number("QuantityIssued"), 10);
    EXPECT_EQ(returned.Text("ValidatedBy"), "ERTEST");
    EXPECT_EQ(returned.Text("PatientType"), "O");

    // The posted medicines: column 1 the reference, 5 the kind, 7 the amount (grid positions).
    db::Recordset medicines = drug.ListPostedDrugs(visit, 2);
    ASSERT_EQ(medicines.RecordCount(), 3);
    QStringList kinds, references;
    QList<double> amounts;
    for (; !medicines.Eof(); medicines.MoveNext()) {
        references << medicines.Text(0);
        kinds << medicines.Text(4);
        amounts << medicines.Number(6);
    }
    EXPECT_EQ(kinds, QStringList({"Issued", "Adjusted", "Returned"}));
    EXPECT_EQ(references, QStringList({"C1001T", "C1002T", memo}));
    EXPECT_EQ(amounts, QList<double>({150, -45, 60}));
    EXPECT_EQ(medicines.FieldCount(), 13);
    db::Recordset supplies = drug.ListPostedCSR(visit, 2);
    ASSERT_EQ(supplies.RecordCount(), 1);
    EXPECT_EQ(supplies.Text(QStringLiteral("Code")), "CS001");
}

// A hospital's stock card and log book may keep only the columns they are documented to hold: a charge and a
// return still post, with the item, the visit, the slip and the credit memo where the hospital reads them.
TEST_F(DrugItemTest, AMovementPostsOnAStockCardOfOnlyTheDocumentedColumns)
{
    auto& drug = Drug();
    const QString visit = QStringLiteral("2600005B");
    build::StripAssumedNames(Db());
    ASSERT_FALSE(db::ServerHasColumn(Db(), QStringLiteral("INVENTORY..tbInvStockcard"), QStringLiteral("HospNum")));

    QVariantList ret = Charge(visit, "MED001", "C1001T", 4, 60, "20", "C");
    ret.resize(28);
    ret[24] = "CM000007";
    ret[27] = "ERTEST";
    for (const QVariantList& movement : {Charge(visit, "MED001", "C1001T", 10, 150, "20"), ret})
        ASSERT_NO_THROW(drug.AppendStockCard(movement));

    db::Recordset card = Db().Open("SELECT IDNum, ItemId, RefNum, ISNULL(CreditMemoNum, '') FROM INVENTORY..tbInvStockcard "
                                   "ORDER BY SequenceNumber");
    QStringList rows;
    for (; !card.Eof(); card.MoveNext())
        rows << QStringList{card.Text(0), card.Text(1), card.Text(2), card.Text(3)}.join(u'|');
    EXPECT_EQ(rows, QStringList({"2600005B|MED001|C1001T|", "2600005B|MED001|C1001T|CM000007"}));

    // Only the return is the nurses' to stamp: its row of the log book, by the charge slip.
    db::Recordset book = Db().Open("SELECT IDNum, RevenueID, ItemID, ReferenceNum FROM STATION..tbNurseLogBook");
    ASSERT_EQ(book.RecordCount(), 1);
    EXPECT_EQ(QStringList({book.Text(0), book.Text(1), book.Text(2), book.Text(3)}), QStringList({visit, "PH", "MED001", "C1001T"}));
}

TEST_F(DrugItemTest, TheCreditMemoAdvancesInsideTheCallersTransaction)
{
    auto& slips = Drug().ChargeSlip;
    EXPECT_EQ(slips.CurrentCreditMemo(), "CM000001");
    EXPECT_EQ(slips.CurrentAdjustmentSlip(), "AS000001");
    slips.UpdateCreditMemo();
    EXPECT_EQ(slips.CurrentCreditMemo(), "CM000002");
    {
        db::Transaction abandoned(Db());
        slips.UpdateCreditMemo();
        EXPECT_EQ(slips.CurrentCreditMemo(), "CM000003");
    }
    EXPECT_EQ(slips.CurrentCreditMemo(), "CM000002");
    EXPECT_EQ(slips.CurrentAdjustmentSlip(), "AS000001");
}

TEST_F(DrugItemTest, TheItemListsOfferTheLocationsActiveItemsAndAnswerTheCodeTaken)
{
    auto& items = *Components().DrugList;
    QStringList offered;
    ScriptPick(QStringLiteral("frmDrugList"), QStringLiteral("MED002"), &offered);
    EXPECT_EQ(items.ShowList(QStringLiteral("500 MG"), false, QStringLiteral("20")), "MED002");
    EXPECT_EQ(offered, QStringList({"MED001", "MED002"}));  // by name; the inactive one is left out

    // The supplies at central supply; the location passed in the flag's place; a list closed: "".
    offered.clear();
    ScriptPick(QStringLiteral("frmDrugList"), QString(), &offered);
    EXPECT_EQ(items.ShowList(QString(), QStringLiteral("21")), "");
    EXPECT_EQ(offered, QStringList({"CS001"}));

    EXPECT_EQ(items.ShowList(QStringLiteral("NOTHING LIKE IT"), false, QStringLiteral("20")), "");

    // By generic name, with the hospital setting Bygeneric: the picker is the generic list.
    GenericLister::clsListGeneric generic;
    ASSERT_TRUE(generic.InitConnection(connection_));
    offered.clear();
    ScriptPick(QStringLiteral("frmGenericList"), QStringLiteral("MED001"), &offered);
    EXPECT_EQ(generic.ShowList(QStringLiteral("cillin"), false, QStringLiteral("20")), "MED001");
    EXPECT_EQ(offered, QStringList({"MED001"}));
    EXPECT_EQ(Ui().ModalsRun().size(), 3);

    // An active item's exact code at the location is taken without the list; an inactive item's code, or
    // the code of an item the location does not keep, is never taken.
    EXPECT_EQ(items.ShowList(QStringLiteral("MED002"), false, QStringLiteral("20")), "MED002");
    for (const char* code : {"MED003", "CS001"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(items.ShowList(QLatin1String(code), false, QStringLiteral("20")), "");
    }
    EXPECT_EQ(Ui().ModalsRun().size(), 3);
}

TEST_F(DrugItemTest, AListOrItemNotConnectedIsADatabaseError)
{
    DrugCatalog::clsDrug unconnected;
    EXPECT_THROW(unconnected.Drug.SearchDrug(QStringLiteral("MED001"), QStringLiteral("20")), db::DbError);
    DrugLister::clsListDrugs wrongServer;
    ASSERT_TRUE(wrongServer.InitConnection(QStringLiteral("Embedded=another.sqlite")));
    EXPECT_THROW(wrongServer.ShowList(QStringLiteral("AMOX")), db::DbError);
}

}  // namespace
