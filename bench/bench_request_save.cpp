// bench_request_save [FOLDER]: sending the chart's order basket, and loading the request lists of tab 1,
// against the same work done directly in SQLite.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default): 100,000
// visits and 1,000,000 requests, 1,000 of them (processed, pending and with results, by thirds) for one
// visit, the rest spread over the others. A file filled before is kept as filled, and each run works on a
// copy of it, since the requests a run sends pile onto its visit. Then, over five rounds:
// - a 40-row basket (laboratory, x-ray, ultrasound, CT and heart-station rows) sent through the save's
//   transaction as the chart runs it, and the floor: the same rows (each request, its logbook entry, the
//   laboratory rows' staging rows, after the user's staging rows are cleared) written by prepared
//   statements on a SQLite handle of its own in one transaction, with the program's durability
//   (synchronous=FULL); then both again without the disk's sync, which leaves the processor's work alone;
// - Get_CanPenProc for the visit with 1,000 requests (the chart opened offscreen), and the raw queries of
//   its three request lists and its assessment list, every column read.
// It prints the medians and each ratio beside its ceiling. Build it in Release.
#include <QApplication>
#include <QTableWidget>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/ChartSession.h"
#include "bench/RawSqlite.h"
#include "bench/StatementCounts.h"
#include "bench/SyncPasses.h"
#include "bench/RequestListsRaw.h"
#include "chart/ordering/RequestSave.h"
#include "chart/window/frmFinal.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tools/fill_hospital/BulkWriter.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kRounds = bench::Times(5);
const int kSaves = bench::Times(10);        // each round times this many saves and gives their mean
const int kLoads = bench::Times(5);         // and this many loads of the request lists
const int kVisits = bench::Rows(100000);
const int kRequests = bench::Rows(1000000);
const int kVisitRequests = bench::Rows(1000);
constexpr int kBasketRows = 40;
const QString kUser = QStringLiteral("ERNURSE");
const QString kStation = QStringLiteral("ER");

using bench::Median;
using bench::Out;

// The visit at a place among the filled ones, in IDNum order.
struct Visit {
    QString idNum;
    QString hospNum;
};

Visit VisitAt(db::Connection& conn, int place)
{
    db::Recordset visits = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visits.Move(place);
    return {visits.Text(0), visits.Text(1)};
}

// A million requests: the listed visit's thousand by thirds (processed, pending, with results), the rest over
// the other visits, all states mixed, some revoked.
void AddRequests(const QString& path, db::Connection& conn, const Visit& listed)
{
    const QStringList idNums = [&] {
        QStringList all;
        db::Recordset visits = conn.Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient"));
        for (; !visits.Eof(); visits.MoveNext())
            all << visits.Text(0);
        return all;
    }();
    const char* const departments[] = {"LB", "XR", "US", "CT", "HS"};
    const QDateTime start = conn.ServerNow().addDays(-700);
    fill::BulkWriter writer(path);
    auto requests = writer.PrepareInsert(QStringLiteral("STATION..tbNurseCommunicationFile"),
                                         {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("RevenueID"),
                                          QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("Quantity"),
                                          QStringLiteral("RequestDate"), QStringLiteral("RequestBy"), QStringLiteral("StationID"),
                                          QStringLiteral("Stat"), QStringLiteral("RecordStatus"), QStringLiteral("ProcessBy"),
                                          QStringLiteral("ProcessDate"), QStringLiteral("ResultBy"), QStringLiteral("ResultDate"),
                                          QStringLiteral("Remarks")});
    const int step = kRequests / kVisitRequests;
    for (int i = 0; i < kRequests; ++i) {
        const bool ours = i % step == 0;
        const QString idNum = ours ? listed.idNum : idNums[int(qint64(i) * 7919 % idNums.size())];
        if (!ours && idNum == listed.idNum)
            continue;
        const QDateTime requested = start.addSecs(qint64(i) * 60);
        const int state = ours ? (i / step) % 3 : i % 4;  // 0 processed, 1 pending, 2 with results, 3 revoked
        const bool processed = state == 0 || state == 2;
        const QVariant noDate(QMetaType::fromType<QDateTime>());
        requests.Run({idNum, ours ? listed.hospNum : QString(), QLatin1String(departments[i % 5]),
                      QStringLiteral("B%1").arg(i % 300, 4, 10, QLatin1Char('0')),
                      QStringLiteral("BENCH EXAMINATION NUMBER %1").arg(i % 300), 1, requested, kUser, kStation,
                      i % 3 == 0 ? QStringLiteral("Y") : QStringLiteral("N"), state == 3 ? QStringLiteral("R") : QString(),
                      processed ? QStringLiteral("LABTECH") : QString(), processed ? QVariant(requested.addSecs(1800)) : noDate,
                      state == 2 ? QStringLiteral("LABTECH") : QString(), state == 2 ? QVariant(requested.addSecs(7200)) : noDate,
                      QStringLiteral("FASTING")});
    }
    writer.Commit();
}

