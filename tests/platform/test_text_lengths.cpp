// What an INSERT or UPDATE may write into a text column of a declared length, and what a procedure receives
// for a parameter of a declared size, as on the hospital's server with the ANSI warnings its driver switches
// on: a longer text is refused and the statement writes nothing; a longer argument is cut.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/ServerClock.h"
#include "tests/support/ErTest.h"

namespace {

const QString kTruncated = QStringLiteral("String or binary data would be truncated.");
const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units

class TextLengthsTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral("CREATE TABLE STATION..tbTextProbe (Id INT, C CHAR(3), V VARCHAR(3), NC NCHAR(3), NV NVARCHAR(3), "
                                    "Wide VARCHAR(8000), VM VARCHAR(MAX), NVM NVARCHAR(MAX), T TEXT, Note VARCHAR(10), "
                                    "One VARCHAR(1), Flag CHAR(1))"));
    }
    int Rows() { return Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbTextProbe")).Int(0); }
};

struct LengthCase {
    const char* column;
    QString value;
    QString stored;  // read back; a null QString when refused
};

QString Refused()
{
    return {};
}

// Each text goes in by each form that writes (INSERT ... VALUES, INSERT ... SELECT, UPDATE), bound and
// written in the statement.
TEST_F(TextLengthsTest, ATextLongerThanItsColumnIsRefusedByEveryFormAndOnlyTrailingBlanksAreCut)
{
    const QString x8000(8000, u'x');
    const QString x100000(100000, u'x');
    const LengthCase cases[] = {
        {"V", "abc", "abc"},
        {"V", "", ""},
        {"One", "Y", "Y"},            // a letter or a flag: one character, and only one
        {"One", "YE", Refused()},
        {"One", "Y  ", "Y"},
        {"One", " Y", Refused()},
        {"Flag", "N", "N"},
        {"Flag", "NO", Refused()},
        {"V", "abcd", Refused()},
        {"V", "abc  ", "abc"},        // blanks past the length are cut silently
        {"V", "ab    ", "ab "},       // those within it are kept
        {"V", "abc d", Refused()},
        {"V", "  abcd", Refused()},   // leading blanks count
        {"V", "abc\t", Refused()},    // only the blank is a blank
        {"V", "\u00f1a\u00f1", "\u00f1a\u00f1"},  // characters, not bytes
        {"V", "\u00f1a\u00f1\u00f1", Refused()},
        {"C", "abc", "abc"},
        {"C", "abcd", Refused()},
        {"C", "ab   ", "ab "},
        {"NC", "abc ", "abc"},
        {"NC", "abcd", Refused()},
        {"NV", "a" + kGrin, "a" + kGrin},  // a character past U+FFFF takes two of the length
        {"NV", "ab" + kGrin, Refused()},
        {"NV", "abc" + kGrin, Refused()},
        {"Wide", x8000, x8000},
        {"Wide", x8000 + "x", Refused()},
        {"Wide", x8000 + "   ", x8000},
        {"VM", x100000, x100000},
        {"NVM", x100000, x100000},
        {"T", x100000, x100000},
    };
    struct Form {
        const char* name;
        const char* sql;  // %1 the column, %2 the value: '?' or the literal
        bool update;
    };
    const Form forms[] = {
        {"INSERT ... VALUES", "INSERT INTO STATION..tbTextProbe (Id, %1, Note) VALUES (?, %2, 'ROW')", false},
        {"INSERT ... SELECT", "INSERT INTO STATION..tbTextProbe (Id, %1, Note) SELECT ?, %2, 'ROW'", false},
        {"UPDATE", "UPDATE STATION..tbTextProbe SET Note = 'ROW', %1 = %2 WHERE Id = ?", true},
    };
    int id = 0;
    for (const Form& form : forms) {
        for (const bool bound : {true, false}) {
            for (const LengthCase& c : cases) {
                const QString column = QString::fromLatin1(c.column);
                SCOPED_TRACE(QStringLiteral("%1 := '%2' (%3 characters) by %4, %5")
                                 .arg(column, c.value.left(12))
                                 .arg(c.value.size())
                                 .arg(QLatin1String(form.name), bound ? QStringLiteral("bound") : QStringLiteral("literal"))
                                 .toStdString());
                ++id;
                if (form.update)
                    Db().Execute(QStringLiteral("INSERT INTO STATION..tbTextProbe (Id, Note) VALUES (?, 'BEFORE')"), {id});
                const int before = Rows();
                const QString value = bound ? QStringLiteral("?") : QStringLiteral("N'") + c.value + QLatin1Char('\'');
                const QString sql = QString::fromLatin1(form.sql).arg(column, value);
                db::Params params{id};
                if (bound)
                    form.update ? params.prepend(c.value) : params.append(c.value);
                try {
                    Db().Execute(sql, params);
                    EXPECT_FALSE(c.stored.isNull()) << "stored";
                } catch (const db::DbError& e) {
                    EXPECT_TRUE(c.stored.isNull()) << e.ServerText().toStdString();
                    EXPECT_EQ(e.ServerText(), kTruncated);
                }
                db::Recordset rs = Db().Open(QStringLiteral("SELECT %1, Note FROM STATION..tbTextProbe WHERE Id = ?").arg(column), {id});
                if (c.stored.isNull()) {
                    EXPECT_EQ(Rows(), before) << "nothing written";
                    EXPECT_TRUE(form.update ? rs.Text(1) == QLatin1String("BEFORE") : rs.Eof()) << "the row is as it was";
                    continue;
                }
                ASSERT_FALSE(rs.Eof());
                EXPECT_EQ(rs.Text(0), c.stored);
            }
        }
    }
}

