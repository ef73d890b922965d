#pragma once
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"

// Each database's procedures register themselves from one function in their own source file.
namespace server {

void AddPatientDataProcedures(db::ProcedureRegistry& registry);
void AddStationProcedures(db::ProcedureRegistry& registry);
void AddPasswordProcedures(db::ProcedureRegistry& registry);
void AddBuildFileProcedures(db::ProcedureRegistry& registry);
void AddPatientListProcedures(db::ProcedureRegistry& registry);

}  // namespace server
