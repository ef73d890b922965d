// bench_medicine_request_save [FOLDER]: a 30-line medicine request with typed dosages sent as the dosage
// window sends it, against the same rows written directly in SQLite.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is): 100,000 visits. Then, over five rounds of ten saves each, the save of
// 30 lines for one visit through the request transaction (the visit's state checked again, each request
// and its log-book entry written by the request procedure, the typed dosage written into both), and the
// floor: the same request and log-book rows inserted and the two Frequency columns updated by prepared
// statements on a SQLite handle of its own in one transaction; both with the program's durability
// (synchronous=FULL), then both without the disk's sync. Then the growth: the same save, without the disk's
// sync, for a visit with no request yet and for one whose log book holds 24,000 rows of the same 30 items
// (800 earlier requests), in turn, and the floor's rows on the same two visits; the floor grows too (the
// indexes of the visit and the item gain pages), so the program's growth is held over the floor's. It prints
// the medians and each ratio beside its ceiling. Every run, and every round of the growth, starts from the
// same rows: what the saves added to the two visits goes first.
// Build it in Release.
#include <QCoreApplication>
#include <QFile>

#include "bench/BenchFigures.h"
#include "bench/FilledHospital.h"
#include "bench/GrowthFigure.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "medication/WardRequestSave.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kRounds = bench::Times(5);
const int kSaves = bench::Times(10);
const int kVisits = bench::Rows(100000);
constexpr int kLines = 30;
const int kEarlierRequests = bench::Rows(800);  // of the long history's visit: 24,000 log-book rows of the same items
const QString kHistoryUser = QStringLiteral("HISTORY");  // who made the long history, so that it stays

medication::WardRequestInput Request(db::Connection& conn, int place)
{
    db::Recordset visits = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visits.Move(place);
    medication::WardRequestInput in;
    in.idNum = visits.Text(0);
    in.hospNum = visits.Text(1);
    in.patientType = QStringLiteral("O");
    in.revenueId = QStringLiteral("PH");
    in.doctorCode = QStringLiteral("1001");
    in.doctorName = QStringLiteral("REYES, JOSE");
    in.user = QStringLiteral("ERNURSE");
    in.stationCode = QStringLiteral("ER");
    in.typedDosageAsFrequency = true;
    // The visit read again as the window's save reads it, the hospital refusing requests after a final notice
    // (the words are the window's own; nothing here refuses).
    in.guard = {in.idNum, {}};
    in.guard.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords())
        .Check(modGlobals::VisitState::AccountClosed, modGlobals::AccountClosedWords())
        .Check(modGlobals::VisitState::Cleared, {}, in.revenueId)
        .Check(modGlobals::VisitState::FinalNotice, {});
    for (int i = 0; i < kLines; ++i)
        in.lines.push_back({QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("%1").arg(6 + i), QStringLiteral("3"),
                            QStringLiteral("TID"), QStringLiteral("AFTER MEALS"), QStringLiteral("BENCH MEDICINE NUMBER %1").arg(i),
                            i % 5 == 0 ? QStringLiteral("Y") : QStringLiteral("N"), QString(), QStringLiteral("1 tab at 8 o'clock")});
    return in;
}

// The same rows by hand; the request number is the row's own, as the request procedure answers it.
class RawSave {
public:
    explicit RawSave(const QString& path) : writer_(path, kStatements) {}

    void Save(const medication::WardRequestInput& in)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        // What every line of the request binds alike, converted once.
        const bench::Utf8 now = db::ToBound(QDateTime::currentDateTime()).toString();
        const bench::Utf8 host = db::WorkstationName();
        const bench::Utf8 idNum = in.idNum, hospNum = in.hospNum, patientType = in.patientType, revenueId = in.revenueId,
                          doctor = in.doctorCode, user = in.user, station = in.stationCode, doctorName = in.doctorName;
        for (const medication::WardRequestLine& line : in.lines) {
            const bench::Utf8 code = line.code, dosage = line.dosage;
            const double quantity = line.quantity.toDouble();
            writer_.Run(kInsertRequest, {idNum, hospNum, patientType, code, line.amount, quantity, dosage, " ", now, revenueId, doctor, user,
                                         line.remarks, line.description, station, line.stat, line.flag18, doctorName, host});
            const qint64 requestNum = writer_.LastRowId();
            writer_.Run(kInsertLog, {requestNum, idNum, hospNum, revenueId, code, quantity, dosage, now, user, station});
            const bench::Utf8 frequency = medication::FrequencyText(line.typedDosage);
            writer_.Run(kUpdateRequest, {frequency, requestNum, idNum, code});
            writer_.Run(kUpdateLog, {frequency, requestNum, idNum, code});
        }
        writer_.Exec("COMMIT");
    }

    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kInsertRequest, kInsertLog, kUpdateRequest, kUpdateLog };
    static constexpr const char* kStatements[] = {
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, PatientType, ItemID, Amount, Quantity, ItemText, SectionID, "
        "RequestDate, RevenueID, DoctorCode, RequestBy, Remarks, Description, StationID, Stat, Generic, DoctorName, RecordStatus, "
        "HostName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?)",
        "INSERT INTO STATION..tbNurseLogBook (RequestNum, IDNum, HospNum, RevenueID, ItemID, Quantity, Frequency, RequestDate, "
        "RequestBy, StationID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "UPDATE STATION..tbNurseCommunicationFile SET Frequency = ? WHERE RequestNum = ? AND IDNum = ? AND ItemID = ?",
        "UPDATE STATION..tbNurseLogBook SET Frequency = ? WHERE RequestNum = ? AND IDNum = ? AND ItemID = ?",
    };

    bench::RawWriter writer_;
};

