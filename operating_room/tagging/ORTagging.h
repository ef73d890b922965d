#pragma once
#include <QList>
#include <QString>

#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// The tag "for operation" of an ER visit: at most one row of PATIENT_DATA..TBERFOROR per visit.
namespace operating_room {

struct ORTag {
    QString idNum;    // as the caller gives it
    QString remarks;  // as typed; apostrophes are kept as backquotes
    QString user;     // the validated user
};

// Replaces the visit's tag by this one, stamped by the server's clock: the delete and the insert in one
// transaction, after the visit's guard read its registration again, so a failure leaves the earlier tag as
// it was and a registration revoked since the Patient List's pick throws modGlobals::VisitRefused with
// nothing written.
void TagForOperation(db::Connection& conn, const ORTag& tag);
// The typed remarks, as the tag stores them, with their column.
QList<modGlobals::SavedBox> ORTagBoxes(const QString& remarks);
// Removes the visit's tag; answers the rows removed.
int UntagForOperation(db::Connection& conn, const QString& idNum);

}  // namespace operating_room