chart::RequestSaveInput Basket(const Visit& visit)
{
    chart::RequestSaveInput in;
    in.hospNum = visit.hospNum;
    in.idNum = visit.idNum;
    in.patientType = QStringLiteral("O");
    in.user = kUser;
    in.doctorCode = QStringLiteral("1001");
    in.doctorName = QStringLiteral("REYES, JOSE");
    in.stationCode = kStation;
    const char* const departments[] = {"LB", "LB", "XR", "US", "CT", "HS", "LB", "XR"};
    for (int i = 0; i < kBasketRows; ++i) {
        orders::OrderRow row;
        row.Dept = QLatin1String(departments[i % 8]);
        row.Code = QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0'));
        row.Description = QStringLiteral("BENCH EXAMINATION NUMBER %1").arg(i);
        row.Qty = QStringLiteral("1");
        row.Amount = QStringLiteral("%1.00").arg(250 + 10 * i);
        row.Section = row.Dept == QLatin1String("LB") ? QStringLiteral("CHM") : QString();
        row.Specimen = row.Dept == QLatin1String("LB") ? QStringLiteral("BLD") : QString();
        row.Stat = i % 5 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
        row.Remarks = QStringLiteral("FASTING");
        row.AMPickUp = QStringLiteral("0");
        row.PortableMachine = QStringLiteral("0");
        in.rows.push_back(row);
    }
    // What the chart reads again inside the save: the registration, the account, each department's clearance.
    in.guard = chart::RequestSaveGuard(in.idNum, in.rows, std::nullopt, {});
    return in;
}

// The same rows by hand; the request number is the row's own, as the request procedure answers it.
class RawSave {
public:
    explicit RawSave(const QString& path) : writer_(path, kStatements) {}

    void Save(const chart::RequestSaveInput& in)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        // What every row of the basket binds alike, converted once.
        const bench::Utf8 now = db::ToBound(QDateTime::currentDateTime()).toString();
        const bench::Utf8 host = db::WorkstationName();
        const bench::Utf8 idNum = in.idNum, hospNum = in.hospNum, patientType = in.patientType, doctor = in.doctorCode, user = in.user,
                          station = in.stationCode, doctorName = in.doctorName;
        writer_.Run(kDeleteStaging, {user});
        writer_.Run(kDeleteCharging, {user});
        for (const orders::OrderRow& row : in.rows) {
            const bench::Utf8 code = row.Code, dept = row.Dept, section = row.Section, specimen = row.Specimen, stat = row.Stat;
            const double quantity = row.Qty.toDouble();
            writer_.Run(kInsertRequest, {idNum, hospNum, patientType, code, row.Amount, quantity, "", section, now, dept, doctor, user,
                                         row.Remarks, row.Description, station, stat, specimen, "0", "0", row.AMPickUp.toInt(), doctorName,
                                         row.PortableMachine.toInt(), row.Reason, row.RequestGridValue, 0, host});
            writer_.Run(kInsertLog, {writer_.LastRowId(), idNum, hospNum, dept, code, quantity, "", now, user, station});
            if (row.Dept == QLatin1String("LB"))
                writer_.Run(kInsertStaging, {code, specimen, section, user, stat, station, now});
        }
        writer_.Exec("COMMIT");
    }

    void Pragma(const QString& pragma) { writer_.Exec(pragma); }
    quint64 StatementsRun() const { return writer_.StatementsRun(); }

