// bench_posted_medicines [FOLDER]: the list of a visit's posted medicines with its totals, and the list of its
// return requests, each against its own query.
//
// Fills a hospital file (in FOLDER, a temporary folder by default; a file already there is used as it is)
// with 1,000,000 stock-card rows, of which one visit holds 2,000 (issues, returns and adjustments) and
// 100,000 others the rest, and 200,000 return requests, of which that visit holds 200 and 10,000 others
// the rest. Over five rounds: the posted medicines through the drug component with the money totals as the window adds
// them, against the component's statement stepped on a read-only SQLite handle; and the visit's return
// requests through their procedure, against its statement. It prints the medians and each ratio beside
// its ceiling. Build it in Release.
#include <QCoreApplication>
#include <QFile>

#include "bench/BenchDrugs.h"
#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/BulkInsert.h"
#include "bench/RawSqlite.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "medication/returns/PendingReturnsData.h"
#include "medication/returns/PostedListRules.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"

namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(20);
const int kCardRows = bench::Rows(1000000);
const int kVisits = bench::Rows(100000);
const int kVisitRows = bench::Rows(2000);
const int kRequests = bench::Rows(200000);
const int kRequestVisits = bench::Rows(10000);
const int kVisitRequests = bench::Rows(200);
// The benched visit holds the first rows of both fills; the others go round the other visits.
const QByteArray kVisit = "2500000B";

QByteArray VisitOf(int row, int visits, int first)
{
    return row < first ? kVisit : QByteArray::number(2500001 + row % visits) + "B";
}

void Fill(const QString& path)
{
    bench::BulkInsert(path,
                      QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, "
                                     "TransType, Quantity, Amount, CreditMemoNum, UserID, Remarks) "
                                     "VALUES ('499999', ?, ?, '20', 'PH', ?, '2026-12-01 08:00:00', ?, ?, ?, ?, 'ERNURSE', ?)"),
                      kCardRows, [](sqlite3_stmt* statement, int row) {
                          const QByteArray id = VisitOf(row, kVisits, kVisitRows);
                          const QByteArray item = "M" + QByteArray::number(1000 + row % 400);
                          const QByteArray slip = "C" + QByteArray::number(100000 + row / 10) + "T";
                          // One line in ten returned under a credit memo, one in twenty adjusted off.
                          const char* kind = row % 10 == 3 ? "C" : row % 20 == 7 ? "D" : nullptr;
                          const QByteArray memo = "CM" + QByteArray::number(100000 + row);
                          sqlite3_bind_text(statement, 1, id.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 2, item.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 3, slip.constData(), -1, SQLITE_TRANSIENT);
                          if (kind)
                              sqlite3_bind_text(statement, 4, kind, -1, SQLITE_STATIC);
                          else
                              sqlite3_bind_null(statement, 4);
                          sqlite3_bind_double(statement, 5, kind && *kind == 'D' ? -2 : 2);
                          sqlite3_bind_double(statement, 6, kind && *kind == 'D' ? -1234.5 : 1234.5);
                          if (kind && *kind == 'C')
                              sqlite3_bind_text(statement, 7, memo.constData(), -1, SQLITE_TRANSIENT);
                          else
                              sqlite3_bind_null(statement, 7);
                          sqlite3_bind_text(statement, 8, kind ? "NOT USED" : "", -1, SQLITE_STATIC);
                      });
    bench::BulkInsert(path,
                      QStringLiteral("INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNum, RevenueID, ItemID, ChargeSlip, CreditMemo, QtyIssued, "
                                     "QtyReturned, Amount, RequestDate, UserID, StationID, Remarks, RecordStatus, isPosted) "
                                     "VALUES (?, 'PC', ?, ?, ?, 4, 1, 6, '2026-12-01 09:00:00', 'ERNURSE', 'ER', 'NOT USED', ?, ?)"),
                      kRequests, [](sqlite3_stmt* statement, int row) {
                          const QByteArray id = VisitOf(row, kRequestVisits, kVisitRequests);
                          const QByteArray item = "M" + QByteArray::number(1000 + row % 400);
                          const QByteArray slip = "C" + QByteArray::number(100000 + row / 10) + "T";
                          const QByteArray memo = "CM" + QByteArray::number(500000 + row);
                          sqlite3_bind_text(statement, 1, id.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 2, item.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 3, slip.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 4, memo.constData(), -1, SQLITE_TRANSIENT);
                          // Pending, revoked and posted in turn.
                          sqlite3_bind_text(statement, 5, row % 3 == 1 ? "R" : "", -1, SQLITE_STATIC);
                          if (row % 3 == 2)
                              sqlite3_bind_int(statement, 6, 1);
                          else
                              sqlite3_bind_null(statement, 6);
                      });
    auto conn = server::Open(path);
    db::Transaction transaction(*conn);
    conn->Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES ('20', 'PHARMACY', 'P')"));
    for (int item = 0; item < 400; ++item)
        conn->Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description) VALUES (?, ?, '500 MG TABLET')"),
                      {QStringLiteral("M%1").arg(1000 + item), QStringLiteral("BENCH MEDICINE %1").arg(item)});
    transaction.Commit();
}

