#pragma once
#include "platform/db/ProcedureRegistry.h"

namespace server {

// The work rows the Inquiry menu's prints read: the in-patient data sheet's.
void AddInquiryPrintProcedures(db::ProcedureRegistry& registry);

}  // namespace server
