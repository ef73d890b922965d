// bench_charge_revocation [FOLDER]: the posted list of a visit with 2,000 posted lines, and the revocation
// of 200 ticked lines together, each against raw SQLite on the same rows.
//
// Fills an embedded hospital afresh (in FOLDER, a temporary folder by default; the revocations use its lines
// up) with 100 ER visits of 2,000 posted lines each, half services on the billing table and half drugs on
// the stock card. It times:
//  - the posted list of visit A as the window shows it when it becomes active (Get_Charges with the tick
//    column, until the list is filled and painted), against the list's statement as the embedded server
//    translates it, prepared and stepped on a SQLite handle of its own, every column read;
//  - the revocation of 200 lines of visit A (100 services, 100 drugs) in one transaction as the window
//    writes them (RevokeLinesTogether: verification, stock-card reversal, billing adjustment or charge
//    update, log row), against the same statements for the same kind of rows of visit B written by
//    prepared statements on a handle of its own in one transaction;
//  - each revocation starting from an empty write-ahead log, copied back untimed on a handle of its own: a
//    revocation of 200 lines writes a good part of what the log takes before SQLite copies it back, so the
//    copy otherwise fell on whichever side crossed the mark and that side paid for the other's pages too;
//  - the growth: the same revocation of 200 lines for a visit holding only the lines the rounds revoke, and
//    for one holding 10,000 more lines of the same items, in turn; and the long history's revocation against
//    its ceiling of 0.1 s.
// Build it in Release.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/GrowthFigure.h"
#include "bench/RawSqlite.h"
#include "charges/posting/LineRevocation.h"
#include "charges/window/OpenChargePosting.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/frmCharge.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/charges.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace {

const int kRounds = bench::Times(9);  // the first finds the visit's pages cold: the median stands on the warm ones
constexpr int kListRepeats = 5;
const int kVisits = bench::Rows(100, 2);
const int kLinesPerKind = bench::Rows(1000);  // per visit: this many services and as many drugs
const int kRevokedPerKind = bench::Rows(100, 2);  // per revocation: 200 lines
const int kLongHistoryPerKind = bench::Rows(5000);  // the long history's visit: this many more services and drugs
constexpr double kRevocationCeilingMs = 100;

using bench::Median;
using bench::Out;

QString Visit(int i) { return QStringLiteral("26%1B").arg(i, 5, 10, QLatin1Char('0')); }
const QString kVisitA = Visit(0);
const QString kVisitB = Visit(1);
// The growth's visits: the lines the rounds revoke, and those with a long history of the same items.
const QString kShortHistory = Visit(kVisits);
const QString kLongHistory = Visit(kVisits + 1);

QString ServiceSlip(int line) { return QStringLiteral("C%1A").arg(line); }
QString DrugSlip(int line) { return QStringLiteral("C%1S").arg(line); }
QString ServiceItem(int line) { return QStringLiteral("E00%1").arg(1 + line % 5); }
QString DrugItem(int line) { return QStringLiteral("M000%1").arg(1 + line % 5); }

