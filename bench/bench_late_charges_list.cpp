// bench_late_charges_list [FOLDER]: Receivable Update's list of charges entered for a visit holding 2,000
// of 1,000,000 posted lines, against the raw SQLite query of the same rows.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as
// it is) with 1,000,000 billing lines over 500 ER visits, 2,000 lines each. For the visit it times, over
// five rounds of ten runs each: the list as the window shows it (Get_Charges until the grid is filled and
// painted); the list procedure's call alone (the database layer's part); and the raw query: the
// procedure's statement as the embedded server translates it, prepared and stepped on a SQLite handle of
// its own with the same functions and indexes, every column read. Build it in Release.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchFolder.h"
#include "bench/PostedLines.h"
#include "charges/window/ChargeData.h"
#include "charges/window/PostedChargesModel.h"
#include "platform/db/ProcessSetUp.h"
#include "receivables/update/frmRecievable.h"
#include "session/core/ProgramState.h"

namespace {

constexpr int kRounds = 5;
constexpr int kRepeats = 10;
constexpr int kVisits = 500;
constexpr int kLinesPerVisit = 2000;

using bench::Median;
using bench::Out;

double Milliseconds(const std::function<void()>& run) { return bench::MeanMilliseconds(kRepeats, run); }

}  // namespace

int main(int argc, char** argv)
{
    db::SetUpProcess();  // as the program starts
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::BenchFolder folder(argc, argv);
    const QString path = folder.File(QStringLiteral("late-1000000.sqlite"));
    Out() << "Filling the hospital...\n" << Qt::flush;
    if (!QFile::exists(path))
        bench::Fill(path, kVisits, kLinesPerVisit);

    auto conn = server::Open(path);
    session::App().session.connection = conn.get();
    const QString idNum = bench::Visit(kVisits / 2);
    receivables::frmRecievable& form = receivables::frmRecievable::Instance();
    form.txtId->setText(idNum);
    form.resize(1280, 900);
    form.show();
    QApplication::processEvents();
    bench::RawQuery raw(path);

    std::vector<double> windowTimes, databaseTimes, rawTimes;
    int rawRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        windowTimes.push_back(Milliseconds([&] {
            form.Get_Charges();
            QApplication::processEvents();
        }));
        databaseTimes.push_back(Milliseconds([&] {
            const db::Recordset rows = charges::data::ListAllERCharges(QString(), idNum, QStringLiteral("ER"));
            if (rows.RecordCount() != kLinesPerVisit)
                qFatal("the procedure gave %d rows", rows.RecordCount());
        }));
        rawTimes.push_back(Milliseconds([&] { rawRows = raw.Run(idNum.toUtf8()); }));
    }
    if (form.postedCharges->rowCount() != rawRows || rawRows != kLinesPerVisit)
        qFatal("the list shows %d rows, the raw query %d", form.postedCharges->rowCount(), rawRows);
    const double window = Median(windowTimes), database = Median(databaseTimes), rawTime = Median(rawTimes);
    Out() << "\nMedians of " << kRounds << " rounds (each the mean of " << kRepeats << " runs), in milliseconds:\n";
    Out() << QStringLiteral("charges entered, 2,000 of 1,000,000 lines: window %1, db layer %2, raw %3\n")
                 .arg(window, 0, 'f', 2).arg(database, 0, 'f', 2).arg(rawTime, 0, 'f', 2);
    Out() << QStringLiteral("ratio window / raw %1 (<= 1.5), db layer / raw %2\n")
                 .arg(window / rawTime, 0, 'f', 2).arg(database / rawTime, 0, 'f', 2);
    receivables::frmRecievable::Unload();
    session::App().session.connection = nullptr;
    return 0;
}
