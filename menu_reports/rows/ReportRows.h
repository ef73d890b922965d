#pragma once
#include <QList>

#include "menu_reports/ReportCommand.h"

// The report commands, one family per file of this folder; ReportCommands() joins them.
namespace menu_reports::rows {

QList<ReportCommand> IncomeAuditRows();
QList<ReportCommand> ChargeStockRows();
QList<ReportCommand> MainWindowRows();
QList<ReportCommand> InquiryPrintRows();
// The patient's ledger's sixteen values around the visit and hospital numbers, which the menu's ledger
// takes from the current patient and the Inquiry menu's from the Patient List row.
QList<Value> LedgerValues(Value visit, Value hospitalNumber);

}  // namespace menu_reports::rows
