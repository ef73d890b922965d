#pragma once
#include <QString>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The deposit adjustment remarks of a visit and the log row that says they were printed, written together
// in one transaction on the connection given: both or neither.
namespace receivables {

struct AdjustmentRemarksInput {
    QString IDNo;
    QString remarks;  // as typed, apostrophes included
    QString user;     // the validated user
};

// Throws DbError, having written nothing, for a visit without an ER master row or a failing write.
void SaveAdjustmentRemarks(db::Connection& conn, const AdjustmentRemarksInput& in);

// The typed remarks with the column of the visit's ER record they are kept in.
QList<modGlobals::SavedBox> AdjustmentRemarksBoxes(const QString& remarks);

}  // namespace receivables
