#pragma once
#include <QList>

#include "menu_reports/ReportCommand.h"

// The report commands, one family per file of this folder; ReportCommands() joins them.
namespace menu_reports::rows {

}  // namespace menu_reports::rows
