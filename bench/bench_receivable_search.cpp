// bench_receivable_search [FOLDER]: the receivable search's last-name search, grid filled and coloured,
// against the raw queries of the same rows.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is): 100,000 visits, of which 500 discharged ones belong to persons of one
// last name; half of those are billed, and of the others every second one is under cash basis. It times,
// over 25 rounds of ten runs each, the three in turn: "&Search" until the grid is filled, coloured and
// painted (offscreen); the database layer's part (the search procedure and the cash-basis check of every
// row without a billing date, as the colouring asks it); and the floor: the same statements as the embedded
// server translates them, prepared and stepped on a SQLite handle of its own, every column read. Build it in
// Release.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/billing_lookups.h"
#include "receivables/BillingLookupData.h"
#include "receivables/frmSearchRecievable.h"
#include "session/core/ProgramState.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

// A search takes a few milliseconds and the machine's other work moves the floor by a third from one
// moment to the next: the medians of a few rounds were mostly that.
const int kRounds = bench::Times(25);
const int kRepeats = bench::Times(10);
const int kMatches = bench::Rows(500);
const QString kBenchLastName = QStringLiteral("ZAMORA");  // a name the filler never gives

using bench::Out;

void MakeSearchFile(const QString& path)
{
    fill::FillHospital(path, bench::Rows(100000));
    auto conn = server::Open(path);
    QList<QPair<QString, QString>> visits;
    // Persons of one visit each, so that the name matches exactly that many accounts.
    for (db::Recordset rs = conn->Open(QStringLiteral("SELECT MAX(IDNum), HospNum FROM PATIENT_DATA..tbOutPatient GROUP BY HospNum "
                                                      "HAVING COUNT(*) = 1 AND MAX(DcrDate) IS NOT NULL "
                                                      "AND MAX(ISNULL(RecordStatus, '')) <> 'R' ORDER BY 1"));
         !rs.Eof(); rs.MoveNext())
        visits.append({rs.Text(0), rs.Text(1)});
    db::Transaction transaction(*conn);
    const int step = int(visits.size()) / kMatches;
    for (int i = 0; i < kMatches; ++i) {
        const auto& [idNum, hospNum] = visits[i * step];
        conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = ?"), {kBenchLastName, hospNum});
        conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IDNum = ?"),
                      {i % 2 == 0 ? QVariant(QDateTime(QDate(2026, 12, 1), QTime(9, 0))) : QVariant(), idNum});
        if (i % 4 == 1)
            conn->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, OkeyER) VALUES (?, ?, 0)"), {idNum, hospNum});
    }
    transaction.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("receivables-100000.sqlite"));
    Out() << "Filling the hospital...\n" << Qt::flush;
    if (!QFile::exists(path))
        MakeSearchFile(path);

    auto conn = server::Open(path);
    session::App().session.connection = conn.get();
    receivables::frmSearchRecievable& window = receivables::frmSearchRecievable::Instance();
    window.show();
    window.optPatientType[1]->setChecked(true);
    window.optPatientType_Click(1);
    window.txtSearch[0]->setText(kBenchLastName);
    QApplication::processEvents();

    // The floor's statements, and the stays whose colour needs the cash-basis check (no billing date).
    const server::ReceivableStatement search = server::BuildReceivablePatientsStatement(false, kBenchLastName, {}, {});
    QStringList unbilled;
    for (db::Recordset rs = conn->Open(search.sql, search.params); !rs.Eof(); rs.MoveNext())
        if (rs.Text(5).trimmed().isEmpty())
            unbilled << rs.Text(1);
    const QString cashBasisSql = server::BuildCashBasisStatement({}).sql;
    bench::RawSqlite raw(path);

    int rows = 0;
    const std::vector<double> medians = bench::MediansOfRounds(
        kRounds, {[&] {
                      return bench::MeanMilliseconds(kRepeats, [&] {
                          window.Command1_Click();
                          QApplication::processEvents();
                      });
                  },
                  [&] {
                      return bench::MeanMilliseconds(kRepeats, [&] {
                          const db::Recordset found =
                              receivables::data::ReceivablePatients(*conn, QStringLiteral("O"), kBenchLastName, {}, {});
                          for (const QString& idNum : unbilled)
                              receivables::data::IsCashBasisAccount(*conn, idNum, QStringLiteral("O"));
                      });
                  },
                  [&] {
                      return bench::MeanMilliseconds(kRepeats, [&] {
                          rows = raw.Run(search.sql, search.params);
                          for (const QString& idNum : unbilled)
                              raw.Run(cashBasisSql, {idNum});
                      });
                  }});
    if (window.Rows() - 1 != rows || rows != kMatches)
        qFatal("the grid shows %d rows, the raw query %d", window.Rows() - 1, rows);
    int red = 0;
    for (int row = 1; row < window.Rows(); ++row)
        red += window.RowColour(row) == QColor(0xFF, 0, 0) ? 1 : 0;

    Out() << "\n" << rows << " rows, " << unbilled.size() << " checked for cash basis, " << red << " red; medians of " << kRounds
          << " rounds (each the mean of " << kRepeats << " runs):\n";
    Out() << QStringLiteral("database layer: %1 ms\n").arg(medians[1], 0, 'f', 3);
    bench::PrintRatio(QStringLiteral("search, grid filled, coloured and painted"), medians[0], QStringLiteral("raw queries"),
                      medians[2], 1.5);
    receivables::frmSearchRecievable::Unload();
    session::App().session.connection = nullptr;
    return 0;
}
