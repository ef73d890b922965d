#pragma once
#include "platform/db/Recordset.h"

// What the shared dialogs read from the server.
namespace session::data {

// The remarks of a category the charge-memo remarks list offers (STATION..sp_Nurse_Get_CMRemarks).
db::Recordset CMRemarks(int category);

}  // namespace session::data
