// bench_er_record_save [FOLDER]: the ER record save's transaction on a visit of a 100,000-visit hospital
// against the same writes by prepared statements through SQLite's C interface.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is kept as filled, and each run works on a copy of it, since the requests to admit that a
// run writes pile onto its visit). Each save writes one visit's disposition as for admission, its side
// fields, the profile event and a request to admit, after reading the stored disposition again, as the
// window's save does (a visit being admitted skips the check for a pending request to admit); the floor runs
// the same reads and writes, each statement prepared once. Both sides run with synchronous=FULL, then OFF.
// It prints the medians and the ratios. Build it in Release.
#include <QApplication>

#include "bench/BenchFigures.h"
#include "bench/FilledHospital.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "er_record/record/ERRecordSave.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kVisits = bench::Rows(100000);
const int kRounds = bench::Times(5);
const int kSaves = bench::Times(20);

using bench::Out;

er_record::ERRecordValues SaveOf(db::Connection& conn, int position)
{
    db::Recordset visit = conn.Open(QStringLiteral("SELECT IDNum, HospNum, AdmDate FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visit.Move(position);
    er_record::ERRecordValues v;
    v.idNum = visit.Text(0);
    v.hospNum = visit.Text(1);
    v.category = QStringLiteral("A");
    v.classification = QStringLiteral("0");
    v.user = QStringLiteral("ERNURSE");
    v.site = QStringLiteral("DEMO");
    v.services = {QStringLiteral("IM"), QStringLiteral("SU"), "", "", ""};
    v.doctors = {QStringLiteral("D001"), "", "", "", ""};
    v.diagnoses = {QStringLiteral("A90"), "", "", "", ""};
    v.findings = QStringLiteral("DENGUE FEVER WITH WARNING SIGNS");
    v.medications = QStringLiteral("PARACETAMOL 500 MG Q4H");
    v.complaints = QStringLiteral("FEVER X 3 DAYS");
    v.admission = visit.Date(QStringLiteral("AdmDate"));
    v.remarks = QStringLiteral("FOR ADMISSION TO THE MEDICAL WARD");
    v.deathTabShown = false;
    v.complaintIds = {QStringLiteral("CC01"), "", ""};
    v.briefHistory = QStringLiteral("NO ALLERGIES");
    v.noDischargeDateForAdmission = true;
    v.diet = {QStringLiteral("DT02"), QStringLiteral("SOFT DIET"), QStringLiteral("LOW SALT")};
    v.noPendingRequests = false;
    v.accountMustBeClosed = false;
    return v;
}

// The save's reads and writes as statements prepared once, in one transaction.
class RawSave {
public:
    explicit RawSave(const QString& path) : writer_(path, kStatements) {}

    void Save(const er_record::ERRecordValues& v)
    {
        const char* const now = "2026-12-14 09:30:00";
        // What several statements bind alike, converted once.
        const bench::Utf8 idNum = v.idNum, hospNum = v.hospNum;
        const bench::Utf8 adm = v.admission.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Read once as the window opens, once more inside the transaction.
        writer_.Single(kDisposition, {idNum, hospNum});
        writer_.Exec("BEGIN IMMEDIATE");
        writer_.Single(kDisposition, {idNum, hospNum});
        writer_.Run(kVisit, {v.category, v.services[0], v.services[1], "", "", "", v.doctors[0], "", "", "", "", adm, idNum, hospNum});
        writer_.Run(kHistory, {v.diagnoses[0], "", "", "", "", v.findings, v.medications, v.complaints, idNum});
        writer_.Run(kERMaster, {v.classification, v.reason, v.referredTo, idNum, hospNum});
        writer_.Run(kRemarks, {v.remarks, idNum});
        writer_.Run(kTransfer, {idNum});
        writer_.Run(kComplaintIds, {v.complaintIds[0], "", "", idNum});
        writer_.Run(kBriefHistory, {v.briefHistory, idNum});
        writer_.Run(kProfile, {now, idNum, hospNum, v.user, "ER Record Update"});
        writer_.Run(kAdmit, {hospNum, idNum, now, v.diet.id, v.diet.name, v.diet.remarks});
        writer_.Exec("COMMIT");
    }
    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kDisposition, kVisit, kHistory, kERMaster, kRemarks, kTransfer, kComplaintIds, kBriefHistory, kProfile, kAdmit };
    static constexpr const char* kStatements[] = {
        "SELECT (SELECT COUNT(*) FROM PATIENT_DATA..tbERRecordUpdate U WHERE U.IDNum = O.IDNum), "
        "(SELECT MAX(U.TransDate) FROM PATIENT_DATA..tbERRecordUpdate U WHERE U.IDNum = O.IDNum), O.OPDStatus, O.DcrDate, "
        "E.ERClassification FROM PATIENT_DATA..tbOutPatient O LEFT JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
        "WHERE O.IDNum = ? AND O.HospNum = ?",
        "UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = ?, ServiceID1 = ?, ServiceID2 = ?, ServiceID3 = ?, ServiceID4 = ?, "
        "ServiceID5 = ?, DoctorID1 = ?, DoctorID2 = ?, DoctorID3 = ?, DoctorID4 = ?, DoctorID5 = ?, AdmDate = ?, DcrDate = NULL "
        "WHERE IDNum = ? AND HospNum = ?",
        "UPDATE PATIENT_DATA..tbOutPatientHistory SET DiagnosisID1 = ?, DiagnosisID2 = ?, DiagnosisID3 = ?, DiagnosisID4 = ?, "
        "DiagnosisID5 = ?, Findings = ?, Medications = ?, ChiefComplaints = ? WHERE IDNum = ?",
        "UPDATE PATIENT_DATA..tbERMaster SET DcrDate = NULL, ERClassification = ?, ReasonofReferral = ?, ReferredTo = ? "
        "WHERE IDNum = ? AND HospNum = ?",
        "UPDATE PATIENT_DATA..tbERMaster SET DischargeRemarks = ? WHERE IDNum = ?",
        "UPDATE PATIENT_DATA..tbERMaster SET DateTimeTransferred = NULL WHERE IDNum = ?",
        "UPDATE PATIENT_DATA..tbOutPatientHistory SET ChiefComplaintID1 = ?, ChiefComplaintID2 = ?, ChiefComplaintID3 = ? WHERE IDNum = ?",
        "UPDATE PATIENT_DATA..tbOutPatientHistory SET BriefHistory = ? WHERE IDNum = ?",
        "INSERT INTO PATIENT_DATA..tbERRecordUpdate (TransDate, IDNum, HospNum, UserID, Remarks) VALUES (?, ?, ?, ?, ?)",
        "INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HospNum, OPDIDNum, RecordStatus, RequestDate, DietID, DietName, "
        "DietRemarks) VALUES (?, ?, '', ?, ?, ?, ?)",
    };

    bench::RawWriter writer_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("er-record-save-100000.sqlite"));
    const bench::Hospital hospital = bench::FilledHospital(path, kVisits, bench::Hospital::Reuse::CopyOfFilled);
    db::Connection& conn = hospital.Conn();
    er_record::ERRecordValues save = SaveOf(conn, kVisits / 2);
    RawSave raw(path);
    bench::SyncPasses{
        .what = QStringLiteral("ER record save of one visit for admission, 100,000 visits"),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMilliseconds(kSaves, [&] {
                // Each save reads what it compares against as the window does on opening; the requests to
                // admit pile up within the run, as repeated saves of one patient for admission would.
                save.loaded = er_record::data::ReadRecordAsLoaded(conn, save.hospNum, save.idNum);
                er_record::SaveERRecord(conn, save);
            });
        },
        .floorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { raw.Save(save); }); },
    }.Run(conn);
    return 0;
}
