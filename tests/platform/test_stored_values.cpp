// What an INSERT or UPDATE may write into a column of a number or date type: what the hospital's server
// converts goes in, what it refuses fails the statement with the server's own message and writes nothing.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <limits>

#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"

namespace {

const char* const kIntRefused = "Conversion failed when converting the varchar value '%1' to data type int.";
const char* const kTinyIntRefused = "Conversion failed when converting the varchar value '%1' to data type tinyint.";
const char* const kSmallIntRefused = "Conversion failed when converting the varchar value '%1' to data type smallint.";
const char* const kBigIntRefused = "Error converting data type varchar to bigint.";
const char* const kIntOverflow = "The conversion of the varchar value '%1' overflowed an int column.";
const char* const kTinyIntOverflow = "The conversion of the varchar value '%1' overflowed an INT1 column. Use a larger integer column.";
const char* const kSmallIntOverflow = "The conversion of the varchar value '%1' overflowed an INT2 column. Use a larger integer column.";
const char* const kIntNumberOverflow = "Arithmetic overflow error converting expression to data type int.";
const char* const kTinyIntNumberOverflow = "Arithmetic overflow error converting expression to data type tinyint.";
const char* const kBitRefused = "Conversion failed when converting the varchar value '%1' to data type bit.";
const char* const kNumericRefused = "Error converting data type varchar to numeric.";
const char* const kNumericOverflow = "Arithmetic overflow error converting varchar to data type numeric.";
const char* const kFloatToNumericOverflow = "Arithmetic overflow error converting float to data type numeric.";
const char* const kIntToNumericOverflow = "Arithmetic overflow error converting int to data type numeric.";
const char* const kMoneyRefused = "Cannot convert a char value to money. The char value has incorrect syntax.";
const char* const kSmallMoneyRefused = "Cannot convert a char value to smallmoney. The char value has incorrect syntax.";
const char* const kMoneyOverflow = "Arithmetic overflow error converting expression to data type money.";
const char* const kSmallMoneyOverflow = "Arithmetic overflow error converting expression to data type smallmoney.";
const char* const kFloatRefused = "Error converting data type varchar to float.";
const char* const kRealRefused = "Error converting data type varchar to real.";
// '#' stands for the value's place among the statement's bound values.
const char* const kNotAFloat =
    "The incoming tabular data stream (TDS) remote procedure call (RPC) protocol stream is incorrect. Parameter # (\"@P#\"): "
    "The supplied value is not a valid instance of data type float. Check the source data for invalid values. An example of an "
    "invalid value is data of numeric type with scale greater than precision.";
const char* const kDateRefused = "Conversion failed when converting date and/or time from character string.";
const char* const kDatetimeRange = "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.";
const char* const kSmallDatetimeRange = "The conversion of a varchar data type to a smalldatetime data type resulted in an out-of-range value.";

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

class StoredValuesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral("CREATE TABLE STATION..tbStoreProbe (Id INT, W INT, B BIT, M MONEY, D DECIMAL(12,4), "
                                    "F FLOAT, T DATETIME, S SMALLDATETIME, Note VARCHAR(20), TI TINYINT, SI SMALLINT, BI BIGINT, "
                                    "SM SMALLMONEY, N NUMERIC(5,2), R REAL)"));
    }
    int Rows() { return Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStoreProbe")).Int(0); }
};

struct StoreCase {
    const char* column;
    QVariant value;
    const char* stored;   // the value read back as text ("<null>" for NULL); null when refused
    const char* refusal;  // the server's message ("%1" stands for the value, '#' for its place); null when stored
};

