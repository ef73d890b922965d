#pragma once
#include "platform/db/ProcedureRegistry.h"

namespace server {

// A procedure's numeric (decimal, money, float) argument: NULL or an empty text is 0; a text that is not
// one decimal number ("1,250.50", "2/3", "nan") and a NaN or infinite float are refused with the server's
// error, as the hospital's server refuses to convert them.
double NumberArg(const db::CallContext& ctx, int index);

}  // namespace server
