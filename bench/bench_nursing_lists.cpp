// bench_nursing_lists: the chart's vital-signs list (Get_VitalSigns) and nurses' notes list (LoadNotes)
// for a stay with 5,000 records of each, against the raw SQLite queries of the same rows.
//
// Builds the demo hospital in a temporary folder and gives ER visit 2600001B 5,000 vital signs and 5,000
// notes by two nurses, with as many again spread over other stays. It opens the visit's chart as the
// program does (offscreen), and times, over five rounds of five runs: the tab's loader until its grid is
// filled; and the raw query: the list's statement written for SQLite, prepared and stepped on a handle of
// its own, every column read. It prints the medians and their ratios. Build it in Release.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <functional>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "chart/window/frmFinal.h"
#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "components/visits/WardTasks.h"
#include "nursing/NursingPages.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/vitals/VitalSignsTab.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "bench/BenchPickKey.h"

namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Times(5);
const int kRecords = bench::Rows(5000);
const QString kStay = QStringLiteral("2600001B");  // a demo ER visit
// Each tab's load to its grid filled, over the raw query of its rows.
constexpr double kCeiling = 2.5;

using bench::Median;
using bench::Out;

void AddRecords(db::Connection& conn)
{
    db::Transaction transaction(conn);
    const QDateTime start = conn.ServerNow().addDays(-30);
    for (int i = 0; i < 2 * kRecords; ++i) {
        const QString stay = i % 2 == 0 ? kStay : QStringLiteral("27%1B").arg(i % 97, 5, 10, QLatin1Char('0'));
        const QString nurse = i % 3 == 0 ? QStringLiteral("ERNURSE2") : QStringLiteral("ERNURSE");
        const QDateTime when = start.addSecs(i * 120);
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, O2Sat, "
                                    "NInitial, Protocol, ProcItemID, Remarks, Remarks2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {stay, when, QStringLiteral("120/80"), QStringLiteral("37.1"), QStringLiteral("82"), QStringLiteral("18"),
                      QStringLiteral("98"), nurse, QStringLiteral("Every Hour"), QStringLiteral("2"), QStringLiteral("DONE"), QString()});
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, Problem, UserID, StationID, "
                                    "StampDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {stay, when, QStringLiteral("6AM-2PM"), QStringLiteral("Resting comfortably, vital signs stable, no complaints."),
                      QStringLiteral("PAIN"), nurse, QStringLiteral("ER"), when});
    }
    transaction.Commit();
}


const QString kRawVitalSigns = QStringLiteral(
    "SELECT v.TransDate, v.BP, v.Temperature, v.RespRate, v.PulseRate, v.O2Sat, ISNULL(u.LastName + ', ' + u.FirstName, v.NInitial), "
    "v.ProcItemID, v.Protocol, v.Remarks, v.Remarks2, v.ScheduleTime, v.TransNum "
    "FROM STATION..tbNurseVitalSigns v LEFT JOIN PASSWORD..tbPasswordMain u ON u.EmployeeID = v.NInitial "
    "WHERE v.IDNum = ? ORDER BY v.TransDate, v.TransNum");
const QString kRawNotes = QStringLiteral(
    "SELECT N.Transdate, N.Dayshift, ISNULL(U.LastName + ', ' + U.FirstName, N.UserID), N.UserID, N.TransNum "
    "FROM STATION..tbNurseNotes N LEFT JOIN PASSWORD..tbPasswordMain U ON U.EmployeeID = N.UserID "
    "WHERE N.IDNum = ? ORDER BY N.Transdate, N.TransNum");

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv, bench::Start::Kind::Widgets, bench::Start::Files::Temporary);
    const QString path = start.File(QStringLiteral("hospital.sqlite"));
    auto conn = server::Open(path, true);
    AddRecords(*conn);
    session::ResetProgramState();
    session::App().session.connection = conn.get();
    auto user = std::make_shared<Quorix_User::clsCurrentuser>(Quorix_User::LoginSettings{});
    user->UseConnection(*conn);
    session::App().session.CurrentUser = user;
    session::App().components.NurseRequestList = std::make_shared<WardTasks::clsRequest>();
    auto search = std::make_shared<PersonFinder::clsPatientSearch>();
    QString mtsServer;
    search->InitConnection(conn.get(), mtsServer);
    session::App().components.PatientSearch(PickKeyForBench()) = search;
    session::SiteSettings().AllowEditDeleteVitalSigns = true;
    nursing::WireNursingPages();

    chart::frmFinal& chart = chart::frmFinal::Instance();
    chart.SetChartPatient(QStringLiteral("100004"), kStay);
    chart.LoadPatientHeader();
    auto* vitals = qobject_cast<nursing::vitals::VitalSignsTab*>(chart.TabPage(chart::kTabVitalSigns));
    auto* notes = qobject_cast<nursing::notes::NursesNotesTab*>(chart.TabPage(chart::kTabNursesNotes));
    bench::RawSqlite raw(path);

    std::vector<double> dbTimes, noteDbTimes, vitalTimes, vitalRaw, noteTimes, noteRaw;
    int vitalRows = 0, noteRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        vitalTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] { vitals->Get_VitalSigns(); }));
        dbTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] { db::Recordset rs = nursing::vitals::ReadVitalSigns(kStay); }));
        vitalRaw.push_back(bench::MeanMilliseconds(kRepeats, [&] { vitalRows = raw.Run(kRawVitalSigns, {kStay}); }));
        noteTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] { notes->LoadNotes(); }));
        noteDbTimes.push_back(bench::MeanMilliseconds(kRepeats, [&] { db::Recordset rs = nursing::notes::ReadNotes(kStay); }));
        noteRaw.push_back(bench::MeanMilliseconds(kRepeats, [&] { noteRows = raw.Run(kRawNotes, {kStay}); }));
    }
    if (vitals->mshflexProcessed3->model()->rowCount() != vitalRows + 1 || notes->mshflexPrevNotes->model()->rowCount() != noteRows)
        qFatal("the lists hold %d and %d rows, the raw queries %d and %d", vitals->mshflexProcessed3->model()->rowCount(),
               notes->mshflexPrevNotes->model()->rowCount(), vitalRows, noteRows);
    bench::PrintListRatios(QStringLiteral("Get_VitalSigns, %1 rows (db layer: ReadVitalSigns)").arg(vitalRows), Median(vitalTimes),
                           Median(dbTimes), Median(vitalRaw), kCeiling);
    bench::PrintListRatios(QStringLiteral("LoadNotes, %1 rows (db layer: ReadNotes)").arg(noteRows), Median(noteTimes), Median(noteDbTimes),
                           Median(noteRaw), kCeiling);
    session::FormInstance<chart::frmFinal>::Unload();
    session::ResetProgramState();
    return 0;
}