// COL_LENGTH gives a column's length as the server does, in bytes: a text's declared length (twice it for the
// national types), -1 for a text of no limit (and for the plain TEXT an older file declares for every text
// column), a number's or date's size; NULL for a column or table there is none of.
TEST_F(TextLengthsTest, ColumnLengthIsTheServersDeclaredLength)
{
    const struct {
        const char* column;
        QVariant length;
    } cases[] = {{"C", 3},  {"V", 3},   {"NC", 6},  {"NV", 6},  {"Wide", 8000},       {"VM", -1},
                 {"NVM", -1}, {"T", -1}, {"Note", 10}, {"Id", 4}, {"NoSuchColumn", QVariant()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QVariant length = Db().Open(QStringLiteral("SELECT COL_LENGTH('STATION..tbTextProbe', ?)"), {QLatin1String(c.column)}).Value(0);
        EXPECT_EQ(length.isNull(), c.length.isNull());
        if (!c.length.isNull()) {
            EXPECT_EQ(length.toInt(), c.length.toInt());
        }
    }
    const struct {
        const char* table;
        const char* column;
        int length;
    } schema[] = {{"PATIENT_DATA..tbOutPatientHistory", "Findings", 2000},
                  {"PATIENT_DATA..tbOutPatient", "AdmDate", 8},
                  {"BILLING..tbCashAssessment", "Amount", 8},
                  {"BILLING..tbCashAssessment", "Quantity", 9}};
    for (const auto& c : schema)
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT COL_LENGTH(?, ?)"), {QLatin1String(c.table), QLatin1String(c.column)}).Int(0), c.length)
            << c.table << "." << c.column;
    EXPECT_TRUE(Db().Open(QStringLiteral("SELECT COL_LENGTH('STATION..tbNoSuchTable', 'Id')")).Value(0).isNull());
}

// A statement that writes several rows writes none of them when one text is too long.
TEST_F(TextLengthsTest, ATooLongTextCancelsTheWholeStatement)
{
    EXPECT_THROW(Db().Execute(QStringLiteral("INSERT INTO STATION..tbTextProbe (Id, V) VALUES (?, ?), (?, ?)"), {1, "abc", 2, "abcd"}),
                 db::DbError);
    EXPECT_EQ(Rows(), 0);
    Db().Execute(QStringLiteral("INSERT INTO STATION..tbTextProbe (Id, V, Wide) VALUES (1, 'a', 'b'), (2, 'c', 'dddd')"));
    EXPECT_THROW(Db().Execute(QStringLiteral("UPDATE STATION..tbTextProbe SET V = Wide")), db::DbError);
    EXPECT_THROW(Db().Execute(QStringLiteral("INSERT INTO STATION..tbTextProbe (Id, V) SELECT Id + 10, Wide FROM STATION..tbTextProbe")),
                 db::DbError);
    db::Recordset rs = Db().Open(QStringLiteral("SELECT V FROM STATION..tbTextProbe ORDER BY Id"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Text(0), "a");
    rs.MoveNext();
    EXPECT_EQ(rs.Text(0), "c");
}

// A procedure's text parameter of a declared size receives a longer argument cut to that size, never
// refused, by a call and by an EXEC in a batch; a parameter of no declared size receives it whole.
TEST_F(TextLengthsTest, AProcedureReceivesALongerArgumentCutToItsParameterSize)
{
    auto registry = std::make_shared<db::ProcedureRegistry>();
    registry->AddReader(QStringLiteral("STATION..sp_EchoProbe"),
                        {QStringLiteral("@Code VARCHAR(3)"), QStringLiteral("@Name NVARCHAR(4)"), QStringLiteral("@Free"),
                         QStringLiteral("@Flag CHAR(1) OUTPUT")},
                        [](db::ProcContext& ctx) {
                            ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT ? AS A, ? AS B, ? AS C, ? AS D"),
                                                            {ctx.Arg(0), ctx.Arg(1), ctx.Arg(2), ctx.Arg(3)});
                        });
    auto conn = db::OpenEmbedded(HospitalPath(), registry);
    struct Case {
        QVariantList args;
        QStringList received;
    };
    const QString long5000(5000, u'y');
    const Case cases[] = {
        {{"abcdef", "wxyz!", long5000, "YES"}, {"abc", "wxyz", long5000, "Y"}},
        {{"ab", "w", "", ""}, {"ab", "w", "", ""}},
        {{"abc   ", "ab" + kGrin, "z", "N"}, {"abc", "ab" + kGrin, "z", "N"}},
        {{12345, "abc" + kGrin, "z", "N"}, {"12345", "abc", "z", "N"}},  // a number is no text; half a pair is no character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.first().toString().toStdString());
        const db::Recordset called = conn->Call(QStringLiteral("STATION..sp_EchoProbe"), c.args).rows;
        const db::Recordset executed = conn->Open(QStringLiteral("EXEC STATION..sp_EchoProbe ?, ?, ?, ?"), c.args);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(called.Text(i), c.received[i]) << "argument " << i + 1;
            EXPECT_EQ(executed.Text(i), c.received[i]) << "argument " << i + 1;
        }
    }
    const db::Recordset literal = conn->Open(QStringLiteral("EXEC STATION..sp_EchoProbe 'abcdef', N'wxyz!', 'free', 'YES'"));
    EXPECT_EQ(literal.Text(0) + literal.Text(1) + literal.Text(3), "abcwxyzY");
}

// The pharmacy's erasure of staged credit-memo lines declares its three parameters as texts of 10: a longer
// reference is cut to its first 10 characters, and so erases the lines of that number.
TEST_F(TextLengthsTest, TheCreditMemoErasureCutsItsArgumentsToTen)
{
    InsertRow(QStringLiteral("INVENTORY..tbPharmaCMPrint"), {{"UserID", "ERNURSE"}, {"RefNum", "CM00000012"}, {"IDNum", "T000001B"},
                                                             {"Description", "PARACETAMOL"}, {"Workstation", db::WorkstationName()}});
    const auto staged = [this] { return Db().Open(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbPharmaCMPrint")).Int(0); };
    Db().Call(QStringLiteral("Inventory.dbo.Pharma_EraseCM"), {"ERNURSE", "T000001B", "CM00000013"});
    EXPECT_EQ(staged(), 1) << "another number erases nothing";
    Db().Call(QStringLiteral("Inventory.dbo.Pharma_EraseCM"), {"ERNURSE", "T000001B", "CM000000129"});
    EXPECT_EQ(staged(), 0);
}

}  // namespace
