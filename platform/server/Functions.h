#pragma once
#include "platform/db/Connection.h"
#include "platform/db/FunctionRegistry.h"

// Each database's scalar functions register themselves from one function in their own source file, one line
// per function.
namespace server {

void AddPatientDataFunctions(db::FunctionRegistry& registry);
void AddStationFunctions(db::FunctionRegistry& registry);
void AddBuildFileFunctions(db::FunctionRegistry& registry);
// The person's name and address as billing prints them.
void AddPatientNameFunctions(db::FunctionRegistry& registry);

}  // namespace server
