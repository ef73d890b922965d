#pragma once
#include <QDateTime>
#include <QString>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The diet dialog's posting: the stay's new diet and its station log line, in one transaction.
namespace bedside {

struct DietPostingValues {
    QString idNum;    // the chart's, as it stands
    QString hospNum;
    QString dietCode;
    QDateTime postedAt;  // the server's time
    QString remarks;     // as typed
    QString extraMeal;   // "Y" or ""
    QString userCode;    // the validated user
    QString userName;
    QString station;
    // What the dialog showed at load: the header's diet, and the code and remarks stored then (nothing
    // stored: both empty).
    QString oldDiet;
    QString loadedCode;
    QString loadedRemarks;
    QString newDiet;  // the diet picked; empty when none was
};

// An apostrophe becomes a backquote, as the ward has always stored diet texts.
QString Backquoted(const QString& text);
// "OLDDIET:<old diet> OLDREMARKS:<remarks at load> NEWDIET:<new diet> NEWREMARKS:<remarks>", backquoted.
QString DietLogRemarks(const DietPostingValues& values);

// Refuses (SaveRefused) when the stay's stored diet or remarks are no longer those loaded.
void PostDiet(db::Connection& conn, const DietPostingValues& values);

// The typed remarks with the columns they are posted in: the stay's diet and the diet history.
QList<modGlobals::SavedBox> DietBoxes(const QString& remarks);

}  // namespace bedside
