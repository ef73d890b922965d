// Return requests on a hospital's server that holds only what its databases are documented to hold: the
// request row of each line is written with what the server keeps, pending, unless the stock card already
// holds the line's movement under the credit memo (a direct return's line), when it is written posted.
#include "tests/medication/returns/ReturnsFixture.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

TEST_F(ReturnsTest, WithoutTheAssumedNamesEachLineIsARequestPendingUnlessItsStockCardMovementIsMade)
{
    // The movement of a direct return under credit memo CM000007 of paracetamol on slip C0001T, as a stock
    // card without a kind of movement keeps it.
    InsertRow(QStringLiteral("INVENTORY..tbInvStockcard"),
              {{"IDNum", idNum}, {"ItemId", "10001"}, {"RefNum", "C0001T"}, {"CreditMemoNum", "CM000007"}});
    build::StripAssumedNames(Db());

    const struct {
        const char* creditMemo;
        const char* slip;
        const char* item;
        const char* status;
        bool posted;
    } cases[] = {
        {"CM000007", "C0001T", "10001", "P", true},
        {"CM000007", "C0001T", "10002", "", false},  // another item of the slip: not returned under the memo
        {"CM000007", "C0002T", "10001", "", false},  // another slip of the item
        {"CM000008", "C0001T", "10001", "", false},  // another credit memo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.creditMemo, c.slip, c.item).toStdString());
        Db().Execute(QStringLiteral("DELETE FROM INVENTORY..TBPHARMACOMMUNICATION"));
        Db().Call(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"),
                  {hospNum, idNum, QStringLiteral("PC"), QString::fromLatin1(c.item), 10, 2, 12, QString::fromLatin1(c.slip), QString::fromLatin1(c.creditMemo),
                   QString(), TestUser(), QStringLiteral("ER"), QStringLiteral("NOT USED")});
        db::Recordset row = Db().Open(QStringLiteral("SELECT IDNum, RevenueID, ItemID, ChargeSlip, CreditMemo, ISNULL(RecordStatus, ''), "
                                                     "isPosted FROM INVENTORY..TBPHARMACOMMUNICATION"));
        ASSERT_FALSE(row.Eof());
        EXPECT_EQ(QStringList({row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4)}),
                  QStringList({idNum, "PC", c.item, c.slip, c.creditMemo}));
        EXPECT_EQ(row.Text(5), c.status);
        EXPECT_EQ(!row.Value(6).isNull(), c.posted);
    }
}

}  // namespace
