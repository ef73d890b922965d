// What an INSERT or UPDATE may write into a column of a number or date type: what the hospital's server
// converts goes in, what it refuses fails the statement with the server's own message and writes nothing.
#include <QDateTime>

#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"

namespace {

const char* const kIntRefused = "Conversion failed when converting the varchar value '%1' to data type int.";
const char* const kBitRefused = "Conversion failed when converting the varchar value '%1' to data type bit.";
const char* const kNumericRefused = "Error converting data type varchar to numeric.";
const char* const kFloatRefused = "Error converting data type varchar to float.";
const char* const kDateRefused = "Conversion failed when converting date and/or time from character string.";
const char* const kDatetimeRange = "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.";
const char* const kSmallDatetimeRange = "The conversion of a varchar data type to a smalldatetime data type resulted in an out-of-range value.";

class StoredValuesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral("CREATE TABLE STATION..tbStoreProbe (Id INT, W INT, B BIT, M MONEY, D DECIMAL(12,4), "
                                    "F FLOAT, T DATETIME, S SMALLDATETIME, Note VARCHAR(20))"));
    }
    int Rows() { return Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStoreProbe")).Int(0); }
};

struct StoreCase {
    const char* column;
    QVariant value;
    const char* stored;   // the value read back as text ("<null>" for NULL); null when refused
    const char* refusal;  // the server's message ("%1" stands for the value); null when stored
};

