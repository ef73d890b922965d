// bench_chart_open [FOLDER]: opening the chart against raw SQLite reads of the rows it shows.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is): 100,000 visits, 2,000 laboratory exams and 300 exams in each other
// catalogue, all of them listed. For one ER visit it times, over five rounds of ten runs each: the chart
// opened as the Patient List opens it (offscreen) until its header is loaded and every catalogue list is
// filled (not painted), its unloading afterwards left out of the time; and the raw reads: the same rows (the
// catalogues, the settings and switch rows, the station's reports, the visit's header rows and tab 1's
// lists) prepared and stepped on a SQLite handle of its own, every column read. It prints the medians and the
// ratio. Build it in Release.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/ChartSession.h"
#include "bench/RawSqlite.h"
#include "bench/RequestListsRaw.h"
#include "chart/window/ChartCommands.h"
#include "chart/window/frmFinal.h"
#include "patients/list/PatientListCommands.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/orders/CatalogueListModel.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tools/fill_hospital/HospitalFiller.h"
#include "bench/BenchPickKey.h"


namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(10);
const int kLaboratoryExams = bench::Rows(2000);
const int kOtherExams = bench::Rows(300);
// Just above the spread of quiet runs (see the README for what the opening spends beyond its floor).
constexpr double kCeiling = 2.2;

using bench::Median;
using bench::Out;

struct Catalogue {
    const char* table;
    const char* key;
    const char* name;
    const char* revenue;  // common marks kept under it; none for the pickers' catalogues
};

const Catalogue kCatalogues[] = {
    {"BUILD_FILE..tbCoLabExam", "LabExamID", "LabExam", "LB"},   {"BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam", "XR"},
    {"BUILD_FILE..tbCoultraExam", "UltraExamID", "UltraExam", "US"}, {"BUILD_FILE..tbCoPTExam", "PTExamID", "PTExam", nullptr},
    {"BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam", nullptr},   {"BUILD_FILE..tbCoRTSExam", "RTSExamID", "RTSExam", nullptr},
    {"BUILD_FILE..tbCoAudioExam", "AudioExamID", "AudioExam", nullptr}, {"BUILD_FILE..tbCoHSExam", "HSExamID", "HSExam", nullptr},
    {"BUILD_FILE..tbCoNeuroExam", "NeuroExamID", "NeuroExam", nullptr}, {"BUILD_FILE..tbCoNucExam", "NucExamID", "NucExam", nullptr},
};

void MakeHospital(const QString& path)
{
    fill::FillHospital(path, bench::Rows(100000));
    auto conn = server::Open(path);
    db::Transaction transaction(*conn);
    for (const Catalogue& c : kCatalogues) {
        const bool laboratory = QLatin1String(c.revenue ? c.revenue : "") == QLatin1String("LB");
        const int count = laboratory ? kLaboratoryExams : kOtherExams;
        for (int i = 0; i < count; ++i) {
            const QString code = QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0'));
            const QString name = QStringLiteral("BENCH EXAMINATION NUMBER %1 OF %2").arg(i).arg(QLatin1String(c.table).mid(16));
            if (laboratory)
                conn->Execute(QStringLiteral("INSERT INTO %1 (%2, %3, LabSectionID) VALUES (?, ?, ?)").arg(c.table, c.key, c.name),
                              {code, name, QStringLiteral("CHM")});
            else
                conn->Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(c.table, c.key, c.name), {code, name});
            if (c.revenue)
                conn->Execute(QStringLiteral("INSERT INTO STATION..tbNurse_CommonExams (RevenueID, ExamID, Common) VALUES (?, ?, 'Y')"),
                              {QLatin1String(c.revenue), code});
        }
    }
    transaction.Commit();
}

