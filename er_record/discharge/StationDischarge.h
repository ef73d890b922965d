#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}
namespace PersonFinder {
class AdmissionRecord;
}

// The station discharge of an admission: its checks in their order, and the discharge itself in one
// transaction that tests the order and the pending requests again before the patient component writes.
namespace er_record {

// The result codes "1" to "5" and disposition codes "1" to "6" by their option's position; empty for none.
QString ResultCode(int option);
QString DispositionCode(int option);
// Check_Dcr: the discharge day lies between the admission's day and the server's day, both included.
bool Check_Dcr(const QDate& discharge, const QDateTime& admission, const QDateTime& serverNow);
// The discharge date and time as the patient component takes them: "MM/dd/yyyy hh:mm:ss AM/PM".
QString DischargeDateTimeText(const QDateTime& when);

enum class StationRefusal { None, NoOrder, NotProcessed, InvalidDate, PendingRequests, NoDisposition };
// The message of each refusal.
QString RefusalText(StationRefusal refusal);

struct StationDischargeValues {
    QString idNum;
    QDateTime discharge;  // the pickers' date and time
    QString result, disposition;
    QString user, room, doctor;
    QDateTime admission;
    QDateTime serverNow;
};

// The checks before the question, in their order; what the server says is read through the connection.
StationRefusal CheckStationDischarge(db::Connection& conn, const StationDischargeValues& values);

struct StationDischargeOutcome {
    StationRefusal refusal = StationRefusal::None;  // a check that no longer holds
    bool discharged = false;
    QString reason;  // why the patient component did not discharge
};
// The admission record must work over the same connection. Errors of the server roll back and reach the caller.
StationDischargeOutcome DischargeAdmission(db::Connection& conn, PersonFinder::AdmissionRecord& admission,
                                           const StationDischargeValues& values);

}  // namespace er_record
