// The statements that saves, revocations and lists run by a key reach their rows through that key's index on a
// visit with a long history of the same items: never by walking the visit's (or the day's) rows for one row,
// whether the file was never analysed, analysed while the history was short, or analysed with it long.
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

#include "tests/support/ErTest.h"

namespace {

const QString kLongVisit = QStringLiteral("LONG001B");
constexpr int kLongHistoryRows = 2000;  // rows of the visit in each table, five items over and over
constexpr int kOtherPlanVisits = 40;

QString PlanItem(int row) { return QStringLiteral("M000%1").arg(1 + row % 5); }
QString PlanSlip(int row) { return QStringLiteral("C%1S").arg(100000 + row / 2); }
QString PlanWhen(int row)
{
    return QDateTime(QDate(2026, 11, 1), QTime(8, 0)).addSecs(row * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// One table's rows: the statement and the values of its row number `row` of visit `visit`.
struct HistoryRows {
    QString insert;
    std::function<db::Params(const QString& visit, int row)> values;
};

const std::vector<HistoryRows>& PlanHistoryTables()
{
    static const std::vector<HistoryRows> tables = {
        {QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, IDNum, ItemID, RevenueID, ReferenceNum, Quantity) "
                        "VALUES (?, ?, ?, 'PH', ?, 1)"),
         [](const QString& visit, int row) { return db::Params{row + 1, visit, PlanItem(row), PlanSlip(row)}; }},
        {QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate) "
                        "VALUES (?, ?, 'ER', ?, 1, 100, ?)"),
         [](const QString& visit, int row) { return db::Params{visit, PlanSlip(row), PlanItem(row), PlanWhen(row)}; }},
        {QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate) "
                        "VALUES (?, ?, 'ER', ?, 1, 100, ?)"),
         [](const QString& visit, int row) { return db::Params{visit, PlanSlip(row), PlanItem(row), PlanWhen(row)}; }},
        {QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, RefNum, RevenueID, Quantity, Amount, TransDate) "
                        "VALUES ('100001', ?, ?, ?, 'PH', 2, 12, ?)"),
         [](const QString& visit, int row) { return db::Params{visit, PlanItem(row), PlanSlip(row), PlanWhen(row)}; }},
        {QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RequestDate) VALUES (?, 'LB', ?, ?)"),
         [](const QString& visit, int row) { return db::Params{visit, PlanItem(row), PlanWhen(row)}; }},
        {QStringLiteral("INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, RefNum) VALUES (?, 'PH', ?, ?)"),
         [](const QString& visit, int row) { return db::Params{visit, PlanItem(row), PlanSlip(row)}; }},
        {QStringLiteral("INSERT INTO LABORATORY..tbLabResultRelease (RequestNum, IDNum, StationID, LabExamID) VALUES (?, ?, 'ER', ?)"),
         [](const QString& visit, int row) { return db::Params{QString::number(row + 1), visit, PlanItem(row)}; }},
        {QStringLiteral("INSERT INTO STATION..tbNurseResultsAutoPrint (RequestNum, IDNum, RevenueID, StationID) VALUES (?, ?, 'LB', 'ER')"),
         [](const QString& visit, int row) { return db::Params{QString::number(row + 1), visit}; }},
        // The walk-ins of many days, all under the one 'CASH' account.
        {QStringLiteral("INSERT INTO BILLING..tbCashAssessment (IDNum, HospNum, AssessNum, RevenueID, ItemID, Quantity, Amount, TransDate) "
                        "VALUES (?, ?, ?, 'ER', ?, 1, 300, DATEADD(mi, ?, '2026-09-01'))"),
         [](const QString& visit, int row) {
             return db::Params{visit == kLongVisit ? QStringLiteral("CASH") : visit, visit, QStringLiteral("ER%1").arg(row / 4), PlanItem(row),
                               row * 60};
         }},
    };
    return tables;
}

// Rows first..first+count-1 of the long visit, and one row each of other visits, in one transaction.
void AddPlanHistory(db::Connection& conn, int first, int count)
{
    db::Transaction transaction(conn);
    for (const HistoryRows& table : PlanHistoryTables()) {
        for (int row = first; row < first + count; ++row)
            conn.Execute(table.insert, table.values(kLongVisit, row));
        for (int other = 0; other < kOtherPlanVisits; ++other)
            conn.Execute(table.insert, table.values(QStringLiteral("OTHER%1B").arg(other, 3, 10, QLatin1Char('0')), kLongHistoryRows + first + other));
    }
    transaction.Commit();
}

