#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <optional>

namespace db {
class Connection;
}

// The statements of the registration save, each on the connection it is given (the session's in the
// program, a workstation's own in the tests) and so inside the transaction open on it. Every value is
// bound. A database error throws DbError to the caller.
namespace registration::data {

// The number a new ER visit's admission number is made of (the caller appends "B"), and the visit's ER
// register number: each drawn from its counter on the server.
QString NewERAdmissionNumber(db::Connection& conn);
QString NewERNumber(db::Connection& conn);

// RateA of an other-revenue item of a section; none when the catalogue has no such row or no price.
std::optional<double> GetOtherRevenueRate(db::Connection& conn, const QString& itemCode, const QString& sectionCode);

// Posts the emergency room fee (other-revenue item 5914 of the ER, quantity 1) to the visit under a
// charge slip drawn from the slip counter, dated at the server's time; answers the slip number. A fee
// without a price in the catalogue is refused with an error that names the item: no line is posted at 0.
QString ChargeEmergencyRoomFee(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& user);

// The admission type ID of the patient type of that name; none when the catalogue does not know it.
std::optional<QString> AdmissionTypeIdOf(db::Connection& conn, const QString& admissionType);

// The visit's out-patient, history and ER register rows (37 values, or 44 with the sepsis screening).
void UpdateERMaster(db::Connection& conn, const QVariantList& values);
// The person's further data: the hospital number, then the 15 values after it.
void UpdateOtherMasterInfo(db::Connection& conn, const QString& hospNum, const QVariantList& values);
void InsertUpdateInformant(db::Connection& conn, const QString& idNum, const QString& name, const QString& address,
                           const QString& relation, const QString& contact);
// One column of the visit's out-patient row.
void SetOutPatientColumn(db::Connection& conn, const QString& idNum, const QString& column, const QVariant& value);
// Replaces the person's dependents with these (name, birth date; an invalid date is stored as none); with
// `keepStored` the stored ones stay and these are added beside them, but for one stored already (same name
// and birth date). Answers how many it stored.
int ReplaceDependents(db::Connection& conn, const QString& hospNum, const QList<QPair<QString, QDate>>& dependents,
                      bool keepStored = false);
void AutoDischargeOPD(db::Connection& conn, const QString& opdIdNum);
// The transfer of a patient the out-patient department sent, with code "0": registered in the ER.
void SaveTransferFromOPD(db::Connection& conn, const QString& hospNum, const QString& opdIdNum, const QString& idNum);
// The registration of a blacklisted patient that a supervisor allowed.
void SaveSupervisorTransaction(db::Connection& conn, const QString& idNum, const QString& supervisor);

}  // namespace registration::data
