#pragma once
#include <QString>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// Clearing an admission for discharge in answer to its notice: one transaction on the connection it is
// given, which reads the notice again before it writes, so a notice another workstation cleared since the
// window opened is not cleared twice.
namespace er_record {

struct NoticeClearanceValues {
    QString idNum;    // the admission number of the notice
    QString user;     // the validated user
    QString remarks;  // as typed or pasted; stored with every apostrophe a backquote
};

enum class ClearanceOutcome { Cleared, AlreadyCleared, NoNotice };

// "Patient was already cleared for discharge."
extern const QString kAlreadyCleared;

// A failure of the server rolls the transaction back and reaches the caller as DbError.
ClearanceOutcome ClearPatientForDischarge(db::Connection& conn, const NoticeClearanceValues& values);

// The typed clearance remarks with the column of the clearance they are kept in.
QList<modGlobals::SavedBox> ClearanceBoxes(const QString& remarks);

}  // namespace er_record
