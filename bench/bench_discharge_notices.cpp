// bench_discharge_notices [FOLDER]: the discharge notice list of 20,000 notices, filled and painted, against
// the raw SQLite query of the same rows.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as it
// is) with 20,000 persons, each admitted once with its discharge order sent final (its notice); every fourth
// notice is cleared and every tenth has no notice time. Each run loads the list window (the list procedure,
// the rows into the list, its columns and icons) and paints it; the floor prepares and steps the
// procedure's statement as the embedded server translates it on a SQLite handle of its own, every column
// read. Five rounds of ten runs; it prints the medians and the ratio. Build it in Release.
#include <QApplication>
#include <QFile>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/BulkInsert.h"
#include "bench/RawSqlite.h"
#include "er_record/discharge/DischargeNoticeModel.h"
#include "er_record/discharge/frmDischargeNotice.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"

namespace {

const int kNotices = bench::Rows(20000);
const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(10);

using bench::Median;
using bench::Out;

QByteArray Number(const char* prefix, int n) { return QByteArray(prefix) + QByteArray::number(100000 + n); }

void BindText(sqlite3_stmt* statement, int column, const QByteArray& text)
{
    sqlite3_bind_text(statement, column, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void MakeHospital(const QString& path)
{
    bench::BulkInsert(path, QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)"),
                      kNotices, [](sqlite3_stmt* s, int n) {
                          BindText(s, 1, Number("H", n));
                          BindText(s, 2, "DELA CRUZ" + QByteArray::number(n % 97));
                          BindText(s, 3, "MARIA");
                          BindText(s, 4, "SANTOS");
                      });
    bench::BulkInsert(path, QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES (?, ?, ?, ?)"),
                      kNotices, [](sqlite3_stmt* s, int n) {
                          BindText(s, 1, Number("", n));
                          BindText(s, 2, Number("H", n));
                          BindText(s, 3, "2026-12-01 08:00:00");
                          BindText(s, 4, QByteArray::number(200 + n % 150));
                      });
    // Each notice is the admission's discharge order sent to billing; a cleared one has the ER's clearance
    // under the notice's time.
    const auto noticeTime = [](int n) {
        return QDateTime(QDate(2026, 12, 1), QTime(8, 0)).addSecs(n * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    };
    // The visit, the person, the notice's time (none for one in ten) and the order's time of notice n.
    const auto bindNotice = [&](sqlite3_stmt* s, int n) {
        BindText(s, 1, Number("", n));
        BindText(s, 2, Number("H", n));
        if (n % 10 == 0)
            sqlite3_bind_null(s, 3);
        else
            BindText(s, 3, noticeTime(n));
        BindText(s, 4, noticeTime(n));
    };
    bench::BulkInsert(path, QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, HOSPNUM, NoticeDate, OrderedDate, UserID, "
                                           "RECORDSTATUS, Remarks) VALUES (?, ?, ?, ?, ?, 'F', ?)"),
                      kNotices, [&](sqlite3_stmt* s, int n) {
                          bindNotice(s, n);
                          BindText(s, 5, "WARDRN");
                          BindText(s, 6, "MAY GO HOME");
                      });
    bench::BulkInsert(path, QStringLiteral("INSERT INTO PATIENT_DATA..tbERDischargeNotice (IdNum, HospNum, NoticeDate, UserID, ClearDate, "
                                           "ClearRemarks) VALUES (?, ?, ?, 'ERNURSE', ?, 'CLEARED')"),
                      kNotices / 4, [&](sqlite3_stmt* s, int i) { bindNotice(s, i * 4); });
}

// The list procedure's statement, as the embedded server sends it.
const QString kListStatement = QStringLiteral(
    "SELECT ISNULL(M.LastName, '') + ', ' + ISNULL(M.FirstName, '') + ' ' + ISNULL(M.MiddleName, '') AS PatientName, P.RoomID, "
    "N.IDNUM AS IdNum, ISNULL(U.LastName + ', ' + U.FirstName, N.UserID) AS DischargeNurse, N.NoticeDate AS Noticedate, C.ClearDate "
    "FROM STATION..tbNurseDischargeNotice N "
    "LEFT OUTER JOIN PATIENT_DATA..tbERDischargeNotice C ON C.IdNum = N.IDNUM AND C.ClearDate IS NOT NULL "
    "AND (C.NoticeDate = N.NoticeDate OR (C.NoticeDate IS NULL AND N.NoticeDate IS NULL)) "
    "LEFT OUTER JOIN PATIENT_DATA..tbPatient P ON P.IDNum = N.IDNUM "
    "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(N.HOSPNUM, P.HospNum) "
    "LEFT OUTER JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = N.UserID WHERE N.RECORDSTATUS IN ('F', 'P', 'Y') "
    "AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient A WHERE A.IDNum = N.IDNUM) "
    "ORDER BY CASE WHEN C.ClearDate IS NULL THEN 0 ELSE 1 END, N.NoticeDate DESC, N.IDNUM");

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("notices-20000.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("20,000 discharge notices"), MakeHospital);
    er_record::frmDischargeNotice& window = er_record::frmDischargeNotice::Instance();
    window.resize(1280, 900);
    window.show();
    window.Form_Load();
    QApplication::processEvents();
    if (window.notices->rowCount() != kNotices)
        qFatal("the list shows %d notices", window.notices->rowCount());

    bench::RawSqlite raw(path);
    std::vector<double> windowTimes, rawTimes;
    int rawRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        windowTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] {
            window.Form_Load();
            window.repaint();
            QApplication::processEvents();
        }));
        rawTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] { rawRows = raw.Run(kListStatement); }));
    }
    if (rawRows != kNotices)
        qFatal("the raw query read %d rows", rawRows);
    Out() << "\nMedians of " << kRounds << " rounds (each the mean of " << kRepeats << " runs):\n";
    bench::PrintRatio(QStringLiteral("20,000 notices listed and painted"), Median(windowTimes), QStringLiteral("raw SQLite query"),
                      Median(rawTimes), 1.5);
    er_record::frmDischargeNotice::Unload();
    return 0;
}
