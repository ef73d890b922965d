// bench_or_staff_search [FOLDER]: one keystroke in the OR staff picker against the raw SQLite query of the same rows.
//
// Makes an embedded hospital in FOLDER (the current folder by default; a file already there is used as it
// is) with 5,000 employees, nine in ten of them of department '33', then times, over fifteen rounds of ten
// runs each (a keystroke is short, and one slow phase of the machine moved a median of five), for a search text that matches about one employee in twenty-six: the picker's statement through the
// database layer (every row read), the whole keystroke in the window (the query and the list filled,
// offscreen), and the raw query: the statement as the embedded server translates it, prepared and stepped
// on a SQLite handle of its own, every column read. It prints the medians, then the ratios. Build it in Release.
#include <QApplication>
#include <QLineEdit>

#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SearchBench.h"
#include "operating_room/OperatingRoomData.h"
#include "operating_room/frmStaff.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"

namespace {

const int kEmployees = bench::Rows(5000);

void MakeEmployees(db::Connection& conn)
{
    if (conn.Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain")).Number(0) >= kEmployees)
        return;
    db::Transaction transaction(conn);
    for (int i = 0; i < kEmployees; ++i) {
        // Last names spread over the alphabet: "A..." to "Z...", so a letter finds about one in 26.
        const QString lastName = QString(QLatin1Char(char('A' + i % 26))) + QStringLiteral("LASTNAME%1").arg(i);
        conn.Execute(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, OriginalDepartment) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')), lastName, QStringLiteral("FIRST%1").arg(i),
                      i % 7 == 0 ? QVariant() : QVariant(QStringLiteral("MIDDLE")), i % 10 == 0 ? QStringLiteral("21") : QStringLiteral("33")});
    }
    transaction.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("bench_or_staff_search.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("%L1 employees").arg(kEmployees),
                                   [](const QString& file) { MakeEmployees(*server::Open(file)); });
    const QString search = QStringLiteral("M");
    const QString statement = QStringLiteral(
        "select DISTINCT employeeid AS CODE,isnull(lastname,'') + ', ' +isnull(firstname,'') + ' ' + isnull(middlename,'') AS [ER STAFF] "
        "from PASSWORD..tbpasswordmain AS tbpasswordmain where originaldepartment = '33'  and (lastname like ? or employeeid = ?) "
        "order by [ER STAFF]");
    bench::RawSqlite raw(path);
    operating_room::frmStaff window;
    window.resize(560, 460);
    int rows = 0;
    bench::SearchBench{
        .title = QStringLiteral("OR staff search over %1 employees, rows matching \"%2\": ").arg(kEmployees).arg(search),
        .statementWhat = QStringLiteral("picker's statement"),
        .windowWhat = QStringLiteral("keystroke in the picker (query and list)"),
        .ceiling = 1.5,
        .windowSearches = 2,
        .rounds = 15,
        .statement = [&] { rows = operating_room::data::SearchORStaff(hospital.Conn(), search).RecordCount(); },
        // One character typed and taken back: the text changes twice, the list is asked again and filled each time.
        .window = [&] {
            window.Text1->setText(search + QLatin1Char('L'));
            window.Text1->setText(search);
        },
        .raw = [&] { raw.Run(statement, {search + QLatin1Char('%'), search}); },
        .matches = [&] { return QString::number(rows); },
    }.Run();
    return 0;
}
