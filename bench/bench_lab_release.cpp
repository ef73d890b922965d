// bench_lab_release [FOLDER]: the laboratory release list and the acknowledgement of tagged rows against
// the raw work on the same rows.
//
// Makes an embedded hospital (in FOLDER, a temporary folder by default) with 2,000 laboratory results
// waiting for the ER's release. Over five rounds it times: the release window's refresh (the list read and
// laid into its grid, offscreen) against the procedure's query prepared and stepped on a SQLite handle of
// its own, every column read; and the acknowledgement of 200 tagged rows (each with its station-log line,
// in one transaction) against the same updates and inserts by prepared statements in one transaction. It
// prints the medians and their ratios. Build it in Release.
#include <sqlite3.h>

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <vector>

#include "bench/BenchFigures.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"
#include "results/alerts/ResultAlertsData.h"
#include "results/alerts/frmForLabRelease.h"
#include "session/core/ProgramState.h"

namespace {

constexpr int kRounds = 5;
constexpr int kRepeats = 3;
constexpr int kWaiting = 2000;
constexpr int kTagged = 200;

using bench::Median;
using bench::Out;

QString Request(int i)
{
    return QStringLiteral("LR-%1").arg(i, 6, 10, QLatin1Char('0'));
}

void MakeHospital(db::Connection& conn)
{
    db::Transaction transaction(conn);
    for (int e = 0; e < 20; ++e)
        conn.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam) VALUES (?, ?)"),
                     {QStringLiteral("E%1").arg(e), QStringLiteral("EXAM %1").arg(e)});
    for (int p = 0; p < 200; ++p) {
        const QString hospNum = QStringLiteral("9%1").arg(p, 5, 10, QLatin1Char('0'));
        conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, 'ANA', 'C')"),
                     {hospNum, QStringLiteral("PATIENT%1").arg(p)});
        conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum) VALUES (?, ?)"),
                     {QStringLiteral("27%1B").arg(p, 5, 10, QLatin1Char('0')), hospNum});
    }
    const QDateTime first(QDate(2026, 12, 1), QTime(6, 0));
    for (int i = 0; i < kWaiting; ++i)
        conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResultRelease (RequestNum, IDNum, StationID, LabExamID, VerifiedDate) "
                                    "VALUES (?, ?, 'ER', ?, ?)"),
                     {Request(i), QStringLiteral("27%1B").arg(i % 200, 5, 10, QLatin1Char('0')), QStringLiteral("E%1").arg(i % 20),
                      first.addSecs(60 * i)});
    transaction.Commit();
}

void Reset(db::Connection& conn)
{
    conn.Execute(QStringLiteral("UPDATE LABORATORY..tbLabResultRelease SET ReleasedBy = NULL, ReleaseDate = NULL"));
    conn.Execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
}

// The same work on a SQLite handle of its own: the list's query read whole, and the tagged rows written.
class Raw {
public:
    explicit Raw(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(handle_, 5000);
        db::RegisterTsqlFunctions(handle_, &database_);
    }
    ~Raw() { sqlite3_close(handle_); }