// Each value goes in by each form of statement that writes: INSERT ... VALUES, INSERT ... SELECT and UPDATE.
TEST_F(StoredValuesTest, EachColumnTakesWhatTheServerConvertsAndRefusesTheRestWithItsMessage)
{
    const StoreCase cases[] = {
        // whole numbers: an empty text is 0 to the server; only blanks count as blanks
        {"W", 42, "42", nullptr},
        {"W", -7, "-7", nullptr},
        {"W", " 12 ", "12", nullptr},
        {"W", "-3", "-3", nullptr},
        {"W", "", "0", nullptr},
        {"W", QVariant(), "<null>", nullptr},
        {"W", 2.9, "2", nullptr},
        {"W", "abc", nullptr, kIntRefused},
        {"W", "NaN", nullptr, kIntRefused},
        {"W", "inf", nullptr, kIntRefused},
        {"W", "2abc", nullptr, kIntRefused},
        {"W", "2.5", nullptr, kIntRefused},
        {"W", "1e3", nullptr, kIntRefused},
        {"W", "\t12", nullptr, kIntRefused},
        {"W", "12\r\n", nullptr, kIntRefused},
        // each whole type's bounds, as text and as a number
        {"W", "-2147483648", "-2147483648", nullptr},
        {"W", "2147483647", "2147483647", nullptr},
        {"W", "-2147483649", nullptr, kIntOverflow},
        {"W", "2147483648", nullptr, kIntOverflow},
        {"W", "99999999999999999999999", nullptr, kIntOverflow},
        {"W", qint64(2147483648), nullptr, kIntNumberOverflow},
        {"W", 3e9, nullptr, kIntNumberOverflow},
        {"TI", "0", "0", nullptr},
        {"TI", "255", "255", nullptr},
        {"TI", "-1", nullptr, kTinyIntOverflow},
        {"TI", "256", nullptr, kTinyIntOverflow},
        {"TI", 256, nullptr, kTinyIntNumberOverflow},
        {"TI", "1e3", nullptr, kTinyIntRefused},
        {"SI", "-32768", "-32768", nullptr},
        {"SI", "32767", "32767", nullptr},
        {"SI", "-32769", nullptr, kSmallIntOverflow},
        {"SI", "32768", nullptr, kSmallIntOverflow},
        {"SI", "1e3", nullptr, kSmallIntRefused},
        {"BI", "-9223372036854775808", "-9223372036854775808", nullptr},
        {"BI", "9223372036854775807", "9223372036854775807", nullptr},
        {"BI", "-9223372036854775809", nullptr, kBigIntRefused},
        {"BI", "9223372036854775808", nullptr, kBigIntRefused},
        {"BI", "1e3", nullptr, kBigIntRefused},
        // flags: any number but 0 is 1
        {"B", 1, "1", nullptr},
        {"B", "0", "0", nullptr},
        {"B", "", "0", nullptr},
        {"B", "True", "1", nullptr},
        {"B", QVariant(), "<null>", nullptr},
        {"B", "2", "1", nullptr},
        {"B", " -1 ", "1", nullptr},
        {"B", 5, "1", nullptr},
        {"B", 0.5, "1", nullptr},
        {"B", "abc", nullptr, kBitRefused},
        {"B", "2abc", nullptr, kBitRefused},
        {"B", "1e3", nullptr, kBitRefused},
        // money: an empty text is 0, thousands separators and a currency sign are read, four places kept
        {"M", 12.5, "12.5", nullptr},
        {"M", "-3.25", "-3.25", nullptr},
        {"M", " 1250.50 ", "1250.5", nullptr},
        {"M", "1,250.50", "1250.5", nullptr},
        {"M", "$12", "12", nullptr},
        {"M", "", "0", nullptr},
        {"M", QVariant(), "<null>", nullptr},
        {"M", "1.23456", "1.2346", nullptr},
        {"M", 1.23456, "1.2346", nullptr},
        {"M", "-922337203685477.5808", "-922337203685478", nullptr},
        {"M", "922337203685477.5808", nullptr, kMoneyOverflow},
        {"M", 1e15, nullptr, kMoneyOverflow},
        {"M", "abc", nullptr, kMoneyRefused},
        {"M", "NaN", nullptr, kMoneyRefused},
        {"M", "inf", nullptr, kMoneyRefused},
        {"M", "2abc", nullptr, kMoneyRefused},
        {"M", "1e3", nullptr, kMoneyRefused},
        {"M", "\t5", nullptr, kMoneyRefused},
        {"SM", "$1,000.5", "1000.5", nullptr},
        {"SM", "214748.3647", "214748.3647", nullptr},
        {"SM", "-214748.3648", "-214748.3648", nullptr},
        {"SM", "214748.3648", nullptr, kSmallMoneyOverflow},
        {"SM", "-214748.3649", nullptr, kSmallMoneyOverflow},
        {"SM", "1e3", nullptr, kSmallMoneyRefused},
        // decimals: an empty text is refused; a value is rounded half away from zero to the column's places,
        // and refused past its digits
        {"D", "2.5", "2.5", nullptr},
        {"D", -3, "-3", nullptr},
        {"D", QVariant(), "<null>", nullptr},
        {"D", "1.23456", "1.2346", nullptr},
        {"D", "99999999.99994", "99999999.9999", nullptr},
        {"D", "99999999.99995", nullptr, kNumericOverflow},
        {"D", "100000000", nullptr, kNumericOverflow},
        {"D", 123456789.0, nullptr, kFloatToNumericOverflow},
        {"D", "", nullptr, kNumericRefused},
        {"D", "abc", nullptr, kNumericRefused},
        {"D", "NaN", nullptr, kNumericRefused},
        {"D", "inf", nullptr, kNumericRefused},
        {"D", "2abc", nullptr, kNumericRefused},
        {"D", "1e3", nullptr, kNumericRefused},
        {"D", "1,250.50", nullptr, kNumericRefused},
        {"D", "$12", nullptr, kNumericRefused},
        {"D", "2.5\n", nullptr, kNumericRefused},
        {"N", "2.675", "2.68", nullptr},
        {"N", 2.675, "2.68", nullptr},
        {"N", "-0.005", "-0.01", nullptr},
        {"N", "999.99", "999.99", nullptr},
        {"N", "999.995", nullptr, kNumericOverflow},
        {"N", 1000, nullptr, kIntToNumericOverflow},
        {"N", "1e2", nullptr, kNumericRefused},
        // floats: an empty text is 0, an exponent is read, past the type's range is refused
        {"F", "0.75", "0.75", nullptr},
        {"F", "", "0", nullptr},
        {"F", "1e3", "1000", nullptr},
        {"F", " -2.5E-3 ", "-0.0025", nullptr},
        {"F", "abc", nullptr, kFloatRefused},
        {"F", "1e999", nullptr, kFloatRefused},
        {"F", "1,5", nullptr, kFloatRefused},
        {"F", "\n1", nullptr, kFloatRefused},
        {"R", "", "0", nullptr},
        {"R", "1e3", "1000", nullptr},
        {"R", "1e39", nullptr, kRealRefused},
        // no NaN or infinity is bound, whatever the column
        {"F", kNaN, nullptr, kNotAFloat},
        {"F", kInfinity, nullptr, kNotAFloat},
        {"D", -kInfinity, nullptr, kNotAFloat},
        {"M", kNaN, nullptr, kNotAFloat},
        {"W", kNaN, nullptr, kNotAFloat},
        {"T", kNaN, nullptr, kNotAFloat},
        // dates in the forms the program stores them; an empty text stays, as the saves send it for none
        {"T", QDateTime(QDate(2026, 12, 14), QTime(9, 30)), "2026-12-14 09:30:00", nullptr},
        {"T", "2026-12-14 09:30:00", "2026-12-14 09:30:00", nullptr},
        {"T", "12/14/2026", "12/14/2026", nullptr},
        {"T", "12/14/2026 09:30:00 AM", "12/14/2026 09:30:00 AM", nullptr},
        {"T", "09:30:00 PM ", "09:30:00 PM ", nullptr},
        {"T", "20261214", "2026-12-14 00:00:00", nullptr},
        {"T", "", "", nullptr},
        {"T", QVariant(), "<null>", nullptr},
        {"T", "13/45/2026", nullptr, kDateRefused},
        {"T", "garbage", nullptr, kDateRefused},
        {"T", "2026-02-30", nullptr, kDateRefused},
        {"T", "20260230", nullptr, kDateRefused},
        {"T", "25:10:00", nullptr, kDateRefused},
        {"T", "01/01/1700", nullptr, kDatetimeRange},
        {"S", "2026-12-14 09:30:00", "2026-12-14 09:30:00", nullptr},
        {"S", "12/14/2026", "12/14/2026", nullptr},
        {"S", "20261214", "2026-12-14 00:00:00", nullptr},
        {"S", "2079-06-06", "2079-06-06", nullptr},
        {"S", "13/45/2026", nullptr, kDateRefused},
        {"S", "garbage", nullptr, kDateRefused},
        {"S", "2026-02-30", nullptr, kDateRefused},
        {"S", "06/07/2079", nullptr, kSmallDatetimeRange},
        {"S", "2079-06-07", nullptr, kSmallDatetimeRange},
        // datetime keeps 1/300 of a second: the thousandths end in 0, 3 or 7, and .xx9 carries on, to the next
        // day and past the last one
        {"T", "2026-12-14 10:00:00.001", "2026-12-14 10:00:00", nullptr},
        {"T", "2026-12-14 10:00:00.002", "2026-12-14 10:00:00.003", nullptr},
        {"T", "2026-12-14 10:00:00.003", "2026-12-14 10:00:00.003", nullptr},
        {"T", "2026-12-14 10:00:00.004", "2026-12-14 10:00:00.003", nullptr},
        {"T", "2026-12-14 10:00:00.005", "2026-12-14 10:00:00.007", nullptr},
        {"T", "2026-12-14 10:00:00.996", "2026-12-14 10:00:00.997", nullptr},
        {"T", "2026-12-14 10:00:00.008", "2026-12-14 10:00:00.007", nullptr},
        {"T", "2026-12-14 10:00:00.009", "2026-12-14 10:00:00.010", nullptr},
        {"T", "2026-12-14 10:00:00.991", "2026-12-14 10:00:00.990", nullptr},
        {"T", "2026-12-14T08:15:30.128", "2026-12-14 08:15:30.127", nullptr},
        {"T", "2026-12-14 23:59:59.999", "2026-12-15 00:00:00", nullptr},
        {"T", "2026-12-31 23:59:59.999", "2027-01-01 00:00:00", nullptr},
        {"T", QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59, 999)), "2026-12-15 00:00:00", nullptr},
        {"T", QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0, 2)), "2026-12-14 10:00:00.003", nullptr},
        {"T", "9999-12-31 23:59:59.997", "9999-12-31 23:59:59.997", nullptr},
        {"T", "9999-12-31 23:59:59.999", nullptr, kDatetimeRange},
        // smalldatetime keeps the minute: 29.999 seconds and more round up
        {"S", "2026-12-14 09:30:29.998", "2026-12-14 09:30:00", nullptr},
        {"S", "2026-12-14 09:30:29.999", "2026-12-14 09:31:00", nullptr},
        {"S", "12/14/2026 11:59:45 PM", "2026-12-15 00:00:00", nullptr},
        {"S", QDateTime(QDate(2026, 12, 14), QTime(9, 30, 45)), "2026-12-14 09:31:00", nullptr},
        {"S", "2079-06-06 23:59:29", "2079-06-06 23:59:00", nullptr},
        {"S", "2079-06-06 23:59:30", nullptr, kSmallDatetimeRange},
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
                QString refusal = QString::fromLatin1(c.refusal);
                refusal.replace(QLatin1String("%1"), c.value.toString()).replace(u'#', QString::number(update ? 1 : 2));
                EXPECT_EQ(e.ServerText(), refusal);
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

