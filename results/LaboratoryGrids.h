#pragma once
#include "platform/db/Recordset.h"

class QTableWidget;

namespace results {

// Fills the laboratory list (its seven columns, each row in its section's colour, drawn once at the end)
// and the tabular view from the visit's results, the day span and the tabular records. Everything is read
// whole before either grid changes, so a read that fails leaves both as they were. Answers whether the
// table holds an exam.
bool FillLaboratoryGrids(QTableWidget& list, QTableWidget& table, db::Recordset results, db::Recordset maxCol,
                         db::Recordset normalValues);

}  // namespace results
