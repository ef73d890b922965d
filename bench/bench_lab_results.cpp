// bench_lab_results [FOLDER]: the Laboratory sub-tab's load against the raw queries of the same rows.
//
// Makes an embedded hospital (in FOLDER, a temporary folder by default) with one visit of 5,000 laboratory
// results over 60 days in eight sections. Over five rounds of five runs each it times: the sub-tab's load
// (the results component's list, the day span and the tabular records read, the list filled and coloured
// and the table built, offscreen); and the raw queries: the same three statements as the embedded server
// translates them, prepared and stepped on a SQLite handle of its own, every column read. It prints the
// medians and their ratio. Build it in Release.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <functional>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "components/login/SharedConnection.h"
#include "components/visits/WardTasks.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "results/laboratory/LaboratoryGrids.h"

namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(5);
const int kResults = bench::Rows(5000);
constexpr int kDays = 60;
const QString kVisit = QStringLiteral("2699999B");
const QString kConnectionString = QStringLiteral("bench");

using bench::Median;
using bench::Out;

void MakeVisit(db::Connection& conn)
{
    const char* const sections[] = {"HEMATOLOGY", "CLINICAL CHEMISTRY", "SEROLOGY", "MICROBIOLOGY", "BLOOD BANK", "VIROLOGY",
                                    "CLINICAL MICROSCOPY", "HISTOPATHOLOGY"};
    db::Transaction transaction(conn);
    for (int s = 0; s < 8; ++s) {
        conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES (?, ?)"),
                     {QStringLiteral("S%1").arg(s), QLatin1String(sections[s])});
        for (int e = 0; e < 5; ++e)
            conn.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID) VALUES (?, ?, ?)"),
                         {QStringLiteral("B%1%2").arg(s).arg(e), QStringLiteral("EXAM %1-%2").arg(s).arg(e), QStringLiteral("S%1").arg(s)});
    }
    const QDateTime first(QDate(2026, 10, 1), QTime(6, 0));
    for (int i = 0; i < kResults; ++i) {
        const QString request = QStringLiteral("BL-%1").arg(i, 6, 10, QLatin1Char('0'));
        const QDateTime when = first.addDays(i % kDays).addSecs(60 * (i / kDays));
        conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, ResultDate, Reference) VALUES (?, ?, ?, ?, ?)"),
                     {request, kVisit, QStringLiteral("B%1%2").arg(i % 8).arg((i / 8) % 5), when, QStringLiteral("CS-%1").arg(i / 10)});
        conn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResultValue (RequestNum, Result, Unit, NormalValues) VALUES (?, ?, 'U', '1 - 9')"),
                     {request, QString::number(1 + i % 97 / 10.0)});
    }
    transaction.Commit();
}

// The three statements the load runs: the results component's kind "4", and the two tabular procedures'.
int ReadRaw(bench::RawSqlite& raw)
{
    static const char* const statements[] = {
        "SELECT r.RequestNum, r.ResultDate AS Resultdate, r.LabExamID, e.LabExam, s.SectionName, r.Reference "
        "FROM LABORATORY..tbLabResult r LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = r.LabExamID "
        "LEFT JOIN LABORATORY..tbLabSection s ON s.SectionID = e.LabSectionID WHERE r.IDNum = ? ORDER BY s.SectionName, r.ResultDate, r.RequestNum",
        "SELECT MIN(ResultDate) AS FirstDate, MAX(ResultDate) AS LastDate FROM LABORATORY..tbLabResult WHERE IDNum = ?",
        "SELECT S.SectionName AS Section, E.LabExam AS Exam, V.NormalValues AS NormalValue, R.LabExamID, R.ResultDate AS Resultdate, "
        "V.Result AS result FROM LABORATORY..tbLabResult R LEFT JOIN LABORATORY..tbLabResultValue V ON V.RequestNum = R.RequestNum "
        "LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabExamID = R.LabExamID LEFT JOIN LABORATORY..tbLabSection S ON S.SectionID = E.LabSectionID "
        "WHERE R.IDNum = ? ORDER BY S.SectionName, E.LabExam, R.ResultDate, R.RequestNum"};
    int rows = 0;
    for (const char* text : statements)
        rows += raw.Run(QLatin1String(text), {kVisit});
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("bench_lab_results.sqlite"));
    QFile::remove(path);
    auto conn = server::Open(path);
    MakeVisit(*conn);
    components::OfferConnection(&start, kConnectionString, conn.get());
    WardTasks::clsResults component;

    QTableView list;
    QTableView table;
    list.resize(1000, 600);
    table.resize(1000, 600);
    // The sub-tab shows the list or the table, never both: the list (its first view) is painted, the table
    // is built behind it as the chart builds it.
    list.show();
    bool holdsExam = false;
    const auto load = [&] {
        holdsExam = results::FillLaboratoryGrids(list, table, component.GetResults(kConnectionString, kVisit, QStringLiteral("4")),
                                                 conn->Call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {kVisit}).rows,
                                                 conn->Call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {kVisit}).rows);
        QApplication::processEvents();
    };
    bench::RawSqlite raw(path);
    int rawRows = 0;
    std::vector<double> loads, raws;
    for (int round = 0; round < kRounds; ++round) {
        loads.push_back(bench::MeanMilliseconds(kRepeats, load));
        raws.push_back(bench::MeanMilliseconds(kRepeats, [&] { rawRows = ReadRaw(raw); }));
    }
    Out() << "Laboratory sub-tab, one visit of " << kResults << " results over " << kDays << " days (" << list.model()->rowCount()
          << " list rows, " << table.model()->rowCount() << " table rows, " << table.model()->columnCount() << " columns, exam "
          << (holdsExam ? "yes" : "no") << "; raw rows " << rawRows << ")\n";
    const double loadMs = Median(loads);
    const double rawMs = Median(raws);
    bench::PrintRatio(QStringLiteral("  load (list filled and coloured, table built)"), loadMs, QStringLiteral("raw queries of the same rows"),
                      rawMs, 2);
    components::WithdrawConnection(&start);
    return 0;
}
