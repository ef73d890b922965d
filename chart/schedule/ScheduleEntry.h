#pragma once
#include <QString>
#include <array>
#include <optional>

#include "chart/schedule/ScheduleRules.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/shared/database/VisitGuard.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;

// What the two OR schedule request entries (the chart's tab and the OR's own window) share around the
// request's rules: the request as their boxes hold it, its check against the server's clock, and the user
// who confirms it.
namespace chart {

// The day, start, procedure, surgeons (code and name pairs) and anesthesiologist of the entry, with its
// remarks; the stay, the patient's name and the station are the caller's.
ScheduleRequest RequestFromEntry(const QDateTimeEdit& day, const QComboBox& startTime, const std::array<QLineEdit*, 2>& operation,
                                 const std::array<QLineEdit*, 8>& surgeons, const std::array<QLineEdit*, 2>& anesthesiologist,
                                 const QString& remarks);

// Each look-up pair of the entry (procedure, surgeon, co-surgeons, anesthesiologist): a name the nurse
// edits or erases empties the code looked up for it, so the request never sends the doctor or procedure
// she typed over.
void ClearCodesWhenNamesEdited(const std::array<QLineEdit*, 2>& operation, const std::array<QLineEdit*, 8>& surgeons,
                               const std::array<QLineEdit*, 2>& anesthesiologist);

// ScheduleRequestRefusal under the switch ORScheduleProcedureFreeTyping, the clock read from the server; then
// a typed box the request could not keep (ScheduleRequestBoxes).
std::optional<QString> ScheduleRequestRefusalNow(const ScheduleRequest& request);

// What the entry's Save checked of the stay, read again inside the request's transaction: the registration
// not revoked, and the operating room's clearance in the entry's own words.
modGlobals::VisitGuard ScheduleRequestGuard(const QString& idNum, const modGlobals::GuardWords& cleared);

// The transaction validation is shown until a user is validated (the signer, for the request to record) or
// the nurse, asked the question, gives the request up (nobody).
session::Signer ConfirmRequestingUser(const QString& question);

}  // namespace chart
