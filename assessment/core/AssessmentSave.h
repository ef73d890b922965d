#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/db/Recordset.h"
#include "session/shared/database/ChargeSlipNumbers.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// Saving an assessment (cash, clinical or walk-in) and revoking its lines. The save draws the number,
// empties this workstation's slip lines, writes every line and the tank readings of its PSI oxygen lines
// in one transaction on the connection given, so a failure anywhere leaves no line and no used number.
// A revocation reads every line's status again and revokes all of its lines or none. Both take plain
// records, so a test or a second workstation's process runs them as the windows do.
namespace assessment {

// One complete line of a grid, its cells as the save reads them.
struct AssessmentLine {
    int row = 0;  // the grid's line, named when it fails
    QString department, itemCode, description, quantity, amount;
    bool oxygenReading = false;  // a PSI oxygen line: its tank reading is saved with it
    QString initialReading, lastReading, tankNumber;
    QString remarks, specimen;  // sent only in the form with remarks
};

struct AssessmentSaveInput {
    QString hospNum, idNum, name;  // the visit's (or 'CASH' and the typed name of a walk-in)
    QString user;                  // the validated user
    QString doctorCode, doctorName;
    modGlobals::SlipCaller caller = modGlobals::SlipCaller::CashAssessment;
    modGlobals::SlipFormats formats;
    QString workstation;   // whose slip lines the number's draw empties
    QDateTime now;         // the server's time every line carries
    bool withRemarks = false;  // the 14-value form: remarks and specimen
    // What the window's opening checked of the visit (the registration, the cash class or cash basis),
    // read again inside the save's transaction; none for a walk-in's 'CASH'.
    modGlobals::VisitGuard guard;
    std::vector<AssessmentLine> lines;
};

// The save refused before anything was written, with the message for the user.
class AssessmentRefused : public std::runtime_error {
public:
    explicit AssessmentRefused(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// A failure while writing one line: the save was rolled back; what() is the cause.
class AssessmentLineError : public std::runtime_error {
public:
    AssessmentLineError(const AssessmentLine& line, const QString& cause)
        : std::runtime_error(cause.toStdString()), row(line.row), description(line.description.trimmed())
    {
    }
    int row;
    QString description;
};

// The values of one line in the entry procedure's order (12, or 14 with remarks and specimen).
QVariantList AssessmentEntryValues(const AssessmentSaveInput& in, const AssessmentLine& line, const QString& number);

// The typed texts the lines carry (the name, each line's remarks where the lines have them, each oxygen line's
// tank number), with the column they are kept in; the save refuses one the server could not keep before it
// writes.
QList<modGlobals::SavedBox> AssessmentBoxes(const AssessmentSaveInput& in);

// Writes the assessment and answers its number. Throws AssessmentRefused or modGlobals::VisitRefused
// (nothing written), AssessmentLineError (rolled back) or DbError (rolled back; a missing counter row names
// the counter).
QString SaveAssessment(db::Connection& conn, const AssessmentSaveInput& in);

// One line of a list of assessments entered, to be revoked.
struct RevokedAssessmentLine {
    QString key;   // list column 1
    QString name;  // list column 5, named in messages
};

struct AssessmentRevocation {
    QString account;    // the visit's IdNum, or 'CASH'
    QString procedure;  // the caller's revocation procedure: (account, key, user, reason)
    QString user;       // the validated user
    QString remarks;    // the reason typed
    QString supervisor; // who approved, when the hospital asks; named in the log line
    QString station;
    QList<RevokedAssessmentLine> lines;
    // The list the window shows, read again (key in field 0, name in 4, status in 10); none: the cash list
    // of the account.
    std::function<db::Recordset(db::Connection&)> statusList;
    // The refusal a line's status gets (status, name); empty: the line is open. None: the cash list's rule.
    std::function<QString(const QString& status, const QString& name)> refusalOf;
    // What the window's button checked of the visit, read again inside the transaction.
    modGlobals::VisitGuard guard;
};

// Revokes every line or none: the guard's states of the visit and each line's status are read again inside
// the transaction, and a state that stands (modGlobals::VisitRefused) or a line revoked, given or paid
// meanwhile (or gone from the list: AssessmentRefused naming the line) stops it. Each line gets its
// station-log row.
void RevokeAssessmentLines(db::Connection& conn, const AssessmentRevocation& revocation);

// The reason given for a revocation, as the revocation procedure keeps it on each line.
QList<modGlobals::SavedBox> RevocationReasonBoxes(const QString& reason);

}  // namespace assessment
