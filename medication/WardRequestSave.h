#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <stdexcept>
#include <vector>

#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// Sending a ward's medicine or supply requests: one request row per line, each with its bill adjustment
// while a supervisor's approval is held, all in one transaction on the connection given, so a failure
// anywhere leaves none of them. Taking a plain record and a connection, it runs the same from a test or
// from a second workstation's process.
namespace medication {

// One grid line as the window holds it; the cells go to the server untrimmed.
struct WardRequestLine {
    QString code;
    QString amount;
    QString quantity;
    QString dosage;
    QString remarks;
    QString description;
    QString stat;    // "Y" or "N"
    QString flag18;  // the pharmacy's generic mark ("1" or empty); "0" for central supply
    QString typedDosage = {};  // the dosage as the nurse typed it, where the window takes one
};

struct WardRequestInput {
    QString hospNum;
    QString idNum;
    QString patientType;
    QString revenueId;  // "PH" or "CS"
    QString doctorCode;
    QString doctorName;
    QString user;  // the validated user
    QString stationCode;
    // A supervisor's approval given for this save; each request then carries a bill adjustment (central
    // supply also needs the approval's remarks). The request windows ask for none: an approval given in
    // another window is not theirs.
    QString supervisor;
    QString validationRemarks;
    bool adjustmentNeedsRemarks = false;
    // The typed dosage goes into the Frequency of each request and of its log-book row.
    bool typedDosageAsFrequency = false;
    // What the chart's opening and the window's Save checked of the visit (the registration, the closed
    // account, the department's clearance, a final discharge order, the admission's cash basis), read again
    // inside the save's transaction.
    modGlobals::VisitGuard guard;
    std::vector<WardRequestLine> lines;
};

struct WardRequestResult {
    QDateTime now;            // the server's time every request carries
    QStringList requestNums;  // one per line, in order
};

// The 23 values of the request procedure for one line, in the order the server takes them.
QVariantList LogBookValues(const WardRequestInput& in, const WardRequestLine& line, const QDateTime& now);
// The 8 values of the bill adjustment of the request just written.
QVariantList BillAdjustValues(const WardRequestInput& in, const WardRequestLine& line, const QString& requestNum);
bool TakesBillAdjustment(const WardRequestInput& in);

// The Frequency text of a typed dosage: the server reads an apostrophe as the end of a text.
QString FrequencyText(const QString& typedDosage);
// The remarks typed on the lines, as the requests keep them.
QList<modGlobals::SavedBox> WardRequestBoxes(const std::vector<WardRequestLine>& lines);

// Writes the lines after the guard has read the visit's states again inside the transaction: one that
// stands is modGlobals::VisitRefused, nothing written. Throws (after rolling back) on any failure.
WardRequestResult SaveWardRequests(db::Connection& conn, const WardRequestInput& in);

}  // namespace medication
