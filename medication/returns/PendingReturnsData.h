#pragma once
#include <QString>

#include "platform/db/Recordset.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The return requests of a visit as the pending list shows them, and the revocation of one still pending.
namespace medication::returns {

// The visit's requests: Date/Time Requested, Ref. No. (the charge slip), Code, Description, Qty, Net Amount,
// Status ("PENDING" while open) and Credit Memo, in that order.
db::Recordset LoadPendingReturnedItems(db::Connection& conn, const QString& idNum);

struct RequestRevocation {
    QString idNum;
    QString chargeSlip;
    QString itemCode;
    QString creditMemo;
    QString user;
    QString remarks;
    QString station;
};

// Marks the request revoked and writes its station-log line, in one transaction; false, with nothing
// written, when the request is no longer pending (posted by the pharmacy or revoked elsewhere meanwhile).
bool RevokeReturnRequest(db::Connection& conn, const RequestRevocation& revocation);

// The reason, as the station-log line keeps it after the request's own words: the window checks it before
// it revokes.
QList<modGlobals::SavedBox> RevocationReasonBoxes(const RequestRevocation& revocation);

}  // namespace medication::returns
