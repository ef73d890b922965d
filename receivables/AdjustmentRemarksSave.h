#pragma once
#include <QString>

#include "session/core/Refusal.h"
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
    QString loaded;   // the remarks as the window loaded them
};

// The remarks were changed at another workstation since the window loaded them: nothing was written.
class AdjustmentRemarksRefused : public session::Refusal {
public:
    AdjustmentRemarksRefused();
};

// Refuses a revoked registration (VisitRefused) and remarks another workstation changed since the window
// loaded them (AdjustmentRemarksRefused), having written nothing; throws DbError, having written nothing, for
// a visit without an ER master row or a failing write.
void SaveAdjustmentRemarks(db::Connection& conn, const AdjustmentRemarksInput& in);

// The typed remarks with the column of the visit's ER record they are kept in.
QList<modGlobals::SavedBox> AdjustmentRemarksBoxes(const QString& remarks);

}  // namespace receivables
