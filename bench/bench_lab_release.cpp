// bench_lab_release [FOLDER]: the laboratory release list and the acknowledgement of tagged rows against
// the raw work on the same rows.
//
// Makes an embedded hospital (in FOLDER, a temporary folder by default) with 2,000 laboratory results
// waiting for the ER's release. Over five rounds it times: the release window's refresh (the list read and
// laid into its grid, offscreen) against the procedure's query prepared and stepped on a SQLite handle of
// its own, every column read; and the acknowledgement of 200 tagged rows (each with its station-log line,
// in one transaction) against the same updates and inserts by prepared statements in one transaction. It
// prints the medians and their ratios. Build it in Release.
#include <QApplication>
#include <QTableView>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "results/alerts/ResultAlertsData.h"
#include "results/alerts/frmForLabRelease.h"
#include "session/core/ProgramState.h"

namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(3);
const int kWaiting = bench::Rows(2000);
const int kTagged = bench::Rows(200);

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

// The list's query as the procedure runs it, read whole on a SQLite handle of its own.
constexpr const char* kRawList =
    "SELECT '' AS Tag, ISNULL(V.HospNum, A.HospNum) AS HospNum, R.IDNum AS IdNum, "
    "ISNULL(M.LastName, '') + ', ' + ISNULL(M.FirstName, '') + ' ' + ISNULL(M.MiddleName, '') AS PatientName, "
    "R.LabExamID AS LabID, ISNULL(E.LabExam, '') AS LabExam, ISNULL(A.RoomID, 'ER/OPD') AS RoomNo, R.VerifiedDate, "
    "ISNULL(R.ReleasedBy, '') AS ReleasedBy, R.RequestNum FROM LABORATORY..tbLabResultRelease R "
    "LEFT OUTER JOIN PATIENT_DATA..tbOutPatient V ON V.IDNum = R.IDNum LEFT OUTER JOIN PATIENT_DATA..tbPatient A ON A.IDNum = R.IDNum "
    "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = ISNULL(V.HospNum, A.HospNum) "
    "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID WHERE R.StationID = ? AND R.ReleaseDate IS NULL "
    "ORDER BY R.VerifiedDate, R.RequestNum";

// The acknowledgement's writes by prepared statements in one transaction: each row released, with its log line.
class RawAcknowledgement {
public:
    explicit RawAcknowledgement(const QString& path)
        : writer_(path),
          update_(writer_.Prepare(QStringLiteral("UPDATE LABORATORY..tbLabResultRelease SET ReleasedBy = ?, ReleaseDate = GETDATE() "
                                                 "WHERE RequestNum = ? AND IDNum = ? AND LabExamID = ? AND ReleaseDate IS NULL"))),
          log_(writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
                                              "VALUES (?,GetDate(),'PX Lab Results Received.','BENCH',Host_Name(),'ER')")))
    {
    }

    void Run(const QList<results::alerts_data::Acknowledgement>& rows)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        for (const auto& row : rows) {
            const bench::Utf8 idNum = row.idNum;
            writer_.Run(update_, {"BENCH", row.passedOn, idNum, row.labExamId});
            writer_.Run(log_, {idNum});
        }
        writer_.Exec("COMMIT");
    }

private:
    bench::RawWriter writer_;
    int update_;
    int log_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("bench_lab_release.sqlite"));
    QFile::remove(path);
    auto conn = server::Open(path);
    MakeHospital(*conn);
    session::App().session.connection = conn.get();

    frmForLabRelease window;
    window.resize(1000, 600);
    window.show();
    bench::RawSqlite rawList(path);
    RawAcknowledgement rawAcknowledgement(path);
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
        rawLists.push_back(bench::MeanMilliseconds(kRepeats, [&] { rawRows = rawList.Run(QLatin1String(kRawList), {QStringLiteral("ER")}); }));
        Reset(*conn);
        acks.push_back(bench::MeanMilliseconds(1, [&] { results::alerts_data::AcknowledgeLabResults(*conn, tagged, QStringLiteral("BENCH"), QStringLiteral("ER")); }));
        Reset(*conn);
        rawAcks.push_back(bench::MeanMilliseconds(1, [&] { rawAcknowledgement.Run(tagged); }));
        Reset(*conn);
    }
    Out() << "Laboratory release list of " << kWaiting << " waiting results (" << window.grdNewPx->model()->rowCount() << " grid rows; raw rows "
          << rawRows << "), acknowledgement of " << tagged.size() << " tagged rows\n";
    const double listMs = Median(lists), rawListMs = Median(rawLists), ackMs = Median(acks), rawAckMs = Median(rawAcks);
    bench::PrintListRatios(QStringLiteral("  release list (read and laid into the grid)"), listMs, Median(reads), rawListMs, 2);
    bench::PrintRatio(QStringLiteral("  acknowledgement (one transaction, a log line per row)"), ackMs,
                      QStringLiteral("prepared statements, same rows"), rawAckMs, 2);
    session::App().session.connection = nullptr;
    return 0;
}
