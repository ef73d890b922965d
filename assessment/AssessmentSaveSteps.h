#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "platform/ui/MsgBox.h"
#include "requests/RequestingDoctor.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/shared/Stay.h"

namespace db {
class Recordset;
}
namespace itemgrid {
class ItemEntryGrid;
class ItemGridModel;
}

// The steps the assessment windows' saves and lists share; each window words its own questions.
namespace assessment {

struct AssessmentControls;
struct AssessmentRevocation;
struct AssessmentSaveInput;
struct AssessmentSlipPrint;
class AssessmentHeader;

// The grid holds charges to save: not one blank line (blankGrid told), every described line counted, and
// some line described (noDescription told); a refusal gives the grid the focus, or names the line.
bool GridHoldsCharges(itemgrid::ItemEntryGrid& entry, const QString& blankGrid, const QString& noDescription);
// Every line with a description has its quantity; otherwise the line is named, the edit box hidden and
// emptied, and false. The trimmed descriptions are joined into `descriptions`.
bool EveryDescribedLineCounted(itemgrid::ItemEntryGrid& entry, QString& descriptions);
// A line with an item but without its price or amount is never dropped silently: it is named and false.
bool NoIncompleteLine(itemgrid::ItemEntryGrid& entry);
// The validation window in posting mode until someone signs; each time it closes without a signer the
// question (Yes shows it again, No gives up). The signer; nobody (not Signed()) when the user gave up.
session::Signer ValidateSaver(const QString& notSavedQuestion, ui::Icon icon);
// The user who revokes one line signs with the reason; nobody when the validation window closed without
// a signer.
session::Signer SignedForRevocation();
// The user of a reprint: the logged-in user under NoValidationReprinting, else whoever signs, asked again
// until someone does or the user gives up (nobody).
session::Signer ValidateReprinter();

// Runs the save and answers its number, or tells the user why nothing was saved (the opening's refusal,
// the line that failed, or the error) and answers an empty number.
QString SaveReported(const std::function<QString()>& save);
// The slip printed after a save; a failure is told as such, the assessment staying saved.
void PrintSavedSlip(const QString& number, const std::function<void()>& print);

// The list of assessments entered emptied, laid out in its widths (twips) and filled from what read
// answers: the message instead of an empty list. Answers whether there are rows; an error of read reaches
// the caller with the list left empty.
bool FillAssessmentList(AssessmentControls& controls, const std::function<db::Recordset()>& read, const QList<int>& twips);

// The list's current row when it is one of the assessment lines; -1 otherwise.
int CurrentListRow(const AssessmentControls& controls);
// A revocation of the account's lines through its procedure by the user who signed for it, with the
// reason given, at this station.
AssessmentRevocation SignedRevocation(const QString& account, const QString& procedure, const session::Signer& signer,
                                      const QString& reason);
// False, the refusal shown, when the revocation procedure could not keep the reason (too long for its
// column, or holding a damaged character): asked before a supervisor is, and again by RevokedOrRefused.
bool ReasonFits(const QString& reason);
// Runs the revocation; a reason that does not fit, or a refusal (a line revoked, given or paid meanwhile),
// is told, `after` added to the refusal, and answers false.
bool RevokedOrRefused(const AssessmentRevocation& revocation, const QString& after = {});

// The save's record from the window's header, the signer, the requesting doctor the window was given and
// the server's time, with every complete line of the grid (columns 1 to 14 are the same in every
// assessment grid; the caller adds what its own grid holds past them).
AssessmentSaveInput SaveInputOf(const AssessmentHeader& header, itemgrid::ItemEntryGrid& entry, const session::Signer& signer,
                                const std::optional<requests::RequestingDoctor>& doctor);
// The same for an account and name given (a walk-in's 'CASH' and the typed name).
AssessmentSaveInput SaveInputOf(const QString& hospNum, const QString& idNum, const QString& name, itemgrid::ItemEntryGrid& entry,
                                const session::Signer& signer, const std::optional<requests::RequestingDoctor>& doctor);

// The save's requesting doctor, asked when `needed` (a line of "ER" or of the department the hospital
// names for it, or the window's own rule): an empty doctor when none is needed, nothing when the window
// closed without one (the save stops). The window proposes attendingDoctor, the attending doctor of the
// asking window's stay (none for a walk-in).
std::optional<requests::RequestingDoctor> RequestingDoctorOf(bool needed, const QString& attendingDoctor);

// "&Delete" on the current line, asked first: the only line is emptied, any other removed; with renumber
// the lines are numbered again from 1.
void DeleteAssessmentLine(itemgrid::ItemEntryGrid& entry, const QString& question, bool renumber);

// The slip's values that come from the window's header and the visit.
AssessmentSlipPrint SlipOfHeader(const AssessmentHeader& header, const QString& number);

}  // namespace assessment
