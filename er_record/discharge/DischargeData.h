#pragma once
#include <QString>
#include <optional>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The statements of the discharge notices, of taking back an ER discharge, and of the station discharge and
// room transfer of an admission. Each runs on the connection
// it is given, so the clearance and the revocation run them inside their transaction; every value is bound.
namespace er_record::data {

// Every notice (PatientName, RoomID, IdNum, DischargeNurse, Noticedate, ClearDate), in the server's order.
db::Recordset DischargeNotices(db::Connection& conn);
// One notice with its admission and patient (the first row counts); no row when there is no notice.
db::Recordset DischargeNoticePatient(db::Connection& conn, const QString& idNum);

enum class NoticeState { None, Open, Cleared };
// An admission's notice as the server answers for it now: none, open, or cleared.
NoticeState DischargeNoticeState(db::Connection& conn, const QString& idNum);
// Clears the admission's open notice at the server's time.
void ClearPatientForDischarge(db::Connection& conn, const QString& idNum, const QString& user, const QString& remarks);

// The ER visit has its ER row with a discharge date.
bool IsERVisitDischarged(db::Connection& conn, const QString& idNum);
// The ER visit has its ER row, discharged or not.
bool ERVisitExists(db::Connection& conn, const QString& idNum);
// An in-patient admission was made from the ER visit of that person.
bool IsAdmittedFromVisit(db::Connection& conn, const QString& idNum, const QString& hospNum);
// The visit no longer counts as discharged.
void RevokeDischarge(db::Connection& conn, const QString& hospNum, const QString& idNum);
// One event on the visit's profile; `when` as "mm/dd/yyyy hh:mm:ss AM/PM".
void RecordProfileEvent(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& user,
                        const QString& event, const QString& when);

// The admission's discharge order as billing has it: nothing without one, else its status trimmed ("P" once
// the processing sheet was printed; "" for none stored).
std::optional<QString> DischargeOrderStatus(db::Connection& conn, const QString& idNum);
// The admission has department requests neither processed nor revoked.
bool HasPendingStationRequests(db::Connection& conn, const QString& idNum);
// Moves the admission to the room from the time given ("MM/dd/yyyy hh:mm:ss AM/PM") at the room's rate.
void TransferRoom(db::Connection& conn, const QString& idNum, const QString& room, const QString& when, const QString& user,
                  double rate);

}  // namespace er_record::data
