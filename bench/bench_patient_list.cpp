// bench_patient_list [FOLDER [search]]: the Patient List's search against the raw SQLite query of the same rows.
//
// Fills two embedded hospitals with the hospital filler (in FOLDER, a temporary folder by default; files
// already there are used as they are): 10,000 visits, all of them open, and 100,000 visits of which 200
// belong to persons of one last name. For each it times, over five rounds of ten runs each:
// cmdSearch_Click until the grid is filled and the window has painted what changed (offscreen, the list
// maximised in the main window as the program shows it); the list procedure's call alone (the database
// layer's part); and the raw query: the same statement, as the embedded server translates it, prepared
// and stepped on a SQLite handle of its own with the same functions and indexes, every column read. It
// prints the medians, then the ratios. Build it in Release.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "patients/list/PatientListCommands.h"
#include "patients/list/PatientListData.h"
#include "patients/list/frmSearch.h"
#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/SqlValues.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/patient_list.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tools/fill_hospital/HospitalFiller.h"
#include "bench/BenchPickKey.h"

namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(10);  // each round times this many runs, so that one late run does not decide it
const QString kBenchLastName = QStringLiteral("ZAMORA");  // a name the filler never gives

using bench::Median;
using bench::Out;

double Milliseconds(const std::function<void()>& run)
{
    return bench::MeanMilliseconds(kRepeats, run);
}

// 10,000 visits, every one of them open (the filler leaves only the last twelve hours open).
void MakeOpenVisits(const QString& path)
{
    fill::FillHospital(path, bench::Rows(10000));
    auto conn = server::Open(path);
    db::Transaction transaction(*conn);
    conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = NULL, BillingDate = NULL, RecordStatus = ''"));
    conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DcrDate = NULL"));
    transaction.Commit();
}

// 100,000 visits; 200 persons, spread over the file and none with a revoked visit, take one last name.
void MakeSearchFile(const QString& path)
{
    fill::FillHospital(path, bench::Rows(100000));
    auto conn = server::Open(path);
    QStringList persons;
    for (db::Recordset rs = conn->Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient "
                                                      "WHERE ISNULL(RecordStatus, '') <> 'R' ORDER BY IDNum"));
         !rs.Eof(); rs.MoveNext())
        persons << rs.Text(0);
    db::Transaction transaction(*conn);
    const int step = int(persons.size()) / 200;
    for (int i = 0; i < 200; ++i)
        conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = ?"), {kBenchLastName, persons[i * step]});
    transaction.Commit();
}

// The raw query: the list's statement as the server translates it, on a handle of its own.
class RawQuery {
public:
    explicit RawQuery(const QString& path) : raw_(path) {}
    int Run(db::Connection& conn, const server::PatientListRequest& request)
    {
        const server::PatientListStatement statement = server::BuildPatientListStatement(conn, request);
        return raw_.Run(statement.sql, statement.params);
    }

private:
    bench::RawSqlite raw_;
};

// Counts the paintings of the widget it watches.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

struct Figures {
    QString name;
    int rows = 0;
    double list = 0;      // cmdSearch_Click to the grid filled and painted
    double database = 0;  // the list procedure's call alone
    double raw = 0;       // the raw query
};

Figures Measure(const QString& name, const QString& path, const QString& lastName)
{
    auto conn = server::Open(path);
    session::App().session.connection = conn.get();
    // The list as the program shows it: maximised in the main window, at the main window's own size.
    session::mdiERMenu frame;
    frame.show();
    patients::ShowPatientList();
    frmSearch& list = frmSearch::Instance(PickKeyForBench());
    list.txtSearch[0]->setText(lastName);
    QApplication::processEvents();

    patients::ListCriteria criteria;
    criteria.lastName = lastName;
    const server::PatientListRequest request{QStringLiteral("O"), lastName, {}, {}, {}, {}};
    RawQuery raw(path);

    PaintCounter painted;
    list.mshflexList->viewport()->installEventFilter(&painted);

    Figures figures{name};
    std::vector<double> listTimes, databaseTimes, rawTimes;
    db::Recordset rows;
    for (int round = 0; round < kRounds; ++round) {
        const int paintsBefore = painted.count;
        listTimes.push_back(Milliseconds([&] {
            list.cmdSearch_Click();
            QApplication::processEvents();  // the window paints what changed, the grid's rows among them
        }));
        if (painted.count == paintsBefore)
            qFatal("the grid was not painted");
        databaseTimes.push_back(Milliseconds([&] {
            rows = db::Recordset();  // the rows before are let go first, as the list lets its rows go
            rows = patients::GetPatientList(criteria);
        }));
        rawTimes.push_back(Milliseconds([&] { figures.rows = raw.Run(*conn, request); }));
    }
    if (list.Rows() - 1 != figures.rows)
        qFatal("the list shows %d rows, the raw query %d", list.Rows() - 1, figures.rows);
    figures.list = Median(listTimes);
    figures.database = Median(databaseTimes);
    figures.raw = Median(rawTimes);
    session::FormInstance<frmSearch>::Unload();
    session::App().session.connection = nullptr;
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString open10k = start.File(QStringLiteral("open-10000.sqlite"));
    const QString search100k = start.File(QStringLiteral("visits-100000.sqlite"));

    Out() << "Filling the hospitals...\n" << Qt::flush;
    if (!QFile::exists(open10k))
        MakeOpenVisits(open10k);
    if (!QFile::exists(search100k))
        MakeSearchFile(search100k);

    // A third argument "search" measures the search alone (for a profile of it).
    const bool searchOnly = argc > 2 && QLatin1String(argv[2]) == QLatin1String("search");
    const Figures figures[] = {
        searchOnly ? Figures{QStringLiteral("10,000 open visits (not measured)"), 0, 0, 0, 1}
                   : Measure(QStringLiteral("10,000 open visits"), open10k, QString()),
        Measure(QStringLiteral("200 of 100,000 visits by last name"), search100k, kBenchLastName),
    };
    const double targets[] = {2, 3};

    Out() << "\nMedians of " << kRounds << " rounds (each the mean of " << kRepeats << " runs), in milliseconds:\n";
    Out() << QStringLiteral("%1 %2 %3 %4 %5\n").arg(QStringLiteral("case"), -38).arg(QStringLiteral("rows"), 6)
                 .arg(QStringLiteral("list"), 9).arg(QStringLiteral("db layer"), 9).arg(QStringLiteral("raw"), 9);
    for (const Figures& f : figures)
        Out() << QStringLiteral("%1 %2 %3 %4 %5\n").arg(f.name, -38).arg(f.rows, 6).arg(f.list, 9, 'f', 1)
                     .arg(f.database, 9, 'f', 1).arg(f.raw, 9, 'f', 1);
    Out() << "\nRatios (list / raw; target in brackets; the database layer's share of the list's time):\n";
    for (int i = 0; i < 2; ++i)
        Out() << QStringLiteral("%1 %2%3, db layer %4%\n")
                     .arg(figures[i].name, -38)
                     .arg(figures[i].list / figures[i].raw, 0, 'f', 2)
                     .arg(bench::Ceiling(figures[i].list / figures[i].raw, targets[i]))
                     .arg(100 * figures[i].database / figures[i].list, 0, 'f', 0);
    return 0;
}