// Every row the chart shows for the visit: the catalogues in their order, the visit, its person and history,
// and tab 1's request and assessment lists.
int ReadRaw(bench::RawSqlite& raw, const QString& idNum, const QString& hospNum)
{
    int rows = 0;
    for (const Catalogue& c : kCatalogues) {
        if (c.revenue)
            rows += raw.Run(QStringLiteral("SELECT E.Status, E.%1, E.%2, C.Common FROM %3 E LEFT JOIN STATION..tbNurse_CommonExams C "
                                           "ON C.RevenueID = ? AND C.ExamID = E.%2 ORDER BY E.%1")
                                .arg(c.name, c.key, c.table),
                            {QLatin1String(c.revenue)});
        else
            rows += raw.Run(QStringLiteral("SELECT E.Status, E.%1, E.%2 FROM %3 E ORDER BY E.%1").arg(c.name, c.key, c.table), {});
    }
    // What every load reads besides: the settings rows, the switch table and the station's reports.
    rows += raw.Run(QStringLiteral("SELECT * FROM PATIENT_DATA..tbHospitalInfo"));
    rows += raw.Run(QStringLiteral("SELECT * FROM STATION..tbNursing_Settings"));
    rows += raw.Run(QStringLiteral("SELECT * FROM STATION..tbNurseSetup WHERE status = '1'"));
    rows += raw.Run(QStringLiteral("SELECT ReportType, ReportName FROM STATION..tbNurse_ReportList WHERE RecordStatus = 1 ORDER BY ReportName"));
    rows += raw.Run(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum});
    rows += raw.Run(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
    rows += raw.Run(QStringLiteral("SELECT * FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum});
    rows += raw.Run(QStringLiteral("SELECT * FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum});
    rows += raw.Run(QStringLiteral("SELECT * FROM PATIENT_DATA..tbMaster2 WHERE HospNum = ?"), {hospNum});
    rows += bench::ReadRequestListsRaw(raw, idNum);
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("chart-100000.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("100,000 visits and the catalogues"), MakeHospital);
    db::Connection& conn = hospital.Conn();
    bench::SignInForChart(conn);
    chart::WireChartCommands();

    db::Recordset visit = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visit.Move(visit.RecordCount() / 2);
    const QString idNum = visit.Text(0);
    const QString hospNum = visit.Text(1);
    bench::RawSqlite raw(path);

    int listed = 0;
    auto open = [&] {
        session::App().patient.ChartPatient(PickKeyForBench()) = {idNum, hospNum};
        patients::OpenChart(patients::ChartTab::Orders);
        chart::frmFinal& chart = chart::frmFinal::Instance();
        chart.Timer1_Timer();  // the one-shot header load, run at once
        if (chart.txtPatient->text().isEmpty())
            qFatal("the header was not loaded");
        listed = chart.LaboratoryList().Count();
    };
    // Closing the chart is the user's next step, and the next window is built while the program is idle
    // again: neither is part of the wait for the chart to open.
    std::vector<double> chartTimes, buildTimes, rawTimes;
    int rawRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        double opened = 0, built = 0;
        for (int i = 0; i < kRepeats; ++i) {
            built += bench::MeanMilliseconds(1, [] {
                chart::frmFinal::BuildAhead();
                QCoreApplication::processEvents();
            });
            opened += bench::MeanMilliseconds(1, open);
            session::FormInstance<chart::frmFinal>::Unload();
        }
        chartTimes.push_back(opened / kRepeats);
        buildTimes.push_back(built / kRepeats);
        rawTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] { rawRows = ReadRaw(raw, idNum, hospNum); }));
    }
    // The demo hospital's own catalogue comes with the file, beside the benchmark's exams.
    if (listed < kLaboratoryExams)
        qFatal("the laboratory list shows %d lines", listed);
    const double chartMs = Median(chartTimes);
    const double rawMs = Median(rawTimes);
    Out() << "\nVisit " << idNum << " of 100,000; " << listed << " laboratory lines; " << rawRows << " rows read raw.\n";
    Out() << "Medians of " << kRounds << " rounds (each the mean of " << kRepeats << " runs), in milliseconds:\n";
    Out() << QStringLiteral("chart open to header and lists filled %1\n").arg(chartMs, 9, 'f', 1);
    Out() << QStringLiteral("raw SQLite reads of the same rows     %1\n").arg(rawMs, 9, 'f', 1);
    Out() << QStringLiteral("ratio %1%2\n").arg(chartMs / rawMs, 0, 'f', 2).arg(bench::Ceiling(chartMs / rawMs, kCeiling));
    Out() << QStringLiteral("(building the window ahead, while idle: %1 ms)\n").arg(Median(buildTimes), 0, 'f', 1);
    return 0;
}
