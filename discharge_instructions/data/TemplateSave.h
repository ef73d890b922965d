#pragma once
#include <QVariantList>

#include "discharge_instructions/data/PlanTypes.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The save of a station's home care plan template: one call of the template procedure in one transaction;
// an edited template must still be as it was clicked.
namespace discharge_instructions {

// The ten values in order: the five texts, the title, "1" or "0" for active, the validated user, the code
// (empty for a new template) and the station.
QVariantList TemplateValues(const TemplateRecord& record);

// The template's typed boxes with the columns of the station's templates they are saved in.
QList<modGlobals::SavedBox> TemplateBoxes(const TemplateRecord& record);

// Saves the template. An edited one another workstation changed (or removed) since it was clicked is
// refused with SheetRefused and nothing written; a database error reaches the caller.
void SaveTemplate(db::Connection& conn, const TemplateRecord& record);

QString TemplateChangedElsewhereText();

}  // namespace discharge_instructions
