#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/Recordset.h"
#include "session/orders/OrderBasket.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// Sending the order basket: everything the departments must receive together is written in one
// transaction on the connection given, so a failure anywhere leaves no request, staging row, charge,
// billing adjustment, approval number, log row or request detail behind. Taking a plain record and a
// connection, it runs the same from a test or from a second workstation's process.
namespace chart {

struct DirectCharging {
    bool LB = false;
    bool XR = false;
    bool US = false;
    bool CT = false;
    bool HS = false;
};

struct RequestSaveInput {
    QString hospNum;
    QString idNum;
    QString patientType;
    QString user;  // the validated user, as signed in
    QString doctorCode;
    QString doctorName;
    QString stationCode;
    bool brlo = false;               // the site's five more values per request
    bool scheduledRequests = false;  // switch ShowSchedExamReq: the scheduled time goes last
    QDateTime scheduledTestDateTime; // invalid: none chosen
    bool dontPrintToInclude = false;
    // A supervisor who approved in this save: each request then carries a billing adjustment.
    QString supervisor;
    QString validationRemarks;
    DirectCharging direct;
    // The HMO approval number entered for this save; written to the visit and logged when set.
    bool writeApprovalNumber = false;
    QString approvalNumber;
    // The request details' transplant and dialysis codes of the visit; empty when none were chosen.
    QString transplantCode;
    QString dialysisCode;
    std::vector<orders::OrderRow> rows;
    // What the chart checked of the stay before its user signed, read again inside the transaction.
    modGlobals::VisitGuard guard;
};

struct RequestSaveResult {
    QDateTime now;              // the server's time every row carries
    QStringList requestNums;    // one per basket row, in order
    bool labStaged = false;     // laboratory requests were staged for the request form
    QString labRequestNumber;   // empty when the laboratory charging gave none
    QString referenceNum;       // the laboratory charge slip; empty when none
    db::Recordset labFormRows;  // the staged laboratory requests of this save, for the request form
};

// The arguments of the request procedure for one basket row, in the order the server takes them.
QVariantList RequestArguments(const RequestSaveInput& in, const orders::OrderRow& row, const QDateTime& now);

// The typed remarks and reasons of the basket's lines, with the columns of the request rows they are sent
// to, as RequestArguments sends them.
QList<modGlobals::SavedBox> RequestBoxes(const std::vector<orders::OrderRow>& rows);

// What the chart checked of the stay before its user signed: the registration not revoked, the closed
// account, the final notice where the site refuses after it (its words given; none: not checked), and each
// ordering department's clearance, named as the department's line names it (departmentLine: the line of the
// other departments' list of a code, "" for none).
modGlobals::VisitGuard RequestSaveGuard(const QString& idNum, const std::vector<orders::OrderRow>& rows,
                                        const std::optional<QString>& finalNoticeWords,
                                        const std::function<QString(const QString&)>& departmentLine);

// Writes the basket; throws (after rolling back) modGlobals::VisitRefused when a state the guard checks
// stands now, and on any other failure.
RequestSaveResult SaveRequestTransaction(db::Connection& conn, const RequestSaveInput& in);

}  // namespace chart
