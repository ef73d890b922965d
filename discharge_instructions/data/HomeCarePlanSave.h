#pragma once
#include <QVariantList>

#include "discharge_instructions/data/PlanTypes.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The save of a visit's home care plan: one call of the plan's procedure in one transaction, after the
// stored plan is found as the sheet loaded it.
namespace discharge_instructions {

// The seventeen values in order: the visit, name, age, order date, the five texts ("What To Observe"
// trimmed), the template code, the follow-up doctor and date, who received it and when, the guardian, the
// discharge nurse and the validated user. Dates go as dates, never as the workstation's text.
QVariantList PlanValues(const HomeCarePlanRecord& record);

// The plan's typed boxes with the columns of the visit's plan they are saved in, as PlanValues sends them.
QList<modGlobals::SavedBox> PlanBoxes(const HomeCarePlanRecord& record);

// Saves the plan; a plan without a visit, or one another workstation saved since the sheet loaded it, is
// refused with SheetRefused and nothing written; a database error reaches the caller.
void SaveHomeCarePlan(db::Connection& conn, const HomeCarePlanRecord& record);

QString PlanChangedElsewhereText();

}  // namespace discharge_instructions
