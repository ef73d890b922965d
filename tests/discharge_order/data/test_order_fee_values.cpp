// A doctor's fee is an amount: what the hospital's server reads as one is stored as that number, anything
// else fails the order's transaction with the server's message and leaves the visit's order as it was.
#include "platform/db/DbError.h"
#include "tests/discharge_order/DischargeOrderFixture.h"

namespace {

using namespace discharge_order;

class OrderFeeValuesTest : public DischargeOrderTest {};

TEST_F(OrderFeeValuesTest, AFeeTheServerCannotReadAsAnAmountRollsTheOrderBack)
{
    struct FeeCase {
        const char* typed;
        const char* stored;  // the others' fee as read back; null when the order is refused
    };
    const FeeCase cases[] = {
        {"800", "800"}, {"1,250.50", "1250.5"}, {" 75.25 ", "75.25"}, {"", "0"},
        {"$1,250.50", "1250.5"}, {"1.23456", "1.2346"},
        {"abc", nullptr}, {"NaN", nullptr}, {"inf", nullptr}, {"2abc", nullptr}, {"1.2.3", nullptr}, {"1e999", nullptr}, {"1e3", nullptr},
    };
    for (const char* mode : {"S", "F"}) {
        for (const FeeCase& c : cases) {
            SCOPED_TRACE(std::string(mode) + " with the fee '" + c.typed + "'");
            Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseProfFees"));
            Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice"));
            InsertRow("STATION..tbNurseProfFees", {{"IDNUM", idNum}, {"DOCTORID", "OLD"}, {"DOCTORNAME", "OLD DOCTOR"}, {"PF", 100},
                                                   {"ORDERNUMBER", 1}, {"CASETYPE", ""}});
            const QStringList before = Everything();
            DischargeOrderRecord record = Order(QString::fromLatin1(mode));
            record.Notice.FeesFromGrids = true;
            record.Notice.Fees.Others = {{1, "0", "DR. O'HARA", QString::fromLatin1(c.typed), "Surgeon"}};
            try {
                WriteDischargeOrder(Db(), record);
                ASSERT_NE(c.stored, nullptr) << "saved";
            } catch (const db::DbError& e) {
                ASSERT_EQ(c.stored, nullptr) << e.ServerText().toStdString();
                EXPECT_EQ(e.ServerText(), QStringLiteral("Cannot convert a char value to money. The char value has incorrect syntax."));
                EXPECT_EQ(Everything(), before) << "nothing of the order was written";
                EXPECT_EQ(Db().TransactionLevel(), 0);
                continue;
            }
            EXPECT_EQ(Rows("SELECT PF FROM STATION..tbNurseProfFees WHERE IDNUM = ? AND ISNULL(CASETYPE, '') = ''"),
                      QStringList{QString::fromLatin1(c.stored)});
            EXPECT_EQ(NoticeStatus(), mode);
        }
    }
}

}  // namespace
