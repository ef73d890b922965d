// bench_return_post [FOLDER]: a 30-line direct return of medicines on a hospital whose stock card holds
// 1,000,000 rows, against the same writes by prepared statements; and the issued-items list of a visit
// against its own query.
//
// Fills a hospital file (in FOLDER, a temporary folder by default; a file already there is used as it is)
// with 1,000,000 stock-card rows over 100,000 visits, and one visit issued 30 medicines on one slip. Over
// five rounds of ten returns each: the return through its transaction (the number drawn, each line checked
// against what its slip still holds, its stock card, log-book stamp, communication row, adjustment, remarks
// and staged slip line), and the floor: the same rows written and updated by prepared statements on a
// SQLite handle of its own in one transaction; both with the program's durability (synchronous=FULL), then
// without the disk's sync. Then the visit's issued-items list, through the component's reading, against its
// statement stepped on a read-only handle. Then the growth: the same return, without the disk's sync, and the
// same list, for that visit and for one issued 30 medicines the same way whose stock card also holds 6,000
// rows of the same items (100 earlier slips, charged and revoked) and its log book 3,000, in turn; and the long
// visit's list against its query. It prints the medians and each ratio beside its ceiling; the list's growth
// has none, as the list sums every stock-card row of the visit, which its query does alike. Every run, and every round of the growth's returns, starts
// from the same rows: what the returns added to the two visits goes first. Build it in Release.
#include <QCoreApplication>
#include <QFile>

#include "bench/BenchDrugs.h"
#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/BulkInsert.h"
#include "bench/GrowthFigure.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/IssuedItems.h"
#include "components/login/SharedConnection.h"
#include "medication/returns/ReturnPosting.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/server/EmbeddedServer.h"

namespace {

const int kRounds = bench::Times(5);
const int kReturns = bench::Times(10);
const int kRepeats = bench::Times(20);
const int kCardRows = bench::Rows(1000000);
const int kVisits = bench::Rows(100000);
constexpr int kLines = 30;
const QString kVisit = QStringLiteral("BENCH001B");
const QString kSlip = QStringLiteral("C9000T");
// The long history's visit, and what its history holds besides the slip returned from.
const QString kLongVisit = QStringLiteral("BENCH002B");
const QString kLongSlip = QStringLiteral("C9001T");
const int kEarlierSlips = bench::Rows(100);
const QString kHistoryUser = QStringLiteral("HISTORY");

QString Item(int line)
{
    return QStringLiteral("M%1").arg(line, 4, 10, QLatin1Char('0'));
}

// The long history's visit: 30 medicines issued on one slip, as the short one's, and before them 100 slips
// of the same items charged and revoked in full (the list shows none of them), each with its log-book entry.
void AddLongHistory(db::Connection& conn)
{
    if (conn.Open(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ?"), {kLongVisit}).Int(0) > 0)
        return;
    db::Transaction transaction(conn);
    for (int slip = 0; slip < kEarlierSlips; ++slip) {
        const QString earlier = QStringLiteral("C%1T").arg(8000 + slip);
        for (int line = 0; line < kLines; ++line) {
            for (const char* transType : {"", "D"}) {
                const int quantity = *transType ? -2 : 2;
                conn.Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, "
                                            "TransDate, Quantity, Amount, UserID, TransType) VALUES ('499998', ?, ?, '20', 'PH', ?, "
                                            "'2026-11-01 08:00:00', ?, ?, ?, ?)"),
                             {kLongVisit, Item(line), earlier, quantity, quantity * 10, kHistoryUser, QString::fromLatin1(transType)});
            }
            conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, RevenueID, ItemID, Quantity, RequestDate, "
                                        "RequestBy, ReferenceNum) VALUES (?, '499998', 'PC', ?, 2, '2026-11-01 08:00:00', ?, ?)"),
                         {kLongVisit, Item(line), kHistoryUser, earlier});
        }
    }
    for (int line = 0; line < kLines; ++line)
        conn.Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, "
                                    "Quantity, Amount, UserID) VALUES ('499998', ?, ?, '20', 'PH', ?, GETDATE(), 100000, 600000, ?)"),
                     {kLongVisit, Item(line), kLongSlip, kHistoryUser});
    transaction.Commit();
}

// What the returns wrote for the two visits, taken away.
void DropReturns(db::Connection& conn)
{
    db::Transaction transaction(conn);
    for (const char* table : {"INVENTORY..TBPHARMACOMMUNICATION", "STATION..tbBillAdjustInfo", "INVENTORY..tbPharmaCMPrint"})
        conn.Execute(QStringLiteral("DELETE FROM %1 WHERE IDNum IN (?, ?)").arg(QLatin1String(table)), {kVisit, kLongVisit});
    conn.Execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockcard WHERE IDNum IN (?, ?) AND TransType = 'C'"), {kVisit, kLongVisit});
    conn.Execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook WHERE IDNum IN (?, ?) AND ISNULL(RequestBy, '') <> ?"),
                 {kVisit, kLongVisit, kHistoryUser});
    transaction.Commit();
}

