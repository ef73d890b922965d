#pragma once
#include "platform/db/ProcedureRegistry.h"

namespace server {

// The work tables the census reports read: the summary by service of a period, per workstation.
void AddCensusReportProcedures(db::ProcedureRegistry& registry);

}  // namespace server
