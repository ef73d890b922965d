#pragma once
// The posted list of one visit as a charge window shows it (Get_Charges until its grid is filled and
// painted), the list procedure's call alone (the database layer's part) and the raw query of the same rows,
// over five rounds of ten runs each: what Post Charges' and Receivable Update's list benchmarks share.
#include <QApplication>
#include <QLineEdit>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/PostedLines.h"
#include "charges/window/ChargeData.h"
#include "charges/window/PostedChargesModel.h"

namespace bench {

struct PostedListFigures {
    QString file;  // the hospital file's name in the benchmark's folder
    int visits = 0;
    int linesPerVisit = 0;
    QString what;  // the figure's name
    double ceiling = 2;
};

// Form: a charge window with txtId, postedCharges, Get_Charges() and its Instance()/Unload().
template <class Form>
int RunPostedListBench(int argc, char** argv, const PostedListFigures& figures)
{
    const int kRounds = Times(5);
    const int kRepeats = Times(10);
    Start start(argc, argv);
    const int visits = Rows(figures.visits), linesPerVisit = Rows(figures.linesPerVisit);
    const Hospital hospital(start.File(figures.file), QStringLiteral("%L1 billing lines").arg(visits * linesPerVisit),
                            [&](const QString& path) { Fill(path, visits, linesPerVisit); });
    const QString idNum = Visit(visits / 2);
    Form& form = Form::Instance();
    form.txtId->setText(idNum);
    form.resize(1280, 900);
    form.show();
    QApplication::processEvents();
    RawQuery raw(start.File(figures.file));

    int rawRows = 0;
    const std::vector<double> medians = MediansOfRounds(kRounds, {
        [&] {
            return MeanMilliseconds(kRepeats, [&] {
                form.Get_Charges();
                QApplication::processEvents();
            });
        },
        [&] {
            return MeanMilliseconds(kRepeats, [&] {
                const db::Recordset rows = charges::data::ListAllERCharges(QString(), idNum, QStringLiteral("ER"));
                if (rows.RecordCount() != linesPerVisit)
                    qFatal("the procedure gave %d rows", rows.RecordCount());
            });
        },
        [&] { return MeanMilliseconds(kRepeats, [&] { rawRows = raw.Run(idNum.toUtf8()); }); },
    });
    if (form.postedCharges->rowCount() != rawRows || rawRows != linesPerVisit)
        qFatal("the list shows %d rows, the raw query %d", form.postedCharges->rowCount(), rawRows);
    Out() << "\nMedians of " << kRounds << " rounds (each the mean of " << kRepeats << " runs), in milliseconds:\n";
    PrintListRatios(figures.what, medians[0], medians[1], medians[2], figures.ceiling);
    Form::Unload();
    return 0;
}

}  // namespace bench