    int List()
    {
        const char* text =
            "SELECT '' AS Tag, ISNULL(V.HospNum, A.HospNum) AS HospNum, R.IDNum AS IdNum, "
            "ISNULL(M.LastName, '') + ', ' + ISNULL(M.FirstName, '') + ' ' + ISNULL(M.MiddleName, '') AS PatientName, "
            "R.LabExamID AS LabID, ISNULL(E.LabExam, '') AS LabExam, ISNULL(A.RoomID, 'ER/OPD') AS RoomNo, R.VerifiedDate, "
            "ISNULL(R.ReleasedBy, '') AS ReleasedBy, R.RequestNum FROM LABORATORY..tbLabResultRelease R "
            "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = R.IDNum LEFT OUTER JOIN PATIENT_DATA..tbPatient A ON A.IDNum = R.IDNum "
            "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(V.HospNum, A.HospNum) "
            "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID WHERE R.StationID = ? AND R.ReleaseDate IS NULL "
            "ORDER BY R.VerifiedDate, R.RequestNum";
        sqlite3_stmt* query = Prepare(text);
        sqlite3_bind_text(query, 1, "ER", -1, SQLITE_STATIC);
        int rows = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(query); ++c)
                sqlite3_column_text(query, c);
        }
        sqlite3_finalize(query);
        return rows;
    }

    void Acknowledge(const QList<results::alerts_data::Acknowledgement>& rows)
    {
        sqlite3_exec(handle_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* update = Prepare("UPDATE LABORATORY..tbLabResultRelease SET ReleasedBy = ?, ReleaseDate = GETDATE() "
                                       "WHERE RequestNum = ? AND IDNum = ? AND LabExamID = ? AND ReleaseDate IS NULL");
        sqlite3_stmt* log = Prepare("INSERT INTO STATION..tbStationLogs (Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
                                    "VALUES (?,GetDate(),'PX Lab Results Received.','BENCH',Host_Name(),'ER')");
        for (const auto& row : rows) {
            const QByteArray request = row.passedOn.toUtf8(), idNum = row.idNum.toUtf8(), exam = row.labExamId.toUtf8();
            sqlite3_bind_text(update, 1, "BENCH", -1, SQLITE_STATIC);
            sqlite3_bind_text(update, 2, request.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(update, 3, idNum.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(update, 4, exam.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(update);
            sqlite3_reset(update);
            sqlite3_bind_text(log, 1, idNum.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(log);
            sqlite3_reset(log);
        }
        sqlite3_finalize(update);
        sqlite3_finalize(log);
        sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3_stmt* Prepare(const char* text)
    {
        const QByteArray sql = db::tsql::Translate(QLatin1String(text)).first().sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("raw statement: %s", sqlite3_errmsg(handle_));
        return statement;
    }

    sqlite3* handle_ = nullptr;
    QString database_;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = folder + QStringLiteral("/bench_lab_release.sqlite");
    QFile::remove(path);
    auto conn = server::Open(path);
    MakeHospital(*conn);
    session::App().session.connection = conn.get();

    frmForLabRelease window;
    window.resize(1000, 600);
    window.show();
    Raw raw(path);
    int rawRows = 0;
    QList<results::alerts_data::Acknowledgement> tagged;
    for (int i = 0; i < kWaiting; i += kWaiting / kTagged)
        tagged.append({QStringLiteral("27%1B").arg(i % 200, 5, 10, QLatin1Char('0')), QString(), QStringLiteral("E%1").arg(i % 20), Request(i)});

    std::vector<double> lists, reads, rawLists, acks, rawAcks;
    for (int round = 0; round < kRounds; ++round) {
        lists.push_back(bench::MeanMilliseconds(kRepeats, [&] {
            window.Refresh();
            QApplication::processEvents();
        }));
        reads.push_back(bench::MeanMilliseconds(kRepeats, [&] { results::alerts_data::LabResultsOfState(QStringLiteral("1")); }));
        rawLists.push_back(bench::MeanMilliseconds(kRepeats, [&] { rawRows = raw.List(); }));
        Reset(*conn);
        acks.push_back(bench::MeanMilliseconds(1, [&] { results::alerts_data::AcknowledgeLabResults(*conn, tagged, QStringLiteral("BENCH"), QStringLiteral("ER")); }));
        Reset(*conn);
        rawAcks.push_back(bench::MeanMilliseconds(1, [&] { raw.Acknowledge(tagged); }));
        Reset(*conn);
    }
    Out() << "Laboratory release list of " << kWaiting << " waiting results (" << window.grdNewPx->model()->rowCount() << " grid rows; raw rows "
          << rawRows << "), acknowledgement of " << tagged.size() << " tagged rows\n";
    const double listMs = Median(lists), rawListMs = Median(rawLists), ackMs = Median(acks), rawAckMs = Median(rawAcks);
    Out() << "  release list (read and laid into the grid): " << listMs << " ms\n";
    Out() << "  of which the list's read (procedure call):   " << Median(reads) << " ms\n";
    Out() << "  raw query of the same rows (floor):         " << rawListMs << " ms\n";
    Out() << "  ratio: " << listMs / rawListMs << "\n";
    Out() << "  acknowledgement (one transaction, a log line per row): " << ackMs << " ms\n";
    Out() << "  prepared statements, same rows (floor):                " << rawAckMs << " ms\n";
    Out() << "  ratio: " << ackMs / rawAckMs << "\n";
    Out().flush();
    session::App().session.connection = nullptr;
    return 0;
}
