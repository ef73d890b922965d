#pragma once
#include <QString>

#include "nursing/shared/WriteOutcome.h"
#include "platform/db/Recordset.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// Every statement of the nurses' notes tab. The writes take the connection and a plain record and run in
// one transaction each, with their checks inside it.
namespace nursing::notes {

// A new note as the entry page sends it; the date as "mm/dd/yyyy hh:mm:ss AM".
struct NewNote {
    QString idNum;
    QString taken;
    QString notes;    // apostrophes already backquotes
    QString shift;
    QString author;   // the validated user
    QString station;
    QString problem;  // apostrophes already backquotes
    bool withProblem = false;
};

// A past note as it was shown when its editing began.
struct ShownNote {
    QString transNum;
    QString taken;  // as stored
    QString shift;
    QString notes;
    QString idNum = {};  // the chart's visit
};

// The note's new shift, date and text.
struct NoteChange {
    QString shift;
    QString taken;
    QString notes;
};

// The visit's notes: date and time, shift, entered-by name, user ID, number.
db::Recordset ReadNotes(const QString& idNum);
// One note by its number: Transdate, Dayshift, Notes, Problem; no row when it is gone.
db::Recordset ReadNote(const QString& transNum);

void SaveNote(db::Connection& conn, const NewNote& note);
// Replaces the shown note's shift, date and text when the user wrote it and nobody changed it meanwhile.
WriteOutcome UpdateNote(db::Connection& conn, const ShownNote& shown, const NoteChange& change, const QString& user);
// Deletes the visit's note written by the user and logs it with its text.
WriteOutcome DeleteNote(db::Connection& conn, const QString& transNum, const QString& idNum, const QString& user,
                        const QString& station, const QString& notesText);
// Whether the user wrote the note.
bool IsOwnNote(db::Connection& conn, const QString& transNum, const QString& user);

// A note's typed boxes with the columns they are saved in, the texts as they are saved.
QList<modGlobals::SavedBox> NoteBoxes(const QString& notes, const QString& problem);

}  // namespace nursing::notes
