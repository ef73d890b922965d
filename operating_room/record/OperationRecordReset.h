#pragma once
#include <QString>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The reset of a saved operation record: the record goes and the station log says who reset it and why,
// both or neither. A transaction core, so two workstations can run it against one hospital.
namespace operating_room {

struct OperationReset {
    QString operatingNum;  // the record
    QString idNum;         // the visit, the log row's key
    QString user;          // the user validated for the reset
    QString reason;        // the reason typed in the validation
};

enum class ResetOutcome {
    Reset,     // deleted and logged
    NotFound,  // no such record any more (reset at another workstation): nothing written
};

// Deletes the record and writes "RESET OR CHART: " + reason to the station log (station "OR") in one
// transaction on the connection. A database error rolls both back and reaches the caller.
ResetOutcome ResetOperationRecord(db::Connection& conn, const OperationReset& reset);

// The reason, as the log line keeps it after "RESET OR CHART: ": the window checks it before the reset.
QList<modGlobals::SavedBox> ResetReasonBoxes(const QString& reason);

}  // namespace operating_room
