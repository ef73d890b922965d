// bench_idle_memory [FOLDER [TIMES]]: the program's resident memory over what a long shift does to it, the
// program signed in on the demo hospital (made in FOLDER, a temporary folder by default) with its Patient
// List and chart wired in, the chart's tabs with their pages.
//
// Steps, each printed with the resident memory and the heap the program holds (malloc's bytes in use; the
// rest of the heap is freed memory the program keeps for its next list, see db::KeepFreedMemoryForReuse):
// signed in with the Patient List shown; a warm-up (every alert timer ticked 50 times, the chart of the
// list's first visit opened and closed 10 times, Post Charges opened from it and closed 10 times); a
// thousand ticks of every alert timer of the main window and of its toolbar control (the polls, blinks,
// sounds and announcements), as the timers run them (every 250 printed); the chart opened and closed TIMES
// times (100 by default), then Post Charges opened from it and closed TIMES times (every 25 printed).
// Resident memory after the warm-up stays within 10 % of its figure at the warm-up's end, and so does the
// heap in use, measured while Post Charges comes and goes against the heap with the chart open under it.
// Build it in Release.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/SignedInProgram.h"
#include "charges/window/frmCharge.h"
#include "chart/window/ChartCommands.h"
#include "chart/window/frmFinal.h"
#include "nursing/NursingPages.h"
#include "nursing/profile/ProfileWiring.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/frmSearch.h"
#include "platform/db/ProcessSetUp.h"
#include "results/tab/ResultCommands.h"
#include "session/alerts/AlertTimers.h"
#include "session/alerts/ctrToolBar01.h"
#include "bench/BenchPickKey.h"

namespace {

using bench::Out;
using bench::SignedInProgram;

constexpr int kBarPostCharges = 5;  // the chart's bar button that opens Post Charges

struct Memory {
    double residentMb = 0;
    double heapInUseMb = 0;
};

Memory Now()
{
    Memory memory;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            memory.residentMb = double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    }
    memory.heapInUseMb = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
    return memory;
}

// The widgets alive, by class, name and parent's class.
QHash<QString, int> WidgetCensus()
{
    QHash<QString, int> census;
    for (QWidget* widget : QApplication::allWidgets())
        ++census[QStringLiteral("%1 '%2' in %3")
                     .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
                          widget->parentWidget() ? QLatin1String(widget->parentWidget()->metaObject()->className())
                                                 : QStringLiteral("(top level)"))];
    return census;
}

class Steps {
public:
    void Print(const QString& step)
    {
        const Memory memory = Now();
        if (base_) {
            maxResident_ = std::max(maxResident_, memory.residentMb);
            maxHeap_ = std::max(maxHeap_, memory.heapInUseMb);
        }
        Out() << QStringLiteral("%1 resident %2 MB, heap in use %3 MB, %4 widgets\n")
                     .arg(step, -58)
                     .arg(memory.residentMb, 7, 'f', 1)
                     .arg(memory.heapInUseMb, 7, 'f', 1)
                     .arg(QApplication::allWidgets().size())
              << Qt::flush;
    }
    void WarmedUp()
    {
        base_ = Now();
        maxResident_ = base_->residentMb;
        heapBase_ = maxHeap_ = base_->heapInUseMb;
    }
    // The heap from now on is held against what it is now: an open window's own share is no growth.
    void HeapFromHere()
    {
        const double heap = Now().heapInUseMb;
        heapGrowth_ = std::max(heapGrowth_, maxHeap_ / heapBase_ - 1);
        heapBase_ = maxHeap_ = heap;
    }
    void Verdict() const
    {
        const double resident = maxResident_ / base_->residentMb - 1;
        const double heap = std::max(heapGrowth_, maxHeap_ / heapBase_ - 1);
        Out() << QStringLiteral("\nHighest after the warm-up: resident %1 MB (%2 %), heap in use %3 % over its base; at most 10 %: %4\n")
                     .arg(maxResident_, 0, 'f', 1)
                     .arg(resident * 100, 0, 'f', 1)
                     .arg(heap * 100, 0, 'f', 1)
                     .arg(bench::ShortForm()                ? QStringLiteral("not judged (short form)")
                          : resident <= 0.10 && heap <= 0.10 ? QStringLiteral("met")
                                                             : QStringLiteral("NOT MET"))
              << Qt::flush;
    }

private:
    std::optional<Memory> base_;
    double maxResident_ = 0;
    double heapBase_ = 0;
    double maxHeap_ = 0;
    double heapGrowth_ = 0;  // the highest over the bases before the current one
};

// Every alert timer of the main window and of its toolbar control (the polls, the blinks, the sounds and
// the assistant's announcements), ticked as its timer ticks it; the start-up step runs once only.
void TickAlertTimers(session::mdiERMenu& window, int ticks)
{
    for (const session::AlertTimer& timer : session::AlertTimers()) {
        if (timer.action == session::TimerAction::StartUpStep)
            continue;
        const QString name = QLatin1String(timer.name);
        for (int i = 0; i < ticks; ++i) {
            if (timer.owner == session::TimerOwner::MainWindow)
                window.RunTimerNow(name);
            else
                window.ToolbarControl()->RunTimerNow(name);
        }
    }
    SignedInProgram::Settle();
}

