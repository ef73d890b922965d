#pragma once
#include "platform/db/Connection.h"
#include "platform/db/KeptColumns.h"

namespace server {

// Adds one line to the charge slip's print buffer (PATIENT_DATA..tbERChargePrint), under this workstation
// where the buffer keeps the workstation. A hospital's buffer may lack any of the line's columns: the line
// holds those it keeps, and is added even where it keeps none of them, so that the buffer still holds as
// many lines as the slip.
void AddChargePrintLine(db::Connection& conn, const db::ColumnValues& line);

}  // namespace server
