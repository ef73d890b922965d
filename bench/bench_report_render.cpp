// bench_report_render [FOLDER]: a census report of 31 days on a 100,000-visit hospital, through the report
// engine to its laid-out pages, against the same query read through SQLite's own interface.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is). For five rounds it times: the template opened with its values and its
// query run into the report's rows (the query and rows phase); the same statement, as the embedded server
// translates it, prepared and stepped on a SQLite handle of its own, every column read (the floor); and
// the rows laid out into pages (all of them, as a print or an export lays them out), with a ceiling per
// page. It prints the medians, the ratio and the layout's time a page. Build it in Release.
#include <QApplication>
#include <QDir>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/ReportBench.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/reports/TemplateFile.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("census.sqlite"));
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 30));
    db::ServerClock::Fix(now);
    if (!QFileInfo::exists(path)) {
        bench::Out() << "filling 100,000 visits...\n";
        bench::Out().flush();
        fill::FillHospital(path, bench::Rows(100000));
    }
    auto conn = server::Open(path);
    bench::ReportBench{
        .templateName = QStringLiteral("ER_Daily_Admission_Census.RPT"),
        .values = {QStringLiteral("11/01/2026"), QStringLiteral("12/01/2026"), 1},
        .title = [](int rows, int pages) { return QStringLiteral("census of 31 days: %1 visits, %2 pages").arg(rows).arg(pages); },
    }.Run(*conn, path);
    return 0;
}