// The list's first visit picked, as a nurse clicks its row.
void PickFirstVisit()
{
    frmSearch& list = frmSearch::Instance(PickKeyForBench());
    list.mshflexList->setCurrentIndex(list.mshflexList->model()->index(0, 1));
    list.mshflexList_Click();
}

void OpenAndCloseChart()
{
    patients::OpenChart(patients::ChartTab::Orders);
    SignedInProgram::Settle();
    if (!chart::frmFinal::Loaded())
        qFatal("the chart did not open");
    chart::frmFinal::Instance().parentWidget()->close();
    SignedInProgram::Settle();
    if (chart::frmFinal::Loaded())
        qFatal("the chart did not close");
}

void OpenAndClosePostCharges()
{
    chart::frmFinal::Instance().cmdNextPatient_Click(kBarPostCharges);
    SignedInProgram::Settle();
    if (!charges::frmCharge::Loaded())
        qFatal("Post Charges did not open");
    {
        ui::Script user([](const QString&) {});
        user.Answer(ui::Button::Yes);  // leaving the window
        charges::frmCharge::Instance().Command1[2]->click();
        SignedInProgram::Settle();
    }
    if (charges::frmCharge::Loaded())
        qFatal("Post Charges did not close");
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    // The Patient List and the chart (with Post Charges behind its bar) wired in as the program wires them,
    // with the result, vital-signs, nurses' notes, profile and clinical-summary pages the chart's tabs show.
    SignedInProgram program(start.File(QStringLiteral("demo")), [] {
        patients::WirePatientListCommands();
        chart::WireChartCommands();
        results::WireResultPages();
        nursing::WireNursingPages();
        nursing::WireProfilePages();
    });
    Steps steps;
    steps.Print(QStringLiteral("Before the sign-in"));
    if (!program.SignIn())
        qFatal("the sign-in did not load the main window");
    if (!SignedInProgram::RunUntil([] { return frmSearch::Loaded() && frmSearch::Instance(PickKeyForBench()).Rows() > 1; }))
        qFatal("the Patient List did not show its rows");
    SignedInProgram::Settle();
    steps.Print(QStringLiteral("Signed in, the Patient List shown"));
    session::mdiERMenu& window = program.Window();
    // Whatever the polls, the chart and Post Charges ask or show on the way is answered and counted.
    ui::Script user([](const QString&) {});

    TickAlertTimers(window, bench::Times(50));
    PickFirstVisit();
    const int warmUps = bench::Times(10);
    for (int i = 0; i < warmUps; ++i)
        OpenAndCloseChart();
    patients::OpenChart(patients::ChartTab::Orders);
    SignedInProgram::Settle();
    for (int i = 0; i < warmUps; ++i)
        OpenAndClosePostCharges();
    chart::frmFinal::Instance().parentWidget()->close();
    SignedInProgram::Settle();
    steps.Print(QStringLiteral("Warmed up"));
    steps.WarmedUp();
    const QHash<QString, int> warm = WidgetCensus();

    const int tickStep = bench::Times(250);
    for (int done = 0; done < bench::Times(1000); done += tickStep) {
        TickAlertTimers(window, tickStep);
        steps.Print(QStringLiteral("Alert timers, %1 ticks of each").arg(done + tickStep));
    }
    const int cycles = argc > 2 ? std::max(25, QByteArray(argv[2]).toInt()) : bench::Times(100);
    const int step = std::min(25, cycles);
    for (int done = 0; done < cycles; done += step) {
        for (int i = 0; i < step; ++i)
            OpenAndCloseChart();
        steps.Print(QStringLiteral("Chart opened and closed %1 times").arg(done + step));
    }
    patients::OpenChart(patients::ChartTab::Orders);
    SignedInProgram::Settle();
    steps.HeapFromHere();
    steps.Print(QStringLiteral("Chart open for Post Charges"));
    for (int done = 0; done < cycles; done += step) {
        for (int i = 0; i < step; ++i)
            OpenAndClosePostCharges();
        steps.Print(QStringLiteral("Post Charges opened and closed %1 times").arg(done + step));
    }
    chart::frmFinal::Instance().parentWidget()->close();
    SignedInProgram::Settle();
    steps.Print(QStringLiteral("Chart closed, the Patient List left"));
    steps.Verdict();
    const QHash<QString, int> now = WidgetCensus();
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (it.value() > warm.value(it.key()))
            Out() << "  more since the warm-up: " << it.value() - warm.value(it.key()) << " x " << it.key() << "\n";
    Out() << user.Boxes().size() << " message boxes answered, " << user.ModalsRun().size() << " windows run modally on the way\n";
    return 0;
}