struct KeyedStatement {
    const char* what;
    const char* sql;
    const char* table;                // the table whose keyed rows the statement reads, as the plan names it
    std::vector<const char*> indexes;  // the plan reaches it through one of these, with the key's columns
};

const KeyedStatement kKeyedStatements[] = {
    {"medicine request: the typed dosage on the request's log-book entry",
     "UPDATE STATION..tbNurseLogBook SET Frequency = ? WHERE RequestNum = ? AND IDNum = ? AND ItemID = ?", "STATION..tbNurseLogBook",
     {"ixNurseLogBookRequestLine (RequestNum=? AND IDNum=? AND ItemID=?)"}},
    {"charge revocation: what is left of a posted service line",
     "SELECT COUNT(*) AS Lines, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount FROM BILLING..tbBillOPDailyOut "
     "WHERE IDNum = ? AND ItemID = ? AND RefNum = ? AND RevenueID = ?",
     "BILLING..tbBillOPDailyOut", {"ixOPDailyOutVisitItem (IDNum=? AND ItemID=? AND RefNum=? AND RevenueID=?)", "ixOPDailyOutRefNum (RefNum=?)"}},
    {"charge revocation: what is left of an admission's posted line",
     "SELECT COUNT(*) AS Lines, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount FROM BILLING..tbBillDailyBill "
     "WHERE IDNum = ? AND ItemID = ? AND RefNum = ? AND RevenueID = ?",
     "BILLING..tbBillDailyBill", {"ixDailyBillVisitItem (IDNum=? AND ItemID=? AND RefNum=? AND RevenueID=?)", "ixDailyBillRefNum (RefNum=?)"}},
    {"request revocation: what is still charged of the request's line",
     "SELECT COUNT(*) AS Lines, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount FROM BILLING..tbBillOPDailyOut "
     "WHERE IDNum = ? AND RefNum = ? AND RevenueID = ? AND ItemID = ?",
     "BILLING..tbBillOPDailyOut", {"ixOPDailyOutVisitItem (IDNum=? AND ItemID=? AND RefNum=? AND RevenueID=?)", "ixOPDailyOutRefNum (RefNum=?)"}},
    {"charge revocation: what is left of a posted drug line",
     "SELECT COUNT(*) AS Lines, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount FROM INVENTORY..tbInvStockcard "
     "WHERE IDNum = ? AND ItemId = ? AND RefNum = ? AND RevenueID = ? AND ISNULL(TransType, '') IN ('', 'D')",
     "INVENTORY..tbInvStockcard", {"ixStockcardVisitItem (IDNum=? AND ItemId=? AND RefNum=?)", "ixStockcardSlipItem (RefNum=? AND ItemId=?"}},
    {"charge revocation: the next stock-card row of a package line",
     "SELECT ISNULL(MIN(SequenceNumber), 0) AS SequenceNumber FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemId = ? "
     "AND RefNum = ? AND ISNULL(PackageID, '') = '' AND SequenceNumber > ?",
     "INVENTORY..tbInvStockcard", {"ixStockcardVisitItem (IDNum=? AND ItemId=? AND RefNum=?", "ixStockcardSlipItem (RefNum=? AND ItemId=?"}},
    {"direct return: what the slip still holds of the item",
     "SELECT SUM(CASE WHEN ISNULL(TransType, '') = 'C' THEN -ABS(Quantity) ELSE Quantity END) AS Held "
     "FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND RefNum = ? AND ItemId = ?",
     "INVENTORY..tbInvStockcard", {"ixStockcardVisitItem (IDNum=? AND ItemId=? AND RefNum=?)", "ixStockcardSlipItem (RefNum=? AND ItemId=?)"}},
    {"direct return: the unit price the item was charged at on its slip",
     "SELECT SUM(Amount) * 1.0 / SUM(Quantity) AS Amount FROM INVENTORY..tbInvStockcard WHERE RefNum = ? AND ItemId = ? "
     "AND ISNULL(TransType, '') = '' AND Quantity > 0 HAVING SUM(Quantity) > 0",
     "INVENTORY..tbInvStockcard", {"ixStockcardSlipItem (RefNum=? AND ItemId=?)"}},
    {"direct return: the station stamped on the item's log-book entries of the slip",
     "UPDATE STATION..tbNurseLogBook SET StationID = ? WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ReferenceNum = ?",
     "STATION..tbNurseLogBook", {"ixNurseLogBookReference (IDNum=? AND ItemID=? AND ReferenceNum=?)"}},
    {"posted medicines: a return's remarks", "SELECT ISNULL(Remarks, '') AS Remarks FROM BILLING..tbBillAdjustInfo WHERE RefNum = ?",
     "STATION..tbBillAdjustInfo", {"ixBillAdjustInfoRefNum (RefNum=?)"}},
    {"exam request: the item's last request for the visit",
     "SELECT TOP 1 RequestDate AS Requestdate, RequestNum FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID = ? "
     "AND RevenueID = ? AND ISNULL(RecordStatus, '') = '' ORDER BY RequestDate DESC",
     "STATION..tbNurseCommunicationFile", {"ixNurseCommunicationItem (IDNum=? AND RevenueID=? AND ItemID=?)"}},
    {"laboratory release: one result acknowledged",
     "UPDATE LABORATORY..tbLabResultRelease SET ReleasedBy = ?, ReleaseDate = GETDATE() WHERE RequestNum = ? AND IDNum = ? "
     "AND LabExamID = ? AND ReleaseDate IS NULL",
     "LABORATORY..tbLabResultRelease", {"ixLabResultReleaseRequest (RequestNum=? AND LabExamID=?)"}},
    {"result auto-print: one result marked printed",
     "UPDATE STATION..tbNurseResultsAutoPrint SET PrintedDate = GETDATE() WHERE RequestNum = ? AND RevenueID = ? AND PrintedDate IS NULL",
     "STATION..tbNurseResultsAutoPrint", {"ixNurseResultsAutoPrintRequest (RequestNum=? AND RevenueID=?)"}},
    {"walk-in assessment list: the last 24 hours of the walk-ins, not every day's",
     "SELECT LineID, AssessNum, ItemID, Amount FROM BILLING..tbCashAssessment WHERE IDNum = ? "
     "AND TransDate >= DATEADD(hh, -24, GETDATE()) ORDER BY TransDate, LineID",
     "BILLING..tbCashAssessment", {"ixCashAssessmentIDNum (IDNum=? AND TransDate>?)"}},
};

