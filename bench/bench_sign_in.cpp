// bench_sign_in [FOLDER]: from the click on OK of the log-in to the Patient List shown with its rows, on the
// demo hospital and on a hospital of 100,000 visits (made with the hospital filler in FOLDER, a temporary
// folder by default; a file already there is used as it is), against the list's own query run raw.
//
// Over five rounds for each hospital, the program as app/main.cpp starts it, the Patient List wired in (the
// other windows open on a click, after the list): the main window loaded
// through its log-in (ERNURSE with the demo access code) and shown; the event loop run as the program's
// until the Patient List is shown and filled; then the alert polls that start-up turned on, each run once
// as its first tick runs it. The floor: the Patient List's statement as the server translates it, on a
// SQLite handle of its own, every column read. It prints each step's median from the click, the first
// round's too (a program starts once), and the list against its floor, beside the targets (the list
// within 0.5 s on the demo hospital, 1 s on 100,000 visits). Build it in Release. It runs offscreen unless
// QT_QPA_PLATFORM says otherwise (under Xvfb: QT_QPA_PLATFORM=xcb xvfb-run bench_sign_in).
#include <QApplication>
#include <QFile>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SignedInProgram.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/frmSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/patient_list.h"
#include "session/alerts/AlertTimers.h"
#include "session/alerts/ctrToolBar01.h"
#include "tools/fill_hospital/HospitalFiller.h"
#include "bench/BenchPickKey.h"

namespace {

const int kRounds = bench::Times(5);

using bench::Median;
using bench::Out;

// The polls start-up turned on, each run once as its timer's first tick runs it; answers their names, each
// with its milliseconds.
QStringList RunFirstPolls(session::mdiERMenu& window)
{
    QStringList ran;
    QElapsedTimer clock;
    for (const session::AlertTimer& timer : session::AlertTimers()) {
        if (!timer.poll)
            continue;
        const QString name = QLatin1String(timer.name);
        const bool main = timer.owner == session::TimerOwner::MainWindow;
        QTimer* qtimer = main ? window.Timer(name) : window.ToolbarControl()->Timer(name);
        if (!qtimer || !qtimer->isActive())
            continue;
        clock.start();
        if (main)
            window.RunTimerNow(name);
        else
            window.ToolbarControl()->RunTimerNow(name);
        ran << QStringLiteral("%1 %2 ms").arg(name).arg(double(clock.nsecsElapsed()) / 1e6, 0, 'f', 1);
    }
    return ran;
}

bool PatientListFilled()
{
    return frmSearch::Loaded() && frmSearch::Instance(PickKeyForBench()).isVisible() && frmSearch::Instance(PickKeyForBench()).Rows() > 1;
}

void Measure(const QString& what, const QString& programFolder, const QString& hospitalFile, double targetSeconds)
{
    bench::SignedInProgram program(programFolder, patients::WirePatientListCommands, hospitalFile);
    const QString path = hospitalFile.isEmpty() ? programFolder + QStringLiteral("/data/hospital.sqlite") : hospitalFile;
    bench::RawSqlite raw(path);
    const server::PatientListStatement statement =
        server::BuildPatientListStatement(*server::Open(path), server::PatientListRequest{QStringLiteral("O"), {}, {}, {}, {}, {}});

    std::vector<double> shown, listed, polled, floor;
    QStringList polls;
    int rows = 0, rawRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (!program.SignIn())
            qFatal("the sign-in did not load the main window");
        shown.push_back(double(program.signedIn.nsecsElapsed()) / 1e6);
        if (!bench::SignedInProgram::RunUntil(PatientListFilled))
            qFatal("the Patient List did not show its rows");
        listed.push_back(double(program.signedIn.nsecsElapsed()) / 1e6);
        rows = frmSearch::Instance(PickKeyForBench()).Rows() - 1;
        polls = RunFirstPolls(program.Window());
        polled.push_back(double(program.signedIn.nsecsElapsed()) / 1e6);
        floor.push_back(bench::MeanMilliseconds(1, [&] { rawRows = raw.Run(statement.sql, statement.params); }));
        program.SignOut();
    }
    Out() << QStringLiteral("\n%1: %2 rows in the Patient List (%3 raw); the first polls: %4; %5 boxes or windows answered\n")
                 .arg(what)
                 .arg(rows)
                 .arg(rawRows)
                 .arg(polls.isEmpty() ? QStringLiteral("none") : polls.join(QStringLiteral(", ")))
                 .arg(program.Unscripted());
    Out() << QStringLiteral("  from the click on OK, ms (median / first round): main window loaded and shown %1 / %2, "
                            "Patient List filled %3 / %4, first alert polls done %5 / %6\n")
                 .arg(Median(shown), 0, 'f', 1)
                 .arg(shown.front(), 0, 'f', 1)
                 .arg(Median(listed), 0, 'f', 1)
                 .arg(listed.front(), 0, 'f', 1)
                 .arg(Median(polled), 0, 'f', 1)
                 .arg(polled.front(), 0, 'f', 1);
    std::vector<double> listOnly;
    for (std::size_t i = 0; i < listed.size(); ++i)
        listOnly.push_back(listed[i] - shown[i]);
    Out() << QStringLiteral("  main window shown to the Patient List filled: %1 ms; the list's query raw: %2 ms; ratio %3\n")
                 .arg(Median(listOnly), 0, 'f', 1)
                 .arg(Median(floor), 0, 'f', 1)
                 .arg(Median(listOnly) / Median(floor), 0, 'f', 2);
    Out() << QStringLiteral("  Patient List within %1 s of the click: %2\n")
                 .arg(targetSeconds)
                 .arg(bench::ShortForm()                         ? QStringLiteral("not judged (short form)")
                      : Median(listed) <= targetSeconds * 1000 ? QStringLiteral("met")
                                                               : QStringLiteral("NOT MET"));
    Out().flush();
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString filled = start.File(QStringLiteral("visits-100000.sqlite"));
    if (!QFile::exists(filled)) {
        Out() << "Filling " << filled << " with 100,000 visits...\n" << Qt::flush;
        fill::FillHospital(filled, bench::Rows(100000));
    }
    Measure(QStringLiteral("Demo hospital"), start.File(QStringLiteral("demo")), QString(), 0.5);
    Measure(QStringLiteral("100,000 visits"), start.File(QStringLiteral("filled")), filled, 1.0);
    return 0;
}