// A moment written in the statement itself is rounded, and refused past the last day, as a bound one is.
TEST_F(StoredValuesTest, AMomentWrittenInTheStatementIsKeptAsTheColumnKeepsIt)
{
    Db().Execute(QStringLiteral("INSERT INTO STATION..tbStoreProbe (Id, T, S) VALUES (1, '2026-12-14 23:59:59.999', '2026-12-14 09:30:29.999')"));
    Db().Execute(QStringLiteral("INSERT INTO STATION..tbStoreProbe (Id, T) SELECT 2, '2026-12-14 10:00:00.005'"));
    Db().Execute(QStringLiteral("UPDATE STATION..tbStoreProbe SET S = '2026-12-14 09:30:29.998' WHERE Id = 2"));
    db::Recordset rs = Db().Open(QStringLiteral("SELECT T, S FROM STATION..tbStoreProbe ORDER BY Id"));
    EXPECT_EQ(rs.Text(0), "2026-12-15 00:00:00");
    EXPECT_EQ(rs.Text(1), "2026-12-14 09:31:00");
    rs.MoveNext();
    EXPECT_EQ(rs.Text(0), "2026-12-14 10:00:00.007");
    EXPECT_EQ(rs.Text(1), "2026-12-14 09:30:00");
    try {
        Db().Execute(QStringLiteral("UPDATE STATION..tbStoreProbe SET T = '9999-12-31 23:59:59.999' WHERE Id = 1"));
        ADD_FAILURE() << "stored";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.ServerText(), kDatetimeRange);
    }
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT T FROM STATION..tbStoreProbe WHERE Id = 1")).Text(0), "2026-12-15 00:00:00");
}

