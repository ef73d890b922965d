#pragma once
#include <QDateTime>
#include <QString>

#include "platform/db/Recordset.h"

// The statements of the request-form prints and reprints: the listings they read and the laboratory
// request-form lines they write, every value bound.
namespace requests::data {

// The visit's pharmacy ("PH") or central-supply ("CS") request transactions: date and time, nurse, number
// of items, and the transaction's key last.
db::Recordset RequestTransactions(const QString& revenueId, const QString& idNum);
// The items of one transaction: code, description, frequency, quantity, remarks.
db::Recordset RequestTransactionItems(const QString& revenueId, const QString& idNum, const QString& transactionKey);

// The laboratory requests of a stay made at the station; an empty print group lists all of them.
db::Recordset LaboratoryRequests(const QString& idNum, const QString& station, const QString& printGroup);
// The laboratory exams of a visit charged at request time; an empty charge slip lists all of them.
db::Recordset LaboratoryExamPosted(const QString& idNum, const QString& station, const QString& chargeSlip);

// What a laboratory request form prints as the stay's accommodation: the room class of an admission, as
// the patient component loads it ("" when none), or "OPD/HEMODIALYSIS" for an ER or out-patient visit.
QString StayAccommodation(const QString& idNum);
// The stay's attending doctor: an admission's first attending doctor, a visit's first doctor ("" when the
// stay is not found).
QString StayAttendingDoctor(const QString& idNum, const QString& hospNum);

// One line of a laboratory request form, in the order the laboratory keeps them.
struct RequestFormLine {
    QString examId;
    QString specimenId;
    QString owner;  // whose lines these are; the form prints the owner's lines of this workstation
    QString sectionId;
    QString nurse;
    QString priority;
    QString accountNumber;
    QString requestNum;
    QString doctorCode;
    QDateTime requestDate;
};
// Empties the owner's lines at this workstation, before a form is built.
void CleanUpRequestForm(const QString& owner);
void SaveRequestFormLine(const RequestFormLine& line);

}  // namespace requests::data
