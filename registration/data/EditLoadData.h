#pragma once
#include <QString>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The statements that read an open registration back into the registration window, and those of its
// revocation. Each read returns its rows (none when the visit or person has no row); every value is bound.
// A database error throws DbError to the caller.
namespace registration::data {

// The visit's ER register entry: ERNum, PatientClassification.
db::Recordset ErRegisterEntry(const QString& hospNum, const QString& idNum);

// tbOutPatientHistory: Height, RespiratoryRate, HowAdm.
db::Recordset HistoryHeightAndArrival(const QString& idNum);
// tbOutPatientHistory: NOI, TOI, POI, DOI, hasMedicoLegal, ArrivalCondition, VerbalStimuli, PainfulStimuli.
db::Recordset HistoryTraumaAndCondition(const QString& idNum);
// tbMaster: CurrentVessel, EmbarkedDate, DisEmbarkedDate, PatientType, ManningAgency.
db::Recordset MasterSeafarer(const QString& hospNum);
// tbERMaster: BedNumber, SeaFarer.
db::Recordset ErBedAndSeafarer(const QString& idNum);
// tbOutPatient with its vessel's name: VesID, VesselName.
db::Recordset VisitVessel(const QString& idNum);
// tbOutPatient: ActionSlipNum, the eleven special-patient flags (0 for none) and AdmType.
db::Recordset VisitSpecialPatient(const QString& idNum);

// How the visit's type of admission is kept and named.
enum class AdmissionTypeSource {
    SeafarerClass,   // PatientType, named by the patient class catalogue
    VisitClass,      // AdmType, named by the patient class catalogue
    AdmissionType,   // PatientType, named by the admission type catalogue
};
// tbOutPatient: ReferredBy, Tesnova, LOA, HouseCase, AdmTypeID, AdmType.
db::Recordset VisitReferralAndType(const QString& hospNum, const QString& idNum, AdmissionTypeSource source);
// tbOutPatient: ApprovalNo.
db::Recordset VisitApprovalNumber(const QString& hospNum, const QString& idNum);
// tbMaster: Title, NameSuffix.
db::Recordset MasterTitleAndSuffix(const QString& hospNum);
// tbOutPatientHistory: ChiefComplaintID1 to ChiefComplaintID3.
db::Recordset HistoryChiefComplaintCodes(const QString& idNum);
// tbOutPatient: isRenal.
db::Recordset VisitRenalTag(const QString& idNum);
// tbOutPatient: ReferredFromID.
db::Recordset VisitReferringHospital(const QString& idNum);
// tbOutPatientHistory: BroughtbyName, BroughtbyRel, BroughtbyTel, BroughtbyAddress.
db::Recordset HistoryBroughtBy(const QString& idNum);
// tbOutPatient with the admission type catalogue: AdmissionType.
db::Recordset VisitAdmissionTypeName(const QString& idNum);
// tbOutPatient: OPDType, PatientType.
db::Recordset VisitOldOrNew(const QString& idNum);
// tbOutPatientHistory: the sepsis screening flags SepsisRR, SepsisPR, SepsisTemp, SepsisSBP, SepsisDBP and
// IsSepticShock; no row where the hospital's server lacks the five criteria's columns.
db::Recordset HistorySepsisScreening(const QString& idNum);

// The columns that older hospital databases may lack, read and added by the edit load.
struct LateColumn {
    QString table;      // as ColumnExists takes it: "tbERMaster"
    QString column;
    QString addition;   // the ALTER TABLE statement that adds it
    QString read;       // reads it by IDNum (bound)
};
const LateColumn& EmergencyLevelColumn();
const LateColumn& RegistrationMedicationsColumn();
// Whether the table has the column, asked of the server whatever the column-checking switch says.
bool HasLateColumn(const LateColumn& column);
db::Recordset ReadLateColumn(const LateColumn& column, const QString& idNum);
void AddLateColumn(const LateColumn& column);

// Revocation preconditions and the revocation itself.
// The visit's posted charges of the department: Balance (no row when nothing was posted).
// They run on the caller's connection, so that the revocation's transaction can check them again.
db::Recordset PatientBalance(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& revenueId);
bool IsVisitDischarged(db::Connection& conn, const QString& idNum);
bool IsVisitRevoked(db::Connection& conn, const QString& idNum);
void RevokePatient(db::Connection& conn, const QString& hospNum, const QString& idNum);
// Whether the ER visit was registered from a referral of the outpatient department; true where the server
// keeps no referral rows to tell.
bool CameFromOPD(const QString& hospNum, const QString& idNum);
// Puts back on the waiting list the outpatient referral that the ER visit came from.
void UndoTransferFromOPD(const QString& hospNum, const QString& idNum);

}  // namespace registration::data
