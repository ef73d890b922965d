#pragma once
// What the report benchmarks share: a template opened through the report engine on the benchmark's file,
// its query and rows timed against the same query raw (its values bound in the order of its '?', as the
// engine binds them), then its rows laid out into pages, timed apart with a ceiling per page.
#include <QDir>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/RawSqlite.h"
#include "platform/db/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/TemplateFile.h"

namespace bench {

struct ReportBench {
    QString templateName;  // a file of the source tree's Reports/
    QVariantList values;   // the template's values in order
    // Said before the figures, with the rows the raw query read and the pages laid out.
    std::function<QString(int rows, int pages)> title;

    void Run(db::Connection& conn, const QString& file) const
    {
        const int kRounds = Times(5);
        const int kRepeats = Times(3);
        constexpr double kMsPerPage = 5;  // the ceiling of the layout, per page laid out
        const QString templatePath = QDir(QStringLiteral(ER_SOURCE_DIR "/Reports")).filePath(templateName);
        const reports::Template definition = reports::ReadTemplateFile(templatePath);
        const reports::Query& query = definition.main.queries.first();
        QVariantList bound;
        for (int parameter : query.parameters)
            bound << values[parameter];
        RawSqlite raw(file);
        int rows = 0;
        int pages = 0;
        std::vector<double> engine, floor, layout;
        for (int round = 0; round < kRounds; ++round) {
            std::shared_ptr<reports::Report> report;
            engine.push_back(MeanMilliseconds(kRepeats, [&] {
                report = reports::Report::Open(templatePath, conn);
                report->SetReportTexts(QStringLiteral("DEMO HOSPITAL"), QStringLiteral("1 MAIN ST"));
                report->SetParameterValues(values);
                report->Rendered();
            }));
            floor.push_back(MeanMilliseconds(kRepeats, [&] { rows = raw.Run(query.sql, bound); }));
            layout.push_back(MeanMilliseconds(1, [&] { pages = report->PageCount(); }));
        }
        Out() << title(rows, pages) << "\n";
        PrintRatio(QStringLiteral("query and rows through the report engine"), Median(engine), QStringLiteral("raw query"), Median(floor),
                   1.5);
        const double perPage = Median(layout) / qMax(1, pages);
        Out() << QStringLiteral("layout into pages: %1 ms, %2 ms a page%3\n")
                     .arg(Median(layout), 0, 'f', 3)
                     .arg(perPage, 0, 'f', 3)
                     .arg(Ceiling(perPage, kMsPerPage));
        Out().flush();
    }
};

}  // namespace bench