// An older hospital file of these tables, declared as the store declared them then, opened (and so brought up
// to date) as the program opens it.
std::unique_ptr<db::Connection> OlderFile(const QTemporaryDir& dir, const QStringList& tables)
{
    const QString path = dir.filePath(QStringLiteral("older.sqlite"));
    {
        // Written straight into SQLite: the store of today would declare the types in its own form.
        QSqlDatabase older = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older-types"));
        older.setDatabaseName(path);
        if (!older.open())
            return nullptr;
        QSqlQuery create(older);
        for (const QString& table : tables)
            if (!create.exec(table))
                return nullptr;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older-types"));
    return server::Open(path, false);
}

// The value read back as text after an INSERT of it with the row's number, or the server's refusal.
QString Written(db::Connection& conn, const QString& table, const QString& column, const QVariant& value, int id)
{
    try {
        conn.Execute(QStringLiteral("INSERT INTO %1 (IDNum, %2) VALUES (?, ?)").arg(table, column), {QString::number(id), value});
    } catch (const db::DbError& e) {
        return e.ServerText();
    }
    return conn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE IDNum = ?").arg(column, table), {QString::number(id)}).Text(0);
}

const QString kDeclared = QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?");

// A file made before the store kept a type's name and digits declared its decimal columns "DECIMAL REAL", and
// before that "REAL" as for its money columns; the upgrade leaves a column's type as it is. Such a column
// converts what is written into it exactly as the same column of a new file does.
TEST_F(StoredValuesTest, AnOlderFilesColumnsConvertAsANewFilesDo)
{
    QTemporaryDir dir;
    auto older = OlderFile(dir, {QStringLiteral("CREATE TABLE \"BILLING..tbBillDailyBill\" (IDNum TEXT, Quantity DECIMAL REAL, Amount REAL)"),
                                 QStringLiteral("CREATE TABLE \"BILLING..tbBillOPDailyOut\" (IDNum TEXT, Quantity REAL, Amount REAL)")});
    ASSERT_TRUE(older);
    ASSERT_EQ(older->Open(kDeclared, {QStringLiteral("BILLING..tbBillDailyBill"), QStringLiteral("Quantity")}).Text(0), "DECIMAL REAL")
        << "the upgrade keeps the old type";
    ASSERT_EQ(older->Open(kDeclared, {QStringLiteral("BILLING..tbBillOPDailyOut"), QStringLiteral("Quantity")}).Text(0), "REAL");

    struct Case {
        const char* column;
        QVariant value;
        QString outcome;  // the value read back as text, or the server's refusal
    };
    const Case cases[] = {
        // Quantity is a DECIMAL(12,4)
        {"Quantity", "1e3", kNumericRefused},
        {"Quantity", "1.23456", "1.2346"},
        {"Quantity", 1.23456, "1.2346"},
        {"Quantity", "1,250.50", kNumericRefused},
        {"Quantity", "99999999999999", kNumericOverflow},
        {"Quantity", 123456789.0, kFloatToNumericOverflow},
        // Amount is MONEY
        {"Amount", "1e3", kMoneyRefused},
        {"Amount", "1.23456", "1.2346"},
        {"Amount", 1.23456, "1.2346"},
        {"Amount", "1,250.50", "1250.5"},
        {"Amount", "99999999999999", "99999999999999"},
        {"Amount", 1e15, kMoneyOverflow},
    };
    int id = 0;
    for (const char* table : {"BILLING..tbBillDailyBill", "BILLING..tbBillOPDailyOut"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1.%2 := %3").arg(QLatin1String(table), QLatin1String(c.column), c.value.toString()).toStdString());
            ++id;
            const QString column = QString::fromLatin1(c.column);
            EXPECT_EQ(Written(Db(), QLatin1String(table), column, c.value, id), c.outcome) << "a new file";
            EXPECT_EQ(Written(*older, QLatin1String(table), column, c.value, id), c.outcome) << "the older file";
        }
    }
}

// Before the store kept a text's length, a file declared every text column "TEXT". Such a column is held to
// the length the program's schema gives it, as the same column of a new file is; a text column of a table
// the schema does not know takes any length, as before.
TEST_F(StoredValuesTest, AnOlderFilesTextColumnsAreHeldToTheSchemasLengths)
{
    QTemporaryDir dir;
    auto older = OlderFile(dir, {QStringLiteral("CREATE TABLE \"PATIENT_DATA..tbOutPatient\" (IDNum TEXT PRIMARY KEY, OPDStatus TEXT, "
                                                "ReferredBy TEXT)"),
                                 QStringLiteral("CREATE TABLE \"STATION..tbOlderNotes\" (IDNum TEXT, Note TEXT)")});
    ASSERT_TRUE(older);
    ASSERT_EQ(older->Open(kDeclared, {QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("OPDStatus")}).Text(0), "TEXT")
        << "the upgrade keeps the old type";

    const QString truncated = QStringLiteral("String or binary data would be truncated.");
    struct Case {
        const char* column;
        QString value;
        QString outcome;  // the text read back, or the server's refusal
    };
    const Case cases[] = {
        {"OPDStatus", "A", "A"},  // the disposition's one letter
        {"OPDStatus", "AD", truncated},
        {"OPDStatus", "A  ", "A"},
        {"ReferredBy", QString(100, u'R'), QString(100, u'R')},
        {"ReferredBy", QString(101, u'R'), truncated},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 := %2").arg(QLatin1String(c.column), c.value.left(12)).toStdString());
        ++id;
        const QString table = QStringLiteral("PATIENT_DATA..tbOutPatient"), column = QString::fromLatin1(c.column);
        EXPECT_EQ(Written(Db(), table, column, c.value, id), c.outcome) << "a new file";
        EXPECT_EQ(Written(*older, table, column, c.value, id), c.outcome) << "the older file";
    }
    const QString note(5000, u'N');
    EXPECT_EQ(Written(*older, QStringLiteral("STATION..tbOlderNotes"), QStringLiteral("Note"), note, 1), note);
}

}  // namespace
