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
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/reports/TemplateFile.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

constexpr int kRounds = 5;
constexpr int kRepeats = 3;
constexpr double kMsPerPage = 5;  // the ceiling of the layout, per page laid out

QString SourceReports()
{
    return QStringLiteral(ER_SOURCE_DIR "/Reports");
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("census.sqlite"));
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 30));
    db::ServerClock::Fix(now);
    if (!QFileInfo::exists(path)) {
        bench::Out() << "filling 100,000 visits...\n";
        bench::Out().flush();
        fill::FillHospital(path, 100000);
    }
    auto conn = server::Open(path);
    const QString templatePath = QDir(SourceReports()).filePath(QStringLiteral("ER_Daily_Admission_Census.RPT"));
    const QVariantList values = {QStringLiteral("11/01/2026"), QStringLiteral("12/01/2026"), 1};

    int rows = 0;
    int pages = 0;
    std::vector<double> engine;
    std::vector<double> floor;
    std::vector<double> layout;
    bench::RawSqlite raw(path);
    const reports::Template definition = reports::ReadTemplateFile(templatePath);
    const reports::Query& query = definition.main.queries.first();
    // The query's values in the order of its '?', as the engine binds them.
    QVariantList bound;
    for (int parameter : query.parameters)
        bound << values[parameter];
    QString floorSql = query.sql;
    for (int round = 0; round < kRounds; ++round) {
        std::shared_ptr<reports::Report> report;
        engine.push_back(bench::MeanMilliseconds(kRepeats, [&] {
            report = reports::Report::Open(templatePath, *conn);
            report->SetReportTexts(QStringLiteral("DEMO HOSPITAL"), QStringLiteral("1 MAIN ST"));
            report->SetParameterValues(values);
            report->Rendered();
        }));
        floor.push_back(bench::MeanMilliseconds(kRepeats, [&] { rows = raw.Run(floorSql, bound); }));
        layout.push_back(bench::MeanMilliseconds(1, [&] { pages = report->PageCount(); }));
    }
    bench::Out() << QStringLiteral("census of 31 days: %1 visits, %2 pages\n").arg(rows).arg(pages);
    bench::PrintRatio(QStringLiteral("query and rows through the report engine"), bench::Median(engine),
                      QStringLiteral("raw query"), bench::Median(floor), 1.5);
    const double perPage = bench::Median(layout) / qMax(1, pages);
    bench::Out() << QStringLiteral("layout into pages: %1 ms, %2 ms a page (at most %3)%4\n")
                        .arg(bench::Median(layout), 0, 'f', 3)
                        .arg(perPage, 0, 'f', 3)
                        .arg(kMsPerPage)
                        .arg(perPage > kMsPerPage ? QStringLiteral(" NOT MET") : QString());
    return 0;
}
