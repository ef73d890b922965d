#pragma once
#include "platform/db/Recordset.h"

class QTableView;

namespace results {

class LabListModel;

// Fills the laboratory list (its seven columns, each row in its section's colour, bound in one step)
// and the tabular view from the visit's results, the day span and the tabular records. Everything is read
// whole before either grid changes, so a read that fails leaves both as they were. A list that has no
// laboratory model yet gets one, laid out by the list's widths. Answers whether the table holds an exam.
bool FillLaboratoryGrids(QTableView& list, QTableView& table, db::Recordset results, db::Recordset maxCol,
                         db::Recordset normalValues);

// The laboratory list's model, made and laid out on the list the first time it is asked for.
LabListModel& LaboratoryListModel(QTableView& list);

}  // namespace results
