#pragma once
#include <QList>

#include "bedside/trauma/TraumaData.h"
#include "session/shared/database/SavedBoxes.h"

// The incident details of a visit saved on its history row in one transaction. Refuses (SaveRefused)
// when the visit has no history row, or when another workstation changed the details since they were
// loaded; nothing is written then.
namespace bedside::trauma {

void SaveIncident(db::Connection& conn, const QString& idNum, const data::Incident& typed, const data::Incident& loaded);

// The four typed boxes with the columns of the visit's history row they are kept in.
QList<modGlobals::SavedBox> IncidentBoxes(const data::Incident& typed);

}  // namespace bedside::trauma
