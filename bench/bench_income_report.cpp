// bench_income_report [FOLDER]: the detailed income report of one month holding 20,000 of 1,000,000 posted
// lines, through the report engine to its pages, against the same query read through SQLite's own interface.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as it
// is) with 1,000,000 ER billing lines over two years, 20,000 of them in November 2026. For five rounds it
// times: the template opened with its values and its query run into the report's rows (the query and rows
// phase); the same statement, as the embedded server translates it, prepared and stepped on a SQLite handle
// of its own, every column read (the floor); and the rows laid out into pages (all of them, as a print or
// an export lays them out), with a ceiling per page. It prints the medians, the ratio and the layout's time
// a page. Build it in Release.
#include <QApplication>
#include <QDir>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/BulkInsert.h"
#include "bench/RawSqlite.h"
#include "bench/ReportBench.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/reports/TemplateFile.h"
#include "platform/server/EmbeddedServer.h"

namespace {

const int kLines = bench::Rows(1000000);
const int kInMonth = bench::Rows(20000);

// Every 50th line falls in November 2026; the others on the other days of 2025 and 2026.
QByteArray When(int line)
{
    if (line % (kLines / kInMonth) == 0)
        return QStringLiteral("2026-11-%1 %2:%3:00").arg(1 + line % 30, 2, 10, QLatin1Char('0')).arg(line % 24, 2, 10, QLatin1Char('0'))
            .arg(line % 60, 2, 10, QLatin1Char('0')).toUtf8();
    QDate day = QDate(2025, 1, 1).addDays(line % 700);
    if (day.year() == 2026 && day.month() == 11)
        day = day.addMonths(1);
    return (day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" %1:00:00").arg(line % 24, 2, 10, QLatin1Char('0'))).toUtf8();
}

// The billing lines: every 40th a reversal of the line before.
void Fill(const QString& path)
{
    const char* revenues[] = {"ER", "LB", "XR", "PH", "CS", "OX", "EQ"};
    const char* items[] = {"E001", "L001", "X001", "M0004", "S0002", "OX01", "EQ01"};
    bench::BulkInsert(path,
                      QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, 'ERNURSE')"),
                      kLines, [&](sqlite3_stmt* statement, int line) {
                          const bool revoked = line % 40 == 39;
                          sqlite3_bind_text(statement, 1, QStringLiteral("26%1B").arg(line % 20000, 5, 10, QLatin1Char('0')).toUtf8().constData(), -1,
                                            SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 2, QStringLiteral("C%1T").arg(line / 4).toUtf8().constData(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(statement, 3, revenues[line % 7], -1, SQLITE_STATIC);
                          sqlite3_bind_text(statement, 4, items[line % 7], -1, SQLITE_STATIC);
                          sqlite3_bind_int(statement, 5, revoked ? -1 : 1);
                          sqlite3_bind_double(statement, 6, (revoked ? -1 : 1) * (100 + line % 7));
                          sqlite3_bind_text(statement, 7, When(line).constData(), -1, SQLITE_TRANSIENT);
                      });
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("income.sqlite"));
    db::ServerClock::Fix(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    if (!QFileInfo::exists(path)) {
        bench::Out() << "filling 1,000,000 billing lines...\n";
        bench::Out().flush();
        Fill(path);
    }
    auto conn = server::Open(path);
    bench::ReportBench{
        .templateName = QStringLiteral("Nurse_Station_Income_Detailed.rpt"),
        .values = {QStringLiteral("11/01/2026"), QStringLiteral("11/30/2026"), QStringLiteral("ER"), true},
        .title = [](int rows, int pages) { return QStringLiteral("income of November 2026: %1 lines, %2 pages").arg(rows).arg(pages); },
    }.Run(*conn, path);
    return 0;
}