// The plan's lines for the table: "SEARCH <table> USING INDEX ..." or "SCAN <table> ...".
QStringList QueryPlanOf(db::Connection& conn, const KeyedStatement& statement)
{
    const QString sql = QString::fromLatin1(statement.sql);
    db::Params values;
    for (qsizetype i = 0; i < sql.count(QLatin1Char('?')); ++i)
        values.append(QStringLiteral("X"));
    QStringList lines;
    for (db::Recordset rs = conn.Open(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values); !rs.Eof(); rs.MoveNext())
        lines.append(rs.Text(3));
    return lines;
}

// An empty text when every read of the table goes through one of the expected indexes, else what the plan does.
QString WalkOf(db::Connection& conn, const KeyedStatement& statement)
{
    const QStringList plan = QueryPlanOf(conn, statement);
    const QString table = QString::fromLatin1(statement.table);
    bool reached = false;
    for (const QString& line : plan) {
        if (!line.contains(QLatin1Char(' ') + table + QLatin1Char(' '), Qt::CaseInsensitive) && !line.endsWith(QLatin1Char(' ') + table))
            continue;
        bool keyed = false;
        for (const char* index : statement.indexes)
            keyed = keyed || (line.startsWith(QLatin1String("SEARCH")) && line.contains(QStringLiteral("INDEX ") + QLatin1String(index)));
        if (!keyed)
            return line;
        reached = true;
    }
    return reached ? QString() : QStringLiteral("no read of %1 in the plan: %2").arg(table, plan.join(QStringLiteral("; ")));
}

using QueryPlanTest = ErTest;

TEST_F(QueryPlanTest, KeyedStatementsUseTheirKeysIndexOnALongHistoryAnalysedOrNot)
{
    const auto check = [&](const char* state) {
        SCOPED_TRACE(state);
        // A connection of its own reads the statistics as they are now.
        const std::unique_ptr<db::Connection> station = OpenSecondWorkstation();
        for (const KeyedStatement& statement : kKeyedStatements) {
            SCOPED_TRACE(statement.what);
            const QString walk = WalkOf(*station, statement);
            EXPECT_TRUE(walk.isEmpty()) << walk.toStdString();
        }
    };
    AddPlanHistory(Db(), 0, 10);
    check("never analysed");
    Db().Execute(QStringLiteral("ANALYZE"));
    AddPlanHistory(Db(), 10, kLongHistoryRows - 10);
    check("analysed while the visit's history was short");
    Db().Execute(QStringLiteral("ANALYZE"));
    check("analysed with the visit's long history");
}

}  // namespace