void Fill(const QString& path)
{
    bench::BulkInsert(path,
                      QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, "
                                     "Quantity, Amount, UserID) VALUES (?, ?, ?, '20', 'PH', ?, '2026-12-01 08:00:00', 2, 20, 'ERNURSE')"),
                      kCardRows, [](sqlite3_stmt* statement, int row) {
                          const int visit = row % kVisits;
                          const QByteArray hosp = QByteArray::number(500000 + visit);
                          const QByteArray id = QByteArray::number(2500000 + visit) + "B";
                          const QByteArray item = Item(row % 400).toUtf8();
                          const QByteArray slip = "C" + QByteArray::number(100000 + row / 10) + "T";
                          sqlite3_bind_text(statement, 1, hosp.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 2, id.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 3, item.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 4, slip.constData(), -1, SQLITE_TRANSIENT);
                      });
    auto conn = server::Open(path);
    db::Transaction transaction(*conn);
    conn->Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES ('20', 'PHARMACY', 'P')"));
    conn->Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCounter (CounterName, LastNumber) VALUES ('RAWMEMO', 1)"));
    for (int line = 0; line < kLines; ++line)
        conn->Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, RefNum, TransDate, "
                                     "Quantity, Amount, UserID) VALUES ('499999', ?, ?, '20', 'PH', ?, GETDATE(), 100000, 600000, 'ERNURSE')"),
                      {kVisit, Item(line), kSlip});
    transaction.Commit();
}

medication::returns::ReturnPostingInput Return(const QString& hospNum = QStringLiteral("499999"), const QString& idNum = kVisit,
                                              const QString& slip = kSlip)
{
    medication::returns::ReturnPostingInput in;
    in.hospNum = hospNum;
    in.idNum = idNum;
    in.doctorID = QStringLiteral("D002");
    in.room = QStringLiteral("ER-1");
    in.creditMemoShown = QStringLiteral("CM000001");
    in.user = QStringLiteral("ERNURSE");
    in.remarks = QStringLiteral("NOT USED");
    in.stationCode = QStringLiteral("ER");
    in.communicationParams = 13;
    // The account read again as the returns window's posting reads it.
    in.guard = {idNum, {}};
    in.guard.Check(modGlobals::VisitState::AccountClosed, modGlobals::AccountClosedWords());
    for (int line = 0; line < kLines; ++line)
        in.lines.push_back({line + 1, slip, Item(line), QStringLiteral("BENCH MEDICINE %1").arg(line), QStringLiteral("100000"),
                            QStringLiteral("1"), QStringLiteral("6.00")});
    return in;
}

// The same rows by hand, under a number of its own counter.
class RawReturn {
public:
    explicit RawReturn(const QString& path) : writer_(path, kStatements) {}