private:
    enum { kDeleteStaging, kDeleteCharging, kInsertRequest, kInsertLog, kInsertStaging };
    static constexpr const char* kStatements[] = {
        "DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?",
        "DELETE FROM STATION..tbNurse_DepartmentCharging WHERE UserID = ?",
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, PatientType, ItemID, Amount, Quantity, ItemText, SectionID, "
        "RequestDate, RevenueID, DoctorCode, RequestBy, Remarks, Description, StationID, Stat, SpecimenID, TransplantCode, "
        "DialysisCode, AMPickUp, DoctorName, PortableMachine, Reason, DepartmentInfo, toinclude, RecordStatus, HostName) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?)",
        "INSERT INTO STATION..tbNurseLogBook (RequestNum, IDNum, HospNum, RevenueID, ItemID, Quantity, Frequency, RequestDate, "
        "RequestBy, StationID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "INSERT INTO STATION..tbNurse_StatRequest (ItemID, SpecimenID, SectionID, UserID, Stat, StationID, RequestDate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
    };

    bench::RawWriter writer_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("requests_100k.sqlite"));
    bench::CopyOfFilledFile(path, [](const QString& file) {
        Out() << "Filling " << file << " with 100,000 visits and 1,000,000 requests...\n" << Qt::flush;
        fill::FillHospital(file, kVisits);
        auto filled = server::Open(file);
        AddRequests(file, *filled, VisitAt(*filled, kVisits / 2));
    });
    auto conn = server::Open(path);
    const Visit listed = VisitAt(*conn, kVisits / 2);
    const Visit saved = VisitAt(*conn, kVisits / 3);

    session::ResetProgramState();
    bench::SignInForChart(*conn);

    // The save: with the disk's sync, as the program saves; then without it on both sides. Each save is sent
    // a second after the one before, as a nurse's saves are: the save finds its staged laboratory rows by
    // their second, and a hundred saves of one basket within the same second would each find all the others'.
    const chart::RequestSaveInput basket = Basket(saved);
    RawSave rawSave(path);
    QDateTime sentAt = QDateTime::currentDateTime();
    const auto nextSecond = [&] { db::ServerClock::Fix(sentAt = sentAt.addSecs(1)); };
    bench::SyncPasses{
        .what = QStringLiteral("request save of %1 rows, 100,000 visits").arg(kBasketRows),
        .file = path,
        .ceiling = 3,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { rawSave.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMillisecondsAfter(kSaves, nextSecond, [&] {
                if (chart::SaveRequestTransaction(*conn, basket).requestNums.size() != std::size_t(kBasketRows))
                    qFatal("the save did not send every row");
            });
        },
        .floorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { rawSave.Save(basket); }); },
    }.Run(*conn);
    bench::PrintStatementCounts(
        QStringLiteral("statements per request save of %1 rows").arg(kBasketRows),
        [&] {
            nextSecond();
            chart::SaveRequestTransaction(*conn, basket);
        },
        [&] { rawSave.Save(basket); }, [&] { return rawSave.StatementsRun(); }, 1.3);
    db::ServerClock::Release();

    // The request lists of tab 1.
    chart::frmFinal& chart = chart::frmFinal::Instance();
    chart.SetChartPatient(listed.hospNum, listed.idNum);
    chart.LoadPatientHeader();
    // The lists live on tab 1's page, built when the nurse first turns to it.
    chart.EnsureTabPage(chart::kTabRequestStatus);
    bench::RawSqlite raw(path);
    std::vector<double> loads, raws;
    int rawRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        loads.push_back(bench::MeanMilliseconds(kLoads, [&] { chart.Get_CanPenProc(); }));
        raws.push_back(bench::MeanMilliseconds(kLoads, [&] { rawRows = bench::ReadRequestListsRaw(raw, listed.idNum); }));
    }
    int shown = 0;
    for (QTableWidget* grid : chart.mshflexProcessed)
        shown += grid->rowCount();
    Out() << "Visit " << listed.idNum << ": " << rawRows << " rows read raw, " << shown << " grid lines (titles included).\n";
    bench::PrintRatio(QStringLiteral("Get_CanPenProc, %1 of 1,000,000 requests").arg(kVisitRequests), Median(loads),
               QStringLiteral("raw queries"), Median(raws), 2);
    session::FormInstance<chart::frmFinal>::Unload();
    session::App().session.connection = nullptr;
    session::ResetProgramState();
    return 0;
}
