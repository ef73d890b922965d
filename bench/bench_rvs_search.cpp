// bench_rvs_search [FOLDER]: the PhilHealth RVS search filling its grid against the raw SQLite query of the same rows.
//
// Makes an embedded hospital in FOLDER (a temporary folder by default; a file already there is used as it
// is) with 20,000 active procedure case rates, each with its scale row and package, one in ten of them
// described with the word searched for. Then times, over five rounds of ten runs each: the search's
// statement through the database layer (every match read), the whole search in the window (the query and
// the grid filled, offscreen), and the raw query: the statement as the embedded server translates it,
// prepared and stepped on a SQLite handle of its own, every column read. It prints the medians, then the
// ratios. Build it in Release.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SearchBench.h"
#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/dialogs/frmPHICRVS.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"

namespace {

const int kProcedures = bench::Rows(20000);


void MakeProcedures(db::Connection& conn)
{
    if (conn.Open(QStringLiteral("SELECT COUNT(*) FROM MEDICARE..tbMed_Procedures")).Number(0) >= kProcedures)
        return;
    db::Transaction transaction(conn);
    conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMedPackage (PackageID, Package, Amount, PF, CaseRatePercentage) VALUES ('BENCH', 'Bench package', 10000, 3000, 100)"));
    for (int i = 0; i < kProcedures; ++i) {
        const QString code = QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0'));
        // One in ten names the word searched for, in the middle of its description.
        const QString description = QStringLiteral("Procedure %1 %2 of the region").arg(i).arg(i % 10 == 0 ? QStringLiteral("Cholangiogram") : QStringLiteral("Repair"));
        conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description, PackageID, Status) VALUES (?, ?, 'BENCH', '1')"),
                     {code, description});
        conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMedRVS (node_key, description, Unit) VALUES (?, ?, ?)"), {code, description, QString::number(i % 200)});
    }
    transaction.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("bench_rvs_search.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("%L1 procedures").arg(kProcedures),
                                   [](const QString& file) { MakeProcedures(*server::Open(file)); });
    const QString key = QStringLiteral("CHOLANGIO");
    const QString pattern = QLatin1Char('%') + key + QLatin1Char('%');
    const QString statement = QStringLiteral(
        "SELECT MP.RVSCODE, MP.DESCRIPTION, MP.PACKAGEID, RVS.UNIT, isnull(P.Amount,0) as Amount, isnull(P.PF,0) as PF "
        "FROM MEDICARE..tbMed_Procedures AS MP "
        "LEFT OUTER JOIN MEDICARE..tbMedRVS AS RVS ON RVS.NODE_KEY = MP.RVSCODE "
        "LEFT OUTER JOIN MEDICARE..tbMedPackage AS P ON P.PackageID = MP.PackageID "
        "WHERE (MP.RVSCODE LIKE ? OR MP.DESCRIPTION LIKE ?) and MP.Status = '1'");
    bench::RawSqlite raw(path);
    frmPHICRVS window;
    window.resize(900, 480);
    window.txtKey->setText(key);
    qsizetype matches = 0;
    int rows = 0;
    bench::SearchBench{
        .title = QStringLiteral("RVS search over %1 active procedures, matching \"%2\": ").arg(kProcedures).arg(key),
        .statementWhat = QStringLiteral("search's statement"),
        .windowWhat = QStringLiteral("search in the window (query and grid)"),
        .ceiling = 1.5,
        .statement = [&] { matches = discharge_order::data::SearchProcedures(hospital.Conn(), key).size(); },
        .window = [&] { window.cmdSearch_Click(); },
        .raw = [&] { rows = raw.Run(statement, {pattern, pattern}); },
        .matches = [&] {
            return QStringLiteral("%1 (raw: %2, grid rows: %3)").arg(matches).arg(rows).arg(window.mshflexEntry->model()->rowCount() - 1);
        },
    }.Run();
    return 0;
}