// The statement of the return requests as their procedure runs it.
const QString kPendingSql = QStringLiteral(
    "SELECT R.RequestDate AS [Date/Time Requested], R.ChargeSlip AS [Ref. No.], R.ItemID AS Code, "
    "LTRIM(ISNULL(M.ItemName, '') + ' ' + ISNULL(M.Description, '')) AS Description, R.QtyReturned AS Qty, "
    "R.Amount AS [Net Amount], "
    "CASE WHEN ISNULL(R.RecordStatus, '') = 'R' THEN 'REVOKED' WHEN R.isPosted IS NOT NULL THEN 'POSTED' "
    "ELSE 'PENDING' END AS Status, R.CreditMemo AS [Credit Memo] "
    "FROM INVENTORY..TBPHARMACOMMUNICATION R LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = R.ItemID "
    "WHERE R.IDNum = ? ORDER BY R.RequestDate DESC");

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv, bench::Start::Kind::Console);
    const QString path = start.File(QStringLiteral("posted_1m.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("1,000,000 stock-card rows and 200,000 return requests"), Fill);
    db::Connection& conn = hospital.Conn();
    bench::OfferedDrugs drugs(conn);
    const QString visit = QString::fromLatin1(kVisit);
    bench::RawSqlite reader(path);

    double total = 0;
    bench::PrintRatioOfRounds(
        kRounds, QStringLiteral("posted medicines with totals, 2,000 of 1,000,000 stock-card rows"),
        [&] {
            return bench::MeanMilliseconds(kRepeats, [&] {
                db::Recordset list = drugs.Drug().Drug.ListPostedDrugs(visit, 2);
                if (list.RecordCount() != kVisitRows)
                    qFatal("the list misses postings of the visit");
                medication::returns::PostedTotals totals;
                for (; !list.Eof(); list.MoveNext())
                    totals.Add(list.Text(4), list.Number(6));
                total = totals.Total();
            });
        },
        QStringLiteral("its query, raw SQLite"),
        [&] { return bench::MeanMilliseconds(kRepeats, [&] { reader.Run(DrugCatalog::PostedListSql(), {visit, 0}); }); }, 1.5);
    bench::Out() << "posted total of the visit: " << medication::returns::TotalText(total) << "\n";
    bench::PrintRatioOfRounds(
        kRounds, QStringLiteral("return requests of a visit, 200 of 200,000"),
        [&] {
            return bench::MeanMilliseconds(kRepeats, [&] {
                if (medication::returns::LoadPendingReturnedItems(conn, visit).RecordCount() != kVisitRequests)
                    qFatal("the list misses requests of the visit");
            });
        },
        QStringLiteral("its query, raw SQLite"), [&] { return bench::MeanMilliseconds(kRepeats, [&] { reader.Run(kPendingSql, {visit}); }); },
        1.5);
    return 0;
}