// The two visits' requests: taken back to the long history alone before the run and after each round of the
// growth, and the long history written where it is missing.
class Histories {
public:
    Histories(const QString& path, const medication::WardRequestInput& shortVisit, const medication::WardRequestInput& longVisit)
        : writer_(path, kStatements), shortVisit_(shortVisit), longVisit_(longVisit)
    {
    }

    void Reset()
    {
        writer_.Exec("BEGIN IMMEDIATE");
        writer_.Run(kDropRequests, {shortVisit_.idNum, longVisit_.idNum, kHistoryUser});
        writer_.Run(kDropLog, {shortVisit_.idNum, longVisit_.idNum, kHistoryUser});
        writer_.Run(kDropAdjustments, {shortVisit_.idNum, longVisit_.idNum});
        writer_.Exec("COMMIT");
    }

    void WriteLongHistory()
    {
        if (writer_.Single(kCountLog, {longVisit_.idNum, kHistoryUser}) == kEarlierRequests * kLines)
            return;
        writer_.Exec("BEGIN IMMEDIATE");
        writer_.Run(kDropHistoryRequests, {longVisit_.idNum, kHistoryUser});
        writer_.Run(kDropHistoryLog, {longVisit_.idNum, kHistoryUser});
        for (int request = 0; request < kEarlierRequests; ++request) {
            const QString when = QStringLiteral("2026-%1-%2 08:00:00").arg(1 + request / 80, 2, 10, QLatin1Char('0')).arg(1 + request % 28, 2, 10, QLatin1Char('0'));
            for (const medication::WardRequestLine& line : longVisit_.lines) {
                writer_.Run(kInsertRequest, {longVisit_.idNum, longVisit_.hospNum, line.code, line.quantity, when, kHistoryUser});
                writer_.Run(kInsertLog, {writer_.LastRowId(), longVisit_.idNum, longVisit_.hospNum, line.code, line.quantity, when,
                                         kHistoryUser});
            }
        }
        writer_.Exec("COMMIT");
    }

private:
    enum { kDropRequests, kDropLog, kDropAdjustments, kCountLog, kDropHistoryRequests, kDropHistoryLog, kInsertRequest, kInsertLog };
    static constexpr const char* kStatements[] = {
        "DELETE FROM STATION..tbNurseCommunicationFile WHERE IDNum IN (?, ?) AND ISNULL(RequestBy, '') <> ?",
        "DELETE FROM STATION..tbNurseLogBook WHERE IDNum IN (?, ?) AND ISNULL(RequestBy, '') <> ?",
        "DELETE FROM STATION..tbBillAdjustInfo WHERE IDNum IN (?, ?)",
        "SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE IDNum = ? AND RequestBy = ?",
        "DELETE FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RequestBy = ?",
        "DELETE FROM STATION..tbNurseLogBook WHERE IDNum = ? AND RequestBy = ?",
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, PatientType, ItemID, Quantity, RequestDate, RevenueID, RequestBy, "
        "StationID, RecordStatus) VALUES (?, ?, 'O', ?, ?, ?, 'PH', ?, 'ER', '')",
        "INSERT INTO STATION..tbNurseLogBook (RequestNum, IDNum, HospNum, RevenueID, ItemID, Quantity, RequestDate, RequestBy, StationID) "
        "VALUES (?, ?, ?, 'PH', ?, ?, ?, ?, 'ER')",
    };

    bench::RawWriter writer_;
    const medication::WardRequestInput& shortVisit_;
    const medication::WardRequestInput& longVisit_;
};

double SavesOf(db::Connection& conn, const medication::WardRequestInput& request)
{
    return bench::MeanMilliseconds(kSaves, [&] {
        if (medication::SaveWardRequests(conn, request).requestNums.size() != std::size_t(kLines))
            qFatal("the save did not send every line");
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv, bench::Start::Kind::Console);
    const QString path = start.File(QStringLiteral("visits_100k.sqlite"));
    const bench::Hospital hospital = bench::FilledHospital(path, kVisits);
    db::Connection& conn = hospital.Conn();
    const medication::WardRequestInput request = Request(conn, kVisits / 3);
    const medication::WardRequestInput longHistory = Request(conn, kVisits / 3 + 1);
    Histories histories(path, request, longHistory);
    histories.Reset();
    histories.WriteLongHistory();
    RawSave rawSave(path);
    bench::SyncPasses{
        .what = QStringLiteral("medicine request save of %1 lines with typed dosages, 100,000 visits").arg(kLines),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { rawSave.Pragma(pragma); },
        .programRound = [&] { return SavesOf(conn, request); },
        .floorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { rawSave.Save(request); }); },
    }.Run(conn);

    histories.Reset();
    conn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    rawSave.Pragma(QStringLiteral("PRAGMA synchronous=OFF"));
    bench::GrowthFigure{
        .what = QStringLiteral("medicine request save of %1 lines, synchronous=OFF").arg(kLines),
        .shortHistory = QStringLiteral("a visit with no request yet"),
        .longHistory = QStringLiteral("a visit whose log book holds %L1 rows of the same items").arg(kEarlierRequests * kLines),
        .rounds = kRounds,
        .shortRound = [&] { return SavesOf(conn, request); },
        .longRound = [&] { return SavesOf(conn, longHistory); },
        .reset = [&] { histories.Reset(); },
        .ceiling = bench::kGrowthOverFloorCeiling,
        .shortFloorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { rawSave.Save(request); }); },
        .longFloorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { rawSave.Save(longHistory); }); },
    }.Run();
    conn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    rawSave.Pragma(QStringLiteral("PRAGMA synchronous=FULL"));
    histories.Reset();
    return 0;
}