    void Post(const medication::returns::ReturnPostingInput& in)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        // What every line of the return binds alike, converted once.
        const bench::Utf8 number = QStringLiteral("RW%1").arg(++drawn_, 6, 10, QLatin1Char('0'));
        writer_.Run(kCounter, {"RAWMEMO"});
        const bench::Utf8 now = db::ToBound(QDateTime::currentDateTime()).toString();
        const bench::Utf8 hospNum = in.hospNum, idNum = in.idNum, user = in.user, doctor = in.doctorID, room = in.room,
                          station = in.stationCode, remarks = in.remarks, host = db::WorkstationName();
        for (const medication::returns::ReturnLine& line : in.lines) {
            const bench::Utf8 code = line.code, slip = line.chargeSlip;
            const double returned = line.qtyReturned.toDouble(), issued = line.qtyIssued.toDouble(), amount = line.amount.toDouble();
            writer_.Run(kCard, {hospNum, idNum, code, now, slip, returned, issued, amount, user, doctor, "20", room, "PC", number});
            writer_.Run(kLog, {idNum, hospNum, "PC", code, returned, now, user, slip});
            writer_.Run(kStamp, {station, idNum, "PC", code, slip});
            writer_.Run(kCommunication, {idNum, "PC", code, slip, number, issued, returned, amount, now, user, station, remarks});
            writer_.Run(kAdjust, {idNum, "PC", code, amount, nullptr, returned, number, remarks, now});
            writer_.Run(kRemarks, {remarks, number});
            writer_.Run(kStage, {user, number, line.description, returned, amount, slip, issued, idNum, host});
        }
        writer_.Exec("COMMIT");
    }

    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kCounter, kCard, kLog, kStamp, kCommunication, kAdjust, kRemarks, kStage };
    static constexpr const char* kStatements[] = {
        "UPDATE INVENTORY..tbInvCounter SET LastNumber = LastNumber + 1 WHERE CounterName = ?",
        "INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, TransDate, RefNum, Quantity, QuantityIssued, Amount, UserID, "
        "DoctorID, LocationID, RoomID, RevenueID, DepartmentID, TransType, CreditMemoNum) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PC', 'C', ?)",
        "INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, RevenueID, ItemID, Quantity, RequestDate, RequestBy, ReferenceNum) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        "UPDATE STATION..tbNurseLogBook SET StationID = ? WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ReferenceNum = ?",
        "INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNum, RevenueID, ItemID, ChargeSlip, CreditMemo, QtyIssued, QtyReturned, Amount, "
        "RequestDate, UserID, StationID, Remarks, RecordStatus, isPosted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', 1)",
        "INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RefNum, Remarks, TransDate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "UPDATE INVENTORY..tbInvStockcard SET Remarks = ? WHERE CreditMemoNum = ?",
        "INSERT INTO INVENTORY..tbPharmaCMPrint (UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IDNum, Workstation) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
    };

    bench::RawWriter writer_;
    int drawn_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv, bench::Start::Kind::Console);
    const QString path = start.File(QStringLiteral("stockcard_1m.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("1,000,000 stock-card rows"), Fill);
    db::Connection& conn = hospital.Conn();
    bench::OfferedDrugs drugs(conn);
    AddLongHistory(conn);
    DropReturns(conn);
    const medication::returns::ReturnPostingInput posting = Return();
    const medication::returns::ReturnPostingInput longPosting = Return(QStringLiteral("499998"), kLongVisit, kLongSlip);
    const auto returns = [&](const medication::returns::ReturnPostingInput& in) {
        return bench::MeanMilliseconds(kReturns, [&] { medication::returns::PostReturn(conn, drugs.Drug().Drug, in); });
    };
    const auto lists = [&](const QString& idNum) {
        return bench::MeanMilliseconds(kRepeats, [&] {
            if (IssuedItems::ListIssued(conn, idNum, true).size() != kLines)
                qFatal("the list misses lines of the visit");
        });
    };
    RawReturn raw(path);
    bench::SyncPasses{
        .what = QStringLiteral("direct return of %1 lines, 1,000,000 stock-card rows").arg(kLines),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] { return returns(posting); },
        .floorRound = [&] { return bench::MeanMilliseconds(kReturns, [&] { raw.Post(posting); }); },
    }.Run(conn);

    DropReturns(conn);

    bench::RawSqlite reader(path);
    // The visit's issued-items list against its statement stepped raw.
    const auto listAgainstItsQuery = [&](const QString& what, const QString& visit) {
        bench::PrintRatioOfRounds(
            kRounds, what, [&] { return lists(visit); }, QStringLiteral("its query, raw SQLite"),
            [&] {
                return bench::MeanMilliseconds(kRepeats, [&] {
                    reader.Run(IssuedItems::ListIssuedSql(), {visit, 0, QStringLiteral(""), QStringLiteral("")});
                });
            },
            1.5);
    };
    listAgainstItsQuery(QStringLiteral("issued-items list of a visit, 1,000,000 stock-card rows"), kVisit);

    const QString longHistory =
        QStringLiteral("a visit whose stock card also holds %L1 rows of the same items").arg(kEarlierSlips * kLines * 2);
    conn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    bench::GrowthFigure{
        .what = QStringLiteral("direct return of %1 lines, synchronous=OFF").arg(kLines),
        .shortHistory = QStringLiteral("a visit of the slip alone"),
        .longHistory = longHistory,
        .rounds = kRounds,
        .shortRound = [&] { return returns(posting); },
        .longRound = [&] { return returns(longPosting); },
        .reset = [&] { DropReturns(conn); },
    }.Run();
    conn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    bench::GrowthFigure{
        .what = QStringLiteral("issued-items list of a visit"),
        .shortHistory = QStringLiteral("a visit of the slip alone"),
        .longHistory = longHistory,
        .rounds = kRounds,
        .shortRound = [&] { return lists(kVisit); },
        .longRound = [&] { return lists(kLongVisit); },
        .ceiling = bench::kNoCeiling,  // the long visit's list holds every one of its slips' lines
    }.Run();
    listAgainstItsQuery(QStringLiteral("issued-items list of %1").arg(longHistory), kLongVisit);
    return 0;
}