// The posted lines, written through a handle of their own in one transaction.
void Fill(const QString& path)
{
    server::Open(path);  // the schema
    bench::RawWriter writer(path);
    writer.Exec("BEGIN");
    const int bill = writer.Prepare(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, "
                                                   "Amount, TransDate, UserID) VALUES (?, ?, 'ER', ?, 1, 100, ?, 'ERNURSE')"));
    const int card = writer.Prepare(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, LocationID, RevenueID, "
                                                   "RefNum, TransDate, Quantity, Amount, DosageID, UserID) "
                                                   "VALUES ('100001', ?, ?, '20', 'PH', ?, ?, 2, 12, 'TID', 'ERNURSE')"));
    for (int line = 0; line < kLinesPerKind; ++line) {
        const QString when = QStringLiteral("2026-12-%1 %2:%3:00").arg(1 + line % 13, 2, 10, QLatin1Char('0'))
                                 .arg(line % 24, 2, 10, QLatin1Char('0')).arg(line % 60, 2, 10, QLatin1Char('0'));
        for (int visit = 0; visit < kVisits; ++visit) {  // visits interleaved, as days of posting mix them
            writer.Run(bill, {Visit(visit), ServiceSlip(line), ServiceItem(line), when});
            writer.Run(card, {Visit(visit), DrugItem(line), DrugSlip(line), when});
        }
    }
    for (int line = 0; line < kLinesPerKind + kLongHistoryPerKind; ++line) {
        const QString when = QStringLiteral("2026-11-%1 08:00:00").arg(1 + line % 28, 2, 10, QLatin1Char('0'));
        for (const QString& visit : {kShortHistory, kLongHistory}) {
            if (visit == kShortHistory && line >= kRounds * kRevokedPerKind)
                continue;
            writer.Run(bill, {visit, ServiceSlip(line), ServiceItem(line), when});
            writer.Run(card, {visit, DrugItem(line), DrugSlip(line), when});
        }
    }
    for (const char* tsql :
         {"INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, RateA) VALUES "
          "('E001', 'SUTURING, SIMPLE', 'ER', 800), ('E002', 'WOUND DRESSING', 'ER', 300), "
          "('E003', 'NEBULIZATION', 'ER', 250), ('E004', 'ECG READING', 'ER', 300), "
          "('E005', 'MEDICAL CERTIFICATE', 'ER', 100)",
          "INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName) VALUES ('M0001', 'PARACETAMOL'), "
          "('M0002', 'AMOXICILLIN'), ('M0003', 'OMEPRAZOLE'), ('M0004', 'CEFTRIAXONE'), ('M0005', 'SALBUTAMOL')",
          "INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES ('20', 'PHARMACY', 'P')",
          "INSERT INTO BILLING..tbBillARCodes (RevenueID, ModuleCode, TransType, ARCode) VALUES ('ER', 'ERM', '2', '1202-ER')",
          "INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERMultiCancelChargeAssess', '1', '1')"})
        writer.Run(writer.Prepare(QString::fromLatin1(tsql)), {});
    writer.Exec("COMMIT");
}

// Lines first..first+count-1 of each kind of a visit, as the list shows them.
QList<charges::RevocationLine> Lines(int first, int count)
{
    QList<charges::RevocationLine> lines;
    for (int line = first; line < first + count; ++line) {
        lines.append({"ER", ServiceItem(line), "SERVICE", "1", "100", ServiceSlip(line), {}, {}, {}});
        lines.append({"PH", DrugItem(line), "DRUG", "2", "12", DrugSlip(line), "20", {}, "TID"});
    }
    return lines;
}

