#pragma once
#include <QString>
#include <QVariantList>
#include <stdexcept>

#include "discharge_instructions/data/SheetTypes.h"
#include "session/core/Refusal.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The one transaction of a sheet's save: the sheet's write and, for the form with the medicine grid, the
// rewrite of the visit's medicines. Both commit together or neither does.
namespace discharge_instructions {

// A save refused before or while writing; nothing was written. Text() is the message for the user.
class SheetRefused : public session::Refusal {
public:
    using Refusal::Refusal;
};

QString NoVisitText();
QString ChangedElsewhereText();
// A medicine line the server would not keep (a value longer than its column), by the grid's line number.
QString MedicineRefusedText(int line, const QString& serverText);

// The values of the sheet's write in order: the visit, the instructions, the free-text medicines, the user
// twice, the follow-up doctor and date, whether the sheet changed, the loaded TransNum, and the diet when
// the form has one. Texts are trimmed, the diet goes as typed.
QVariantList SheetValues(const SheetRecord& record);

// The sheet's typed boxes with the columns they are written in, the texts as the write sends them; the
// follow-up doctor's box is named by the form's own caption.
QList<modGlobals::SavedBox> SheetBoxes(const SheetRecord& record, const QString& checkUpCaption);

// Writes the sheet (and its medicines) in one transaction on the connection. A sheet without a visit, or
// one another workstation saved since the window loaded it, or a medicine the window loaded that another
// workstation took out or changed since, is refused (SheetRefused) before anything is written, as a revoked
// registration is (VisitRefused); a medicine another workstation added since is kept beside the grid's. A
// medicine the server refuses throws SheetRefused naming its line; other database errors reach the caller.
// Any of them leaves the stored sheet and medicines as they were. Answers the sheet and medicines as this save
// left them stored, which the window holds as loaded from then on.
LoadedSheet SaveSheet(db::Connection& conn, const SheetRecord& record);

}  // namespace discharge_instructions
