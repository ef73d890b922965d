#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "session/shared/database/LoadedRecord.h"

namespace db {
class Connection;
}

// Every statement of the ER record update: what the window reads beside the patient component's visit,
// what the save writes beside its history procedure, and the checks it asks before writing. Each takes
// the connection it runs on, so the savers run inside the save's transaction; every value is bound.
// A reader answers nothing when no row comes back; errors of the server reach the caller as DbError.
namespace er_record::data {

// PATIENT_DATA..tbERMaster of the visit.
std::optional<QString> DischargeRemarks(db::Connection& conn, const QString& hospNum, const QString& idNum);
struct Referral {
    QString reason;
    QString referredTo;
};
std::optional<Referral> LoadReferral(db::Connection& conn, const QString& hospNum, const QString& idNum);
struct ERClassRow {
    QString erNum;
    QString classification;  // trimmed; empty when none is stored
    QStringList classIds;    // BRLO's procedure positions, ERClassID1 to ERClassID5 as stored
};
std::optional<ERClassRow> ERClassification(db::Connection& conn, const QString& hospNum, const QString& idNum);
// DischargeCondition as trimmed text; empty when NULL.
std::optional<QString> DischargeCondition(db::Connection& conn, const QString& hospNum, const QString& idNum);
// The transfer date and time; the server's time when none is stored.
std::optional<QDateTime> TransferDateTime(db::Connection& conn, const QString& hospNum, const QString& idNum);

// PATIENT_DATA..tbOutPatient of the visit: PrecautionID as trimmed text, ReferredToID.
std::optional<QString> PrecautionID(db::Connection& conn, const QString& hospNum, const QString& idNum);
std::optional<QString> ReferredToID(db::Connection& conn, const QString& idNum);

// PATIENT_DATA..tbOutPatientHistory of the visit.
QString BriefHistory(db::Connection& conn, const QString& idNum);
struct ChiefComplaints {
    QString text;
    QStringList ids;  // three
};
std::optional<ChiefComplaints> LoadChiefComplaints(db::Connection& conn, const QString& idNum);

// The diet of the admission asked for from the visit: the first request row, whatever its status.
struct Diet {
    QString id, name, remarks;
};
std::optional<Diet> AdmittingDiet(db::Connection& conn, const QString& idNum);
// A diet's remark in the diet catalogue.
std::optional<QString> DietRemark(db::Connection& conn, const QString& dietId);

// The person's death record (STATION..tbERDeathMaster), one per hospital number.
struct DeathRecord {
    QString hospNum;
    QString deathType;  // "D" dead on arrival, "N" natural death, "" neither
    QDateTime expired;
    QDateTime released;
    QString funeralParlor;
    QString userId;
};
std::optional<DeathRecord> DeathDetails(db::Connection& conn, const QString& hospNum);

// The active precautions of the catalogue (BUILD_FILE..tbCoPrecautions) by PrecautionID.
struct Precaution {
    QString id;  // trimmed
    QString caption;
};
QList<Precaution> ActivePrecautions(db::Connection& conn);
// The catalogue's Color text of a precaution; nothing when the catalogue does not hold it.
std::optional<QString> PrecautionColourText(db::Connection& conn, const QString& precautionId);

// A pharmacy or central-supply return of the visit not revoked whose credit memo is not yet posted.
// A return without status counts as open, as the pending-returns check takes it.
bool HasPendingCreditMemo(db::Connection& conn, const QString& idNum);
// A pending admission request of the person (any visit) made on the server's day.
bool HasSameDayAdmissionRequest(db::Connection& conn, const QString& hospNum);

// The savers: each writes the visit (or person) it is given, as the save's statements of its transaction.
void SaveDischargeRemarks(db::Connection& conn, const QString& idNum, const QString& remarks);
// Five positions, an empty text in each slot left over.
void SaveERClassIDs(db::Connection& conn, const QString& idNum, const QStringList& positions);
void SaveChiefComplaintIDs(db::Connection& conn, const QString& idNum, const QStringList& ids);
void SaveBriefHistory(db::Connection& conn, const QString& idNum, const QString& history);
void SaveDischargeCondition(db::Connection& conn, const QString& idNum, int position);
// The precaution as its option's position plus one.
void SavePrecautionID(db::Connection& conn, const QString& idNum, int position);
// NULL for nothing.
void SaveTransferDateTime(db::Connection& conn, const QString& idNum, const std::optional<QDateTime>& when);
// Replaces the person's death record whole.
void SaveDeathDetails(db::Connection& conn, const DeathRecord& record);
void ClearDeathDetails(db::Connection& conn, const QString& hospNum);

// What the save tests again inside its transaction, and its own writes beside the procedures.
// The visit's billing date is set: billing has closed the account. True also where the server keeps no
// billing date on the visit row, since the window's check through the patient component then stands alone.
bool AccountClosed(db::Connection& conn, const QString& idNum);
// The visit's assessments not yet paid at the station.
bool HasUnpaidAssessments(db::Connection& conn, const QString& idNum, const QString& stationCode);
// A department request of the visit neither processed nor revoked.
bool HasPendingRequests(db::Connection& conn, const QString& idNum);
// The visit's pending requests to admit its patient.
bool HasPendingAdmissionRequest(db::Connection& conn, const QString& hospNum, const QString& idNum);
// Takes them back; answers how many there were. Admitted or closed requests stay.
int DeletePendingAdmissionRequests(db::Connection& conn, const QString& hospNum, const QString& idNum);
void SaveReferredToID(db::Connection& conn, const QString& idNum, const QString& code);
// Every column of the visit the ER record's save rewrites, as stored: the visit's disposition, services,
// doctors, dates, precaution and referral; its history's diagnoses, findings, medications, complaints and brief
// history; its ER register entry's disposition, referral, remarks, classes, condition and transfer; the
// person's death record; and the events of the visit's profile, one of which every save adds. Read before the
// window reads what it shows; the save reads them again under lock.
modGlobals::LoadedRecord ReadRecordAsLoaded(db::Connection& conn, const QString& hospNum, const QString& idNum);
// The visit's disposition letter in what was read, trimmed; empty where the server keeps none.
QString LoadedDisposition(const modGlobals::LoadedRecord& loaded);

// What the window shows of the visit's ER row, history and visit row, taken from the record as loaded: the
// window shows what its save will compare, and reads no row twice. A part the loading could not read is read
// on its own, by the reader above, so that a failure names the field it leaves unshown.
std::optional<QString> DischargeRemarks(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                        const QString& idNum);
std::optional<Referral> LoadReferral(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                     const QString& idNum);
std::optional<ERClassRow> ERClassification(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                           const QString& idNum);
std::optional<QString> DischargeCondition(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                          const QString& idNum);
// The transfer date and time; nothing when none is stored (the caller shows the server's time).
std::optional<QDateTime> TransferDateTime(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                          const QString& idNum);
std::optional<QString> PrecautionID(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                    const QString& idNum);
std::optional<QString> ReferredToID(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& idNum);
QString BriefHistory(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& idNum);
std::optional<ChiefComplaints> LoadChiefComplaints(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& idNum);

}  // namespace er_record::data
