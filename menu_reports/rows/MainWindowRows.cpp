// The main window's two report procedures that no menu item runs: the oxygen pipe report and the data
// sheet's reprint for the Patient List's current row.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

QList<ReportCommand> MainWindowRows()
{
    return {
        {.control = "mdiERMenu.PrintOxygenPipeReport",
         .picker = {Picker::Report, "Open-Close Pipe Report"},
         .right = "18",
         .refusal = "Sorry, you don't have access right to view this report.",
         .report = {"rptOpenCloseOxygenReport.rpt", {v::DateFrom(), v::DateTo(), v::StationCode(), v::IsShowAmount()}, {"Oxygen Pipe Report"}}},
        {.control = "mdiERMenu.ReprintDataSheet",
         .report = {"DataSheet.RPT", {v::ListColumn(2, true)}, {"ER DATA SHEET", false, false, true}}},
    };
}

}  // namespace menu_reports::rows
