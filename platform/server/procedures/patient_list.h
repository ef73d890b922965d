#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

// The ER's Patient List as the embedded hospital server answers it.
namespace server {

// What the list asks for: 'A' in-patient admissions, any other code ER and out-patient visits; the
// criteria trimmed, empty when not given; both dates valid to list by admission date (whole days).
struct PatientListRequest {
    QString code;
    QString lastName;  // the names that begin with it
    QString hospNum;
    QString idNum;
    QDate startDate;
    QDate endDate;
};

// The statement of the list and its bound values. Twelve columns, as the window shows them: hospital
// number, admission number, name, admission, discharge and billing dates, cash basis (1) and its
// text, days since admission (visits; the procedure counts them into the statement's 0) or room
// (admissions), clearance ("YES"), who registered the visit or the attending doctor, and pending
// requests ("Y"); NULL where a field has nothing to say, or where the hospital's file does not keep the
// column it is read from (asked of the connection's catalogue once, not per row). Without a criterion it
// lists what is still open; a criterion searches every admission or visit that was not revoked. Newest first.
struct PatientListStatement {
    QString sql;
    QVariantList params;
};
PatientListStatement BuildPatientListStatement(db::Connection& conn, const PatientListRequest& request);

}  // namespace server
