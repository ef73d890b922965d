// bench_sop_search [FOLDER]: one keystroke in the SOP look-up against the raw SQLite query of the same rows.
//
// Makes an embedded hospital in FOLDER (the current folder by default; a file already there is used as it
// is) with 5,000 standard operating procedures, then times, over five rounds of ten runs each, for a search
// text that matches about one procedure in ten: the look-up's call through the database layer
// (station..sp_LoadSOP, every row read), the whole keystroke in the window (the call and the list filled,
// offscreen), and the raw query: the procedure's statement as the embedded server translates it, prepared
// and stepped on a SQLite handle of its own, every column read. It prints the medians, then the ratios.
// Build it in Release.
#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SearchBench.h"
#include "chart/sop/SOPData.h"
#include "chart/sop/frmSOP.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"

namespace {

const int kProcedures = bench::Rows(5000);

void MakeProcedures(db::Connection& conn)
{
    if (conn.Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurse_SOP")).Number(0) >= kProcedures)
        return;
    const char* topics[] = {"TRIAGE", "TRANSFUSION", "CODE BLUE", "ENDORSEMENT", "TRANSFER", "MEDICO-LEGAL", "ISOLATION", "RESTRAINT",
                            "WOUND CARE", "INTRAVENOUS LINE"};
    db::Transaction transaction(conn);
    for (int i = 0; i < kProcedures; ++i)
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurse_SOP (SOPCode, QPNumber, SOPTitle, SOPDescription, Department, Status) "
                                    "VALUES (?, ?, ?, ?, 'EMERGENCY ROOM', 1)"),
                     {QStringLiteral("SOP-%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("QP-%1").arg(i),
                      QStringLiteral("%1 PROCEDURE %2").arg(QLatin1String(topics[i % 10])).arg(i),
                      QStringLiteral("Steps of the procedure, as the station keeps them: %1.").arg(i).repeated(4)});
    transaction.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("bench_sop_search.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("%L1 procedures").arg(kProcedures),
                                   [](const QString& file) { MakeProcedures(*server::Open(file)); });
    const QString search = QStringLiteral("TRANSFUSION");
    const QString pattern = QStringLiteral("%") + search + QStringLiteral("%");
    const QString statement = QStringLiteral("SELECT SOPTitle, SOPCode, QPNumber, SOPDescription, Department FROM STATION..tbNurse_SOP "
                                             "WHERE ISNULL(Status, 1) = 1 AND (SOPTitle LIKE ? OR SOPCode LIKE ?) ORDER BY SOPTitle");
    bench::RawSqlite raw(path);
    chart::frmSOP window;
    int rows = 0;
    bench::SearchBench{
        .title = QStringLiteral("SOP search over %1 procedures, rows matching \"%2\": ").arg(kProcedures).arg(search),
        .statementWhat = QStringLiteral("look-up call (station..sp_LoadSOP)"),
        .windowWhat = QStringLiteral("keystroke in the window (call and list)"),
        .ceiling = 2,
        .windowSearches = 2,
        .statement = [&] { rows = int(chart::data::LoadSOP(search).Rows().size()); },
        // One character typed: the text changes, the list is asked again and filled.
        .window = [&] {
            window.txtSearch->setText(search.left(search.size() - 1));
            window.txtSearch->setText(search);
        },
        .raw = [&] { raw.Run(statement, {pattern, pattern}); },
        .matches = [&] { return QString::number(rows); },
    }.Run();
    return 0;
}
