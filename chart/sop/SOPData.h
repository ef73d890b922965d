#pragma once
#include <QString>

#include "platform/db/Recordset.h"

// The station's standard operating procedures whose title or code holds the search text
// (station..sp_LoadSOP): SOPTitle, SOPCode, QPNumber, SOPDescription, Department. The text is bound.
namespace chart::data {

db::Recordset LoadSOP(const QString& search);

}  // namespace chart::data
