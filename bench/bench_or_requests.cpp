// bench_or_requests [FOLDER]: the ER station's list of OR schedule requests against the raw SQLite query of
// the same rows.
//
// Makes an embedded hospital in FOLDER (the current folder by default; a file already there is used as it
// is) with 50,000 OR schedule requests of five stations, 10,000 of them the ER's, of 2,000 persons and 50
// doctors, then times, over fifteen rounds of five runs each: the list through the database layer (the
// procedure's call, every row read), the request list window's load (the call and its grid filled and
// coloured, offscreen), and the raw query: the procedure's statement as the embedded server translates it,
// prepared and stepped on a SQLite handle of its own, every column read. It prints the medians, then the
// ratios. Build it in Release.
#include <QApplication>

#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SearchBench.h"
#include "operating_room/requests/ScheduleRequests.h"
#include "operating_room/requests/frmScheduleRequestStatus.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/operating_room.h"
#include "session/core/ProgramState.h"

namespace {

const int kRequests = bench::Rows(50000);
const int kPersons = bench::Rows(2000);
constexpr int kDoctors = 50;


void MakeRequests(db::Connection& conn)
{
    if (conn.Open(QStringLiteral("SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest")).Number(0) >= kRequests)
        return;
    db::Transaction transaction(conn);
    for (int i = 0; i < kPersons; ++i)
        conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)"),
                     {QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("LAST%1").arg(i), QStringLiteral("FIRST%1").arg(i),
                      i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("MIDDLE"))});
    for (int i = 0; i < kDoctors; ++i)
        conn.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES (?, ?, ?)"),
                     {QStringLiteral("BD%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("DOCTOR%1").arg(i), QStringLiteral("FIRST")});
    static const char* const kStations[] = {"ER", "WARD1", "WARD2", "WARD3", "ICU"};
    static const QVariant kStatuses[] = {QVariant(), QVariant(), QStringLiteral("Confirmed"), QStringLiteral("Revoked")};
    for (int i = 0; i < kRequests; ++i) {
        const bool special = i % 10 == 0;
        const QString day = QDate(2026, 1, 1).addDays(i % 365).toString(QStringLiteral("MM/dd/yyyy"));
        conn.Execute(QStringLiteral("INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, IDNum, UserID, ProcedureID, SurgeonID, "
                                    "AnesthesiologistID, HospNum, StationID, ProcedureName, SpecialTime, Status) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {day + (special ? QStringLiteral(" 00:00:00") : QStringLiteral(" 10:00:00 AM")), QStringLiteral("%1B").arg(i, 7, 10, QLatin1Char('0')),
                      QStringLiteral("ERNURSE"), QStringLiteral("O003"), QStringLiteral("BD%1").arg(i % kDoctors, 3, 10, QLatin1Char('0')),
                      QStringLiteral("BD%1").arg((i + 7) % kDoctors, 3, 10, QLatin1Char('0')),
                      QStringLiteral("B%1").arg(i % kPersons, 6, 10, QLatin1Char('0')), QLatin1String(kStations[i % 5]),
                      QStringLiteral("APPENDECTOMY"), special ? QStringLiteral("Emergency") : QString(), kStatuses[i % 4]});
    }
    transaction.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("bench_or_requests.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("%L1 OR schedule requests").arg(kRequests),
                                   [](const QString& file) { MakeRequests(*server::Open(file)); });
    session::App().session.StationCode = QStringLiteral("ER");
    const QString station = QStringLiteral("ER");
    const QString statement = server::ListORScheduleRequestsStatement();
    bench::RawSqlite raw(path);
    int rows = 0;
    bench::SearchBench{
        .title = QStringLiteral("OR schedule requests of the ER station, of %1: ").arg(kRequests),
        .statementWhat = QStringLiteral("list through the database layer"),
        .windowWhat = QStringLiteral("the request list window loaded (call, grid filled and coloured)"),
        .ceiling = 1.5,
        .repeats = 5,
        // Of five rounds, one slow round of the database layer moved the window's figure by a twentieth
        // between runs, as much as the window's own part of it.
        .rounds = 15,
        .statement = [&] { rows = operating_room::ScheduleRequests(hospital.Conn(), station).RecordCount(); },
        .window = [&] {
            operating_room::frmScheduleRequestStatus list;
            list.Form_Load();
        },
        .raw = [&] { raw.Run(statement, {station}); },
        .matches = [&] { return QString::number(rows); },
    }.Run();
    return 0;
}
