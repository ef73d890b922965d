#pragma once
#include "bedside/trauma/TraumaData.h"

// The incident details of a visit saved on its history row in one transaction. Refuses (SaveRefused)
// when the visit has no history row, or when another workstation changed the details since they were
// loaded; nothing is written then.
namespace bedside::trauma {

void SaveIncident(db::Connection& conn, const QString& idNum, const data::Incident& typed, const data::Incident& loaded);

}  // namespace bedside::trauma