// The same writes by hand: per line the remaining quantity, the code the reversal needs (the
// accounts-receivable code of a service, the inventory type of a drug's location), the reversal, the
// billing adjustment of a drug and the log row.
class RawRevocation {
public:
    explicit RawRevocation(const QString& path) : writer_(path)
    {
        billLeft_ = writer_.Prepare(QStringLiteral("SELECT ISNULL(SUM(Quantity), 0) FROM BILLING..tbBillOPDailyOut "
                                                   "WHERE IDNum = ? AND ItemID = ? AND RefNum = ? AND RevenueID = ?"));
        cardLeft_ = writer_.Prepare(QStringLiteral("SELECT ISNULL(SUM(Quantity), 0) FROM INVENTORY..tbInvStockcard "
                                                   "WHERE IDNum = ? AND ItemId = ? AND RefNum = ? AND RevenueID = ?"));
        arCode_ = writer_.Prepare(QStringLiteral("SELECT COUNT(ARCode) FROM BILLING..tbBillARCodes "
                                                 "WHERE RevenueID = ? AND ModuleCode = 'ERM' AND TransType = '2'"));
        location_ = writer_.Prepare(QStringLiteral("SELECT COUNT(InventoryType) FROM INVENTORY..tbInvLocation WHERE LocationID = ?"));
        billReversal_ = writer_.Prepare(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, "
                                                       "Amount, TransDate, UserID) VALUES (?, ?, ?, ?, ?, ?, GETDATE(), ?)"));
        cardReversal_ = writer_.Prepare(QStringLiteral(
            "INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemId, TransDate, RefNum, Quantity, QuantityIssued, Amount, "
            "UserID, DosageID, LocationID, RoomID, RevenueID, DepartmentID, TransType, PatientType) "
            "VALUES (?, ?, ?, GETDATE(), ?, ?, 0, ?, ?, ?, ?, 'ER', 'PH', 'PH', 'D', 'O')"));
        adjustment_ = writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, "
                                                     "Quantity, RefNum, Remarks, TransDate, HostName) "
                                                     "VALUES (?, 'PH', ?, ?, '', ?, ?, '', GETDATE(), Host_Name())"));
        log_ = writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
                                              "VALUES (?, GETDATE(), ?, 'ERNURSE', Host_Name(), 'ER')"));
    }
    void Run(const QString& visit, const QList<charges::RevocationLine>& lines)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        const bench::Utf8 idNum = visit;
        for (const charges::RevocationLine& l : lines) {
            const bench::Utf8 item = l.ItemID, slip = l.ChargeSlip, revenue = l.RevenueID;
            const double quantity = -l.Quantity.toDouble(), amount = -l.Amount.toDouble();
            if (l.LocationID.isEmpty()) {
                if (writer_.Single(billLeft_, {idNum, item, slip, revenue}) <= 0)
                    qFatal("nothing left of %s", qPrintable(l.ChargeSlip));
                writer_.Single(arCode_, {revenue});
                writer_.Run(billReversal_, {idNum, slip, revenue, item, quantity, amount, "ERNURSE"});
            } else {
                if (writer_.Single(cardLeft_, {idNum, item, slip, revenue}) <= 0)
                    qFatal("nothing left of %s", qPrintable(l.ChargeSlip));
                const bench::Utf8 location = l.LocationID;
                writer_.Single(location_, {location});
                writer_.Run(cardReversal_, {"100001", idNum, item, slip, quantity, amount, "ERNURSE", l.DosageID, location});
                writer_.Run(adjustment_, {idNum, item, amount, quantity, slip});
            }
            writer_.Run(log_, {idNum, QStringLiteral("Revoke Charge: %1 %2").arg(l.ItemID, l.ChargeSlip)});
        }
        writer_.Exec("COMMIT");
    }

private:
    bench::RawWriter writer_;
    int billLeft_, cardLeft_, arCode_, location_, billReversal_, cardReversal_, adjustment_, log_;
};

double Milliseconds(const std::function<void()>& run, int repeats = 1) { return bench::MeanMilliseconds(repeats, run); }

}  // namespace

