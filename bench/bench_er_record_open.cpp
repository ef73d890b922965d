// bench_er_record_open [FOLDER]: the ER record window loaded for one visit against raw SQLite reads of the
// rows it shows.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is): 100,000 visits, the middle one given doctors, services, diagnoses,
// complaints, a referral, a death record and an admission request. The window is made and laid out once;
// each run loads the visit into it (LoadERRecord: the patient component's visit and person, the side fields,
// the diet and the complaints). The floor prepares and steps the same statements on a SQLite handle of its
// own, every column read. 51 rounds of twenty runs, the load and the floor in turn; it prints the medians and
// the ratio. A load takes a tenth of a millisecond, so a few rounds left the figure to whatever else the
// machine did at that moment. Build it in Release.
// Each run after the first is a reload of the visit the window shows, as the window's first activation does.
#include <QApplication>
#include <QLabel>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/ChartSession.h"
#include "bench/RawSqlite.h"
#include "components/KeyFilter.h"
#include "components/personfinder/OutPatientVisit.h"
#include "er_record/record/ERRecordData.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kRounds = bench::Times(51);
const int kRepeats = bench::Times(20);

using bench::Out;

std::pair<QString, QString> MiddleVisit(db::Connection& conn)
{
    db::Recordset visit = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visit.Move(visit.RecordCount() / 2);
    return {visit.Text(0), visit.Text(1)};
}

void MakeHospital(const QString& path)
{
    fill::FillHospital(path, bench::Rows(100000));
    auto conn = server::Open(path);
    const auto [idNum, hospNum] = MiddleVisit(*conn);
    db::Transaction transaction(*conn);
    conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = 'D', DoctorID2 = 'D001', ServiceID2 = 'SU' "
                                 "WHERE IDNum = ?"),
                  {idNum});
    conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET DiagnosisID1 = 'A90', ChiefComplaintID1 = 'CC01', "
                                 "ChiefComplaintID2 = 'CC02', BriefHistory = 'FOUND AT HOME' WHERE IDNum = ?"),
                  {idNum});
    conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET ERClassification = 2, ReasonofReferral = 'NONE', "
                                 "DischargeRemarks = 'BENCH' WHERE IDNum = ?"),
                  {idNum});
    conn->Execute(QStringLiteral("INSERT INTO STATION..tbERDeathMaster (HospNum, DeathType, DateTimeExpired, DateTimeReleased, "
                                 "FuneralParlor, UserID) VALUES (?, 'D', GETDATE(), GETDATE(), 'BENCH PARLOR', 'ERNURSE')"),
                  {hospNum});
    conn->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HospNum, OPDIDNum, RecordStatus, "
                                 "RequestDate, DietID, DietName) VALUES (?, ?, 'A', GETDATE(), 'DT02', 'SOFT DIET')"),
                  {hospNum, idNum});
    transaction.Commit();
}

// The statements a reload of the visit runs, in its order and with its text, as the record as loaded, the
// patient component and the window's data module send them. The visit's category is chosen already, so the death record is not read again.
using LoadedReads = QList<std::pair<QString, QVariantList>>;

int ReadRaw(bench::RawSqlite& raw, const QString& idNum, const QString& hospNum, const LoadedReads& loadedReads)
{
    const auto run = [&raw](const char* tsql, const QVariantList& params = {}) { return raw.Run(QLatin1String(tsql), params); };
    int rows = 0;
    // The record as loaded, which the save compares and the window shows its ER row, history and referral
    // from: each part's statement as the window sends it.
    for (const auto& [statement, key] : loadedReads)
        rows += raw.Run(statement, key);
    // The patient component's visit: the row, its doctors, services and diagnoses, and the person.
    rows += raw.Run(PersonFinder::OutPatientVisit::SelectStatement(), {idNum, hospNum, hospNum});
    rows += run("SELECT DoctorID, LastName, FirstName, MiddleName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID IN (?, ?)",
                {QStringLiteral("D001"), QStringLiteral("D002")});
    rows += run("SELECT ServiceID AS Code, Service AS Description FROM BUILD_FILE..tbCoService WHERE ServiceID IN (?, ?)",
                {QStringLiteral("IM"), QStringLiteral("SU")});
    rows += run("SELECT code AS Code, Description AS Description FROM BUILD_FILE..tbicddiagmain WHERE code IN (?)",
                {QStringLiteral("A90")});
    rows += raw.Run(PersonFinder::PersonRecord::SelectStatement(), {hospNum});
    rows += run("select GETDATE() AS Tdate");
    rows += raw.Run(PersonFinder::PersonRecord::SelectStatement(), {hospNum});
    rows += run("SELECT DietID, DietName, DietRemarks FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ?", {idNum});
    for (const char* code : {"CC01", "CC02"})
        rows += run("SELECT TOP 1 ChiefComplaint FROM Build_File..tbCoChiefComplaint WHERE ChiefComplaintID = ?", {QLatin1String(code)});
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("er-record-100000.sqlite"));
    const bench::Hospital hospital(path, QStringLiteral("100,000 visits"), MakeHospital);
    db::Connection& conn = hospital.Conn();
    bench::SignInForChart(conn);
    session::Switches().LoadParameters();
    session::App().components.KeyPressFilter = std::make_shared<KeyFilter::KeyPress>();
    const auto [idNum, hospNum] = MiddleVisit(conn);
    session::StayValues stay;
    stay.IdNum = idNum;
    stay.HospNum = hospNum;

    frmUpdateERRecord& window = frmUpdateERRecord::Instance();
    window.Form_Load(stay);
    window.LoadERRecord();
    if (window.lblHospitalNo->text() != hospNum)
        qFatal("the visit was not loaded");

    LoadedReads loadedReads;
    for (const modGlobals::LoadedRows& part : er_record::data::ReadRecordAsLoaded(conn, hospNum, idNum).parts)
        loadedReads.append({modGlobals::LockedRead(conn, part), part.key});
    bench::RawSqlite raw(path);
    int rawRows = 0;
    const std::vector<double> medians = bench::MediansOfRounds(
        kRounds, {[&] { return bench::MeanMilliseconds(kRepeats, [&] { window.LoadERRecord(); }); },
                  [&] { return bench::MeanMilliseconds(kRepeats, [&] { rawRows = ReadRaw(raw, idNum, hospNum, loadedReads); }); }});
    Out() << "\nVisit " << idNum << " of 100,000; " << rawRows << " rows read raw.\n";
    Out() << "Medians of " << kRounds << " rounds (each the mean of " << kRepeats << " runs):\n";
    bench::PrintRatio(QStringLiteral("ER record loaded"), medians[0], QStringLiteral("raw SQLite reads"), medians[1], 1.5);
    frmUpdateERRecord::Unload();
    return 0;
}