// Each value goes in by each form of statement that writes: INSERT ... VALUES, INSERT ... SELECT and UPDATE.
TEST_F(StoredValuesTest, EachColumnTakesWhatTheServerConvertsAndRefusesTheRestWithItsMessage)
{
    const StoreCase cases[] = {
        // whole numbers: an empty text is 0 to the server
        {"W", 42, "42", nullptr},
        {"W", -7, "-7", nullptr},
        {"W", " 12 ", "12", nullptr},
        {"W", "-3", "-3", nullptr},
        {"W", "", "0", nullptr},
        {"W", QVariant(), "<null>", nullptr},
        {"W", "abc", nullptr, kIntRefused},
        {"W", "NaN", nullptr, kIntRefused},
        {"W", "inf", nullptr, kIntRefused},
        {"W", "2abc", nullptr, kIntRefused},
        {"W", "2.5", nullptr, kIntRefused},
        // flags
        {"B", 1, "1", nullptr},
        {"B", "0", "0", nullptr},
        {"B", "", "0", nullptr},
        {"B", "True", "1", nullptr},
        {"B", QVariant(), "<null>", nullptr},
        {"B", "abc", nullptr, kBitRefused},
        {"B", "2abc", nullptr, kBitRefused},
        // money: an empty text is 0
        {"M", 12.5, "12.5", nullptr},
        {"M", "-3.25", "-3.25", nullptr},
        {"M", " 1250.50 ", "1250.5", nullptr},
        {"M", "", "0", nullptr},
        {"M", QVariant(), "<null>", nullptr},
        {"M", "abc", nullptr, kNumericRefused},
        {"M", "NaN", nullptr, kNumericRefused},
        {"M", "inf", nullptr, kNumericRefused},
        {"M", "2abc", nullptr, kNumericRefused},
        {"M", "1,250.50", nullptr, kNumericRefused},
        // decimals and floats: an empty text is refused
        {"D", "2.5", "2.5", nullptr},
        {"D", -3, "-3", nullptr},
        {"D", QVariant(), "<null>", nullptr},
        {"D", "", nullptr, kNumericRefused},
        {"D", "abc", nullptr, kNumericRefused},
        {"D", "NaN", nullptr, kNumericRefused},
        {"D", "inf", nullptr, kNumericRefused},
        {"D", "2abc", nullptr, kNumericRefused},
        {"F", "0.75", "0.75", nullptr},
        {"F", "", nullptr, kFloatRefused},
        {"F", "abc", nullptr, kFloatRefused},
        // dates in the forms the program stores them; an empty text stays, as the saves send it for none
        {"T", QDateTime(QDate(2026, 12, 14), QTime(9, 30)), "2026-12-14 09:30:00", nullptr},
        {"T", "2026-12-14 09:30:00", "2026-12-14 09:30:00", nullptr},
        {"T", "12/14/2026", "12/14/2026", nullptr},
        {"T", "12/14/2026 09:30:00 AM", "12/14/2026 09:30:00 AM", nullptr},
        {"T", "09:30:00 PM ", "09:30:00 PM ", nullptr},
        {"T", "", "", nullptr},
        {"T", QVariant(), "<null>", nullptr},
        {"T", "13/45/2026", nullptr, kDateRefused},
        {"T", "garbage", nullptr, kDateRefused},
        {"T", "2026-02-30", nullptr, kDateRefused},
        {"T", "25:10:00", nullptr, kDateRefused},
        {"T", "01/01/1700", nullptr, kDatetimeRange},
        {"S", "2026-12-14 09:30:00", "2026-12-14 09:30:00", nullptr},
        {"S", "12/14/2026", "12/14/2026", nullptr},
        {"S", "13/45/2026", nullptr, kDateRefused},
        {"S", "garbage", nullptr, kDateRefused},
        {"S", "2026-02-30", nullptr, kDateRefused},
        {"S", "06/07/2079", nullptr, kSmallDatetimeRange},
    };
    const char* const forms[] = {"INSERT INTO STATION..tbStoreProbe (Id, %1, Note) VALUES (?, ?, 'ROW')",
                                 "INSERT INTO STATION..tbStoreProbe (Id, %1, Note) SELECT ?, ?, 'ROW'",
                                 "UPDATE STATION..tbStoreProbe SET Note = 'ROW', %1 = ? WHERE Id = ?"};
    int id = 0;
    for (const char* form : forms) {
        for (const StoreCase& c : cases) {
            const QString column = QString::fromLatin1(c.column);
            SCOPED_TRACE(QStringLiteral("%1 := '%2' by %3").arg(column, c.value.toString(), QLatin1String(form)).toStdString());
            ++id;
            const bool update = QLatin1String(form).startsWith(QLatin1String("UPDATE"));
            if (update)
                Db().Execute(QStringLiteral("INSERT INTO STATION..tbStoreProbe (Id, Note) VALUES (?, 'BEFORE')"), {id});
            const int before = Rows();
            const QString sql = QString::fromLatin1(form).arg(column);
            try {
                Db().Execute(sql, update ? db::Params{c.value, id} : db::Params{id, c.value});
                EXPECT_EQ(c.refusal, nullptr) << "stored";
            } catch (const db::DbError& e) {
                ASSERT_NE(c.refusal, nullptr) << e.ServerText().toStdString();
                EXPECT_EQ(e.ServerText(), QString::fromLatin1(c.refusal).arg(c.value.toString()));
            }
            db::Recordset rs = Db().Open(QStringLiteral("SELECT %1, Note FROM STATION..tbStoreProbe WHERE Id = ?").arg(column), {id});
            if (c.refusal) {
                EXPECT_EQ(Rows(), before) << "nothing written";
                EXPECT_TRUE(update ? rs.Text(1) == QLatin1String("BEFORE") : rs.Eof()) << "the row is as it was";
                continue;
            }
            ASSERT_FALSE(rs.Eof());
            EXPECT_EQ(rs.Value(0).isNull() ? QStringLiteral("<null>") : rs.Text(0), QString::fromUtf8(c.stored));
        }
    }
}

// A refused value of the second row leaves nothing of the first, even in a statement that writes both.
TEST_F(StoredValuesTest, ARefusedValueFailsTheWholeStatement)
{
    EXPECT_THROW(Db().Execute(QStringLiteral("INSERT INTO STATION..tbStoreProbe (Id, M) VALUES (?, ?), (?, ?)"), {1, 5, 2, "abc"}),
                 db::DbError);
    EXPECT_EQ(Rows(), 0);
    Db().Execute(QStringLiteral("INSERT INTO STATION..tbStoreProbe (Id, M) VALUES (1, 5), (2, 6)"));
    EXPECT_THROW(Db().Execute(QStringLiteral("UPDATE STATION..tbStoreProbe SET M = CASE WHEN Id = 2 THEN 'abc' ELSE M END")), db::DbError);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT SUM(M) FROM STATION..tbStoreProbe")).Number(0), 11);
    // A value written in the statement itself is checked as a bound one is.
    EXPECT_THROW(Db().Execute(QStringLiteral("INSERT INTO STATION..tbStoreProbe (Id, T) VALUES (3, '13/45/2026')")), db::DbError);
    EXPECT_EQ(Rows(), 2);
}

}  // namespace
