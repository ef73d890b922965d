// bench_user_logs [FOLDER]: the user logs window's search by kind, one day's "Registration" rows among
// 1,000,000 station log rows, to the grid filled, against the same query read through SQLite's own interface.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as it
// is) with 1,000,000 log rows over 200 days, of eight kinds of remarks. For five rounds of five runs it
// times the window's search (the procedure's call, the count and the grid bound to its rows) and the
// procedure's statement, as the embedded server translates it, prepared and stepped on a SQLite handle of
// its own, every column read. It prints the medians and the ratio. Build it in Release.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTableView>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/BulkInsert.h"
#include "bench/RawSqlite.h"
#include "menu_reports/admin/frmUserLogs.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/user_admin.h"
#include "session/core/ProgramState.h"

namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(5);
const int kRows = bench::Rows(1000000);
// Fewer days in the short form, so that its thousand rows still give the day searched rows of every kind.
const int kDays = bench::ShortForm() ? 10 : 200;
const QDate kDay(2026, 9, 15);  // the day searched, among the middle ones

// The log rows, spread evenly over the days.
void Fill(const QString& path)
{
    const char* remarks[] = {"Save Registration Info", "RESULT ENTRY: DISCHARGED", "SEND REQUEST: CBC", "CANCEL REQUEST: CBC",
                             "REVOKED REGISTRATION", "REVOKE DISCHARGE", "REVOKE FOR ADMISSION", "UPDATE PROFILE: ALLERGIES"};
    const char* users[] = {"ERNURSE", "ERNURSE2"};
    const QDateTime first(kDay.addDays(-kDays / 2), QTime(0, 0));
    bench::BulkInsert(path,
                      QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
                                     "VALUES (?, ?, ?, ?, 'ER-STATION-1', 'ER')"),
                      kRows, [&](sqlite3_stmt* statement, int row) {
                          const QByteArray when = first.addSecs(qint64(row) * kDays * 86400 / kRows)
                                                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                      .toUtf8();
                          sqlite3_bind_text(statement, 1, QStringLiteral("26%1B").arg(row % 50000, 5, 10, QLatin1Char('0')).toUtf8().constData(), -1,
                                            SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 2, when.constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 3, remarks[row % 8], -1, SQLITE_STATIC);
                          sqlite3_bind_text(statement, 4, users[row % 2], -1, SQLITE_STATIC);
                      });
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("logs.sqlite"));
    const QDate day = kDay;
    db::ServerClock::Fix(QDateTime(day, QTime(9, 30)));
    if (!QFileInfo::exists(path)) {
        bench::Out() << "filling 1,000,000 station log rows...\n";
        bench::Out().flush();
        Fill(path);
    }
    auto conn = server::Open(path);
    session::App().session.connection = conn.get();

    frmUserLogs window;
    window.Form_Load();
    window.dtpFilterTransactions->setDate(day);
    window.chkFilterTransactions->setChecked(true);
    window.cboTransactions->setCurrentText(QStringLiteral("Registration"));
    bench::RawSqlite raw(path);
    const QString statement = server::LogsByTransactionStatement(true);
    const QString dayText = QDateTime(day, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QVariantList bound = {QStringLiteral("Save Registration Info%"), dayText, dayText};

    int rows = 0;
    std::vector<double> program;
    std::vector<double> floor;
    for (int round = 0; round < kRounds; ++round) {
        program.push_back(bench::MeanMilliseconds(kRepeats, [&] { window.lblSearch_Click(); }));
        floor.push_back(bench::MeanMilliseconds(kRepeats, [&] { rows = raw.Run(statement, bound); }));
    }
    // The window must show the rows the raw query reads, and there must be rows to show.
    const int shown = window.mshTransactions->model() ? window.mshTransactions->model()->rowCount() : -1;
    if (rows == 0 || shown != rows)
        qFatal("the raw query read %d rows, the window's grid holds %d", rows, shown);
    bench::Out() << QStringLiteral("one day's registrations: %1 rows (%2)\n").arg(rows).arg(window.lblRecords->text());
    bench::PrintRatio(QStringLiteral("search by kind to the grid filled"), bench::Median(program), QStringLiteral("raw query"),
                      bench::Median(floor), 1.5);
    return 0;
}