int main(int argc, char** argv)
{
    if (kRounds * kRevokedPerKind > kLinesPerKind)
        qFatal("every round revokes lines of its own: %d rounds of %d lines need more than %d", kRounds, kRevokedPerKind, kLinesPerKind);
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("revocation-200000.sqlite"));
    Out() << "Filling the hospital...\n" << Qt::flush;
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    Fill(path);

    auto conn = server::Open(path);
    auto& state = session::App();
    state.session.connection = conn.get();
    session::Switches().LoadParameters();
    // The drug component writes the stock-card reversal on the session's connection, as at start-up.
    static const int offer = 0;
    components::OfferConnection(&offer, QStringLiteral("bench"), conn.get());
    state.components.DrugItem = std::make_shared<DrugCatalog::clsDrug>();
    state.components.DrugItem->InitConnect(QStringLiteral("bench"));

    charges::frmCharge& form = charges::frmCharge::Instance();
    form.txtId->setText(kVisitA);
    form.txtPno->setText(QStringLiteral("100001"));
    form.resize(1280, 900);
    form.show();
    QApplication::processEvents();
    bench::RawSqlite rawList(path);
    RawRevocation rawRevocation(path);
    bench::RawWriter logKeeper(path);
    const auto startFromAnEmptyLog = [&] { logKeeper.Exec("PRAGMA wal_checkpoint(RESTART)"); };
    const QString listStatement = server::ListAllERChargesStatement(QStringLiteral("BILLING..tbBillOPDailyOut"));

    const auto context = [&](const QString& idNum) {
        // The visit read again as Post Charges' revocation reads it.
        return charges::RevocationContext{QStringLiteral("100001"), idNum, QStringLiteral("O"), QStringLiteral("ER"), QStringLiteral("ER/OPD"),
                                          QStringLiteral("ERNURSE"), {}, {}, conn->ServerNow(), QDateTime(), true, false,
                                          charges::ChargeRevocationGuard(idNum)};
    };
    std::vector<double> listTimes, rawListTimes, revokeTimes, rawRevokeTimes;
    int rows = 0, rawRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        listTimes.push_back(Milliseconds(
            [&] {
                form.Get_Charges();
                form.mshflexList->viewport()->repaint();
                rows = form.postedCharges->PostedRows();
            },
            kListRepeats));
        rawListTimes.push_back(Milliseconds([&] { rawRows = rawList.Run(listStatement, {kVisitA, kVisitA}); }, kListRepeats));
    }
    for (int round = 0; round < kRounds; ++round) {
        const int first = round * kRevokedPerKind;
        const QList<charges::RevocationLine> lines = Lines(first, kRevokedPerKind);
        startFromAnEmptyLog();
        revokeTimes.push_back(Milliseconds([&] { charges::RevokeLinesTogether(*conn, lines, context(kVisitA)); }));
        startFromAnEmptyLog();
        rawRevokeTimes.push_back(Milliseconds([&] { rawRevocation.Run(kVisitB, lines); }));
    }
    if (rows != rawRows || rawRows != 2 * kLinesPerKind)
        qFatal("the list shows %d rows, the raw query %d", rows, rawRows);
    const double list = Median(listTimes), rawListTime = Median(rawListTimes);
    const double revoke = Median(revokeTimes), rawRevoke = Median(rawRevokeTimes);
    Out() << "\nMedians of " << kRounds << " rounds, in milliseconds (the list the mean of " << kListRepeats << " runs):\n";
    bench::PrintRatio(QStringLiteral("posted list of %1 lines, window").arg(rows), list, QStringLiteral("raw"), rawListTime, 2);
    bench::PrintRatio(QStringLiteral("revocation of %1 lines together, window's writes").arg(2 * kRevokedPerKind), revoke,
                      QStringLiteral("raw"), rawRevoke, 2);
    // Each round revokes lines of its own, the same ones on both visits.
    int shortRounds = 0, longRounds = 0;
    const auto revokeRound = [&](const QString& idNum, int& round) {
        const QList<charges::RevocationLine> lines = Lines(round++ * kRevokedPerKind, kRevokedPerKind);
        startFromAnEmptyLog();
        return Milliseconds([&] { charges::RevokeLinesTogether(*conn, lines, context(idNum)); });
    };
    const double longRevoke =
        bench::GrowthFigure{
            .what = QStringLiteral("revocation of %1 lines together").arg(2 * kRevokedPerKind),
            .shortHistory = QStringLiteral("a visit of the %1 lines the rounds revoke").arg(2 * kRounds * kRevokedPerKind),
            .longHistory = QStringLiteral("a visit with %L1 more of the same items").arg(2 * (kLinesPerKind - kRounds * kRevokedPerKind + kLongHistoryPerKind)),
            .rounds = kRounds,
            .shortRound = [&] { return revokeRound(kShortHistory, shortRounds); },
            .longRound = [&] { return revokeRound(kLongHistory, longRounds); },
        }.Run().second;
    Out() << QStringLiteral("revocation of %1 lines together on the long history: %2 ms%3\n")
                 .arg(2 * kRevokedPerKind)
                 .arg(longRevoke, 0, 'f', 3)
                 .arg(bench::Ceiling(longRevoke, kRevocationCeilingMs));
    Out().flush();
    charges::frmCharge::Unload();
    state.components.DrugItem.reset();
    components::WithdrawConnection(&offer);
    state.session.connection = nullptr;
    return 0;
}
