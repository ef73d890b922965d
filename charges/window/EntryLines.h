#pragma once

#include <QString>

#include "session/dialogs/DialogAnswers.h"

class QGroupBox;
class QTreeWidget;
class QWidget;

namespace itemgrid {
class ItemEntryGrid;
class ItemGridModel;
}  // namespace itemgrid

// What the windows that post charges from an entry grid (Post Charges, Receivable Update) do alike with
// its lines and before their saves; each window keeps its own questions and the checks it alone makes.
namespace charges {

// The line taken out once the user agreed: a lone line is emptied from its department on (it keeps its
// number), any other removed, the box taking the text of the cell the cursor is left on; the box hides.
void RemoveEntryLine(itemgrid::ItemEntryGrid& entry, int row);

// The lines' checks before a save, in order, each refusal shown in its box: a line with a description but
// no quantity (named; the box hidden and emptied), no description at all (the focus back on the grid),
// the same item twice. True when the lines may be saved. With `loneLineUnread` a grid of one line is not
// read, and so counts as blank.
bool EntryLinesSavable(itemgrid::ItemEntryGrid& entry, bool loneLineUnread);

// Where entry asks a medicine's dosage (the switch), every pharmacy line must hold one; the first without
// is named in a refusal. With `blankIsNone` a dosage of blanks counts as none.
bool DosagesGiven(const itemgrid::ItemGridModel& grid, bool blankIsNone);

// "Please verify that the item(s) entered are true and correct. ..." with the window's own closing words
// ("these charges?", "this charge(s)?"): true for Yes.
bool VerifiedTrueAndCorrect(const QString& closing);

// The frame "Department Codes" with its list of codes and names (lvwDepartments) beside the entry grid.
QGroupBox* DepartmentCodesFrame(QWidget* window, QTreeWidget*& list);

// The user validation shown until someone signs; each time it closes unsigned the question is asked, and
// No gives up. The signer, or nobody (not Signed()) when the user gave up.
session::Signer SignedOrGivenUp(const QString& question);

}  // namespace charges
