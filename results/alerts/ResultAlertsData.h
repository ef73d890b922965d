#pragma once
#include <QList>
#include <QString>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// Every statement of the windows behind the result alerts: the panic values, the laboratory results to
// release and received, the verified results to print with their marking, and the radiology examinations
// of a patient. Values are bound; the procedures are called by name with their arguments in order.
namespace results::alerts_data {

// The flagged laboratory values, in the positions the panic list reads.
db::Recordset PanicValues();

// The station's laboratory results of a state: "1" waiting for release, "2" received.
db::Recordset LabResultsOfState(const QString& state);

// One release row's values the acknowledgement passes on, as the grid holds them.
struct Acknowledgement {
    QString idNum;
    QString hospNum;
    QString labExamId;
    QString passedOn;  // the row's last (hidden) column
    bool operator==(const Acknowledgement&) const = default;
};

// A row another station (or another window) had received before: who holds its receipt.
struct ReceivedBefore {
    Acknowledgement row;
    QString by;
};

// Acknowledges the rows as received by the user, each with its own station-log line, all in one
// transaction: either every row is received and logged or, on any failure (thrown), none is. A row
// received before, by whoever, is left to its first receipt, writes no log line and is answered here.
QList<ReceivedBefore> AcknowledgeLabResults(db::Connection& conn, const QList<Acknowledgement>& rows, const QString& user,
                                            const QString& station);

// The station's verified results waiting to be printed: the laboratory's, and a radiology section's
// (kind 1 x-ray, 2 CT, 3 ultrasound).
db::Recordset LabResultsToPrint();
db::Recordset RadiologyResultsToPrint(int kind);

// Marks a request printed ("LB", "XR", "CT", "US"), so that the lists and the alert's poll leave it.
void MarkPrinted(const QString& requestNum, const QString& revenue);

// The patient's examinations with results of a radiology section, by its procedure (called without a
// database name, so it runs in the connection's current database).
db::Recordset PatientExaminations(const QString& procedure, const QString& hospNum);

}  // namespace results::alerts_data
