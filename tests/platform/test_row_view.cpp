// Rows handed over one by one as they are read read as the same texts as the rows kept in a recordset, for
// plain statements, batches and procedures alike, and a row that fails half-way leaves the connection whole.
#include "platform/db/DbError.h"
#include "platform/db/RowView.h"
#include "tests/support/ErTest.h"

namespace {

// Every row as texts (null marked apart), in column order.
using Rows = std::vector<QStringList>;

QString Marked(bool isNull, QStringView text)
{
    return isNull ? QStringLiteral("<null>") : text.toString();
}

Rows Kept(const db::Recordset& rows)
{
    Rows kept;
    db::Recordset cursor = rows;
    for (cursor.MoveFirst(); !cursor.Eof(); cursor.MoveNext()) {
        QStringList row;
        for (int i = 0; i < cursor.FieldCount(); ++i)
            row << Marked(cursor.Value(i).isNull(), cursor.Text(i));
        kept.push_back(row);
    }
    return kept;
}

class Collected {
public:
    explicit Collected(int width) : width_(width) {}
    void operator()(const db::RowView& row)
    {
        QStringList texts;
        for (int i = 0; i < width_; ++i)
            texts << Marked(row.IsNull(i), row.Text(i));
        rows.push_back(texts);
    }
    Rows rows;

private:
    int width_;
};

class RowViewTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        Db().Execute(QStringLiteral("CREATE TABLE STATION..tbMixed (RowID INT, Name VARCHAR(100), Amount FLOAT, Code VARCHAR(10))"));
        const QVariantList rows[] = {
            {1, QStringLiteral("URINALYSIS"), 120.5, QStringLiteral("L020")},
            {2, QStringLiteral("NIÑO CHECK-UP, ÄRZTLICH"), 0.1, QString()},
            // Codes as long in bytes as the one above, told apart only past ASCII; and one repeated.
            {3, QStringLiteral(""), QVariant(), QStringLiteral("ÑA1")},
            {4, QStringLiteral("A LONGER NAME THAN ANY BEFORE IT IN THIS LIST, TO GROW THE BUFFER"), 1e15, QStringLiteral("ÑO1")},
            {5, QStringLiteral("SHORT"), -3.0, QStringLiteral("ÑO1")},
            {6, QStringLiteral("SHORT"), 2.0, QStringLiteral("L9")},
        };
        for (const QVariantList& row : rows)
            Db().Execute(QStringLiteral("INSERT INTO STATION..tbMixed VALUES (?, ?, ?, ?)"), row);
        registry_ = std::make_shared<db::ProcedureRegistry>();
        registry_->AddReader(QStringLiteral("STATION..HandedOver"), {QStringLiteral("@From")}, [](db::ProcContext& ctx) {
            ctx.Rows(QStringLiteral("SELECT * FROM STATION..tbMixed WHERE RowID >= ? ORDER BY RowID"), {ctx.Arg(0)});
        });
        registry_->AddReader(QStringLiteral("STATION..KeptWhole"), {QStringLiteral("@From")}, [](db::ProcContext& ctx) {
            ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT * FROM STATION..tbMixed WHERE RowID >= ? ORDER BY RowID"), {ctx.Arg(0)});
        });
        conn_ = db::OpenEmbedded(HospitalPath(), registry_);
    }

    std::shared_ptr<db::ProcedureRegistry> registry_;
    std::unique_ptr<db::Connection> conn_;
};

TEST_F(RowViewTest, RowsHandedOverReadAsTheRowsKept)
{
    const QString query = QStringLiteral("SELECT RowID, Name, Amount, Code FROM STATION..tbMixed WHERE RowID >= ? ORDER BY RowID");
    const Rows expected = Kept(conn_->Open(query, {2}));
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(expected[0], (QStringList{"2", "NIÑO CHECK-UP, ÄRZTLICH", "0.1", "<null>"}));
    EXPECT_EQ(expected[1], (QStringList{"3", "", "<null>", "ÑA1"}));
    EXPECT_EQ(expected[2][3], "ÑO1");
    EXPECT_EQ(expected[3][3], "ÑO1");
    EXPECT_EQ(expected[4][3], "L9");
    const struct {
        const char* how;
        std::function<void(const db::RowVisitor&)> read;
    } cases[] = {
        {"one statement", [&](const db::RowVisitor& visit) { conn_->OpenRows(query, {2}, visit); }},
        {"a batch of two", [&](const db::RowVisitor& visit) { conn_->OpenRows(QStringLiteral("USE STATION; ") + query, {2}, visit); }},
        {"a procedure handing its query's rows over", [&](const db::RowVisitor& visit) { conn_->CallRows(QStringLiteral("STATION..HandedOver"), {2}, visit); }},
        {"a procedure keeping its rows", [&](const db::RowVisitor& visit) { conn_->CallRows(QStringLiteral("STATION..KeptWhole"), {2}, visit); }},
        {"a connection without its own reader", [&](const db::RowVisitor& visit) { VisitRows(conn_->Open(query, {2}), visit); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        for (int round = 0; round < 2; ++round) {  // the second time on statements kept from the first
            Collected collected(4);
            c.read(std::ref(collected));
            EXPECT_EQ(collected.rows, expected);
        }
    }
    // The procedure that hands its rows over still answers them whole to a plain call.
    EXPECT_EQ(Kept(conn_->Call(QStringLiteral("STATION..HandedOver"), {2}).rows), expected);
}

TEST_F(RowViewTest, ARowThatFailsLeavesTheConnectionReadyForTheNext)
{
    const QString query = QStringLiteral("SELECT RowID, Name FROM STATION..tbMixed ORDER BY RowID");
    int seen = 0;
    EXPECT_THROW(conn_->OpenRows(query, {}, [&](const db::RowView& row) {
        ++seen;
        EXPECT_EQ(row.FieldIndex(u"name"), 1);  // any letter case
        EXPECT_EQ(row.FieldIndex(u"Missing"), -1);
        row.Text(2);  // no such column: refused as a recordset refuses it
    }),
                 db::DbError);
    EXPECT_EQ(seen, 1);
    // The statement was reset: another workstation may write at once, and the same query reads again whole.
    auto other = OpenSecondWorkstation();
    EXPECT_EQ(other->Execute(QStringLiteral("UPDATE STATION..tbMixed SET Code = 'Z' WHERE RowID = 6")), 1);
    Collected collected(2);
    conn_->OpenRows(query, {}, std::ref(collected));
    EXPECT_EQ(collected.rows.size(), 6u);
    EXPECT_EQ(conn_->TransactionLevel(), 0);
}

}  // namespace
