#pragma once
#include "platform/db/ProcedureRegistry.h"

namespace server {

// The station's user administration: the user search, the rights save, the resident-to-doctor link, the
// station log by kind and by user, and the chart's laboratory exams of a patient.
void AddUserAdminProcedures(db::ProcedureRegistry& registry);

// The statement of STATION..GetLogsByTransaction; its values: how the kind's remarks begin followed by
// "%", then with a day the day twice.
QString LogsByTransactionStatement(bool withDay);

}  // namespace server
