#pragma once
#include <QList>
#include <QString>

namespace db {
class Connection;
}

// What a save checks of the boxes it writes before it writes anything. A text the hospital's server cannot
// keep fails the whole save with a message that names neither the box nor what is wrong with it ("String or
// binary data would be truncated.", or the number of a procedure's argument for a damaged character). Each
// save lists its boxes as data: the caption the window shows, the column the text is saved in, and the text
// as the save writes it.
namespace modGlobals {

struct SavedBox {
    QString caption;  // as the window shows it: "Findings"
    QString table;    // where the text is saved: "PATIENT_DATA..tbERMedCert"; empty: kept in no column that is known
    QString column;
    QString text;     // as the save writes it
    // Characters the save writes ahead of the text in the same column (a log line's own words): the text
    // has the column's length less these, and the refusal names what is left to it.
    qsizetype before = 0;
};

// The refusal for the first box holding a damaged character (naming it "the findings"), else for the first
// box whose text is longer than its column: "Findings: at most 4,000 characters.", with the length the server
// gives the column (COL_LENGTH); blanks at the end are not counted, as the server drops them. Empty when every
// box can be stored; a column the server lacks, or one of no limit, or no column named, holds its box to none.
QString SavedBoxesRefusal(db::Connection& conn, const QList<SavedBox>& boxes);

// The same asked by a window before it saves, on the session's connection: false when a box is refused, the
// refusal shown ("Notification"), or when the server could not answer (the standard error box).
bool SavedBoxesFit(const QList<SavedBox>& boxes);

}  // namespace modGlobals
