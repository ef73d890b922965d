#pragma once
#include <QDate>
#include <QString>

#include "nursing/shared/WriteOutcome.h"
#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// Every statement of the level-of-care window. A save or delete takes the connection and a plain record
// and runs in one transaction: the entry, the admission's current level and the log row commit together.
namespace nursing::levelcare {

struct LevelOfCareEntry {
    QString idNum;
    QDate date;
    QString shift;
    QString level;     // "1" to "4"
    QString nurse;     // the validated user
    QString roomId;    // new entries only
    QString stationId; // the room's station; new entries only
    QString clickLog;  // the level clicks since the entry started
    QString station;   // the station that logs
    bool edit = false;
    QString loadedLevel;  // edit: the level the history showed
};

// The visit's history: date (mm/dd/yyyy), shift, level, nurse, when it was saved.
db::Recordset ReadLevelOfCare(const QString& idNum);

// Adds the entry (refused when the date and shift already have one) or changes the level of the entry of
// that date and shift (refused when it is gone or no longer at the level shown). An admission's own level
// follows only an entry of its latest date.
WriteOutcome SaveLevelOfCare(db::Connection& conn, const LevelOfCareEntry& entry);
// Deletes the entry of that date and shift and logs it; an entry already gone is not logged.
WriteOutcome DeleteLevelOfCare(db::Connection& conn, const QString& idNum, const QString& date, const QString& shift,
                               const QString& user, const QString& station);

}  // namespace nursing::levelcare
