#pragma once
#include "platform/db/Connection.h"
#include "platform/db/ProcedureRegistry.h"

// Each database's procedures register themselves from one function in their own source file.
namespace server {

// A text argument without the blanks around it, as the procedures compare codes and numbers.
inline QString TrimmedArg(const db::CallContext& ctx, int index)
{
    return ctx.Text(index).trimmed();
}

void AddPatientDataProcedures(db::ProcedureRegistry& registry);
void AddStationProcedures(db::ProcedureRegistry& registry);
void AddPasswordProcedures(db::ProcedureRegistry& registry);
void AddBuildFileProcedures(db::ProcedureRegistry& registry);
void AddRadiologyProcedures(db::ProcedureRegistry& registry);
void AddExamRequestProcedures(db::ProcedureRegistry& registry);
void AddRateProcedures(db::ProcedureRegistry& registry);
void AddInventoryProcedures(db::ProcedureRegistry& registry);
void AddPatientMasterProcedures(db::ProcedureRegistry& registry);

// Draws the next number of a PATIENT_DATA..tbERCounter counter inside the caller's transaction.
qint64 NextCounter(db::Connection& conn, const QString& counter);

}  // namespace server
