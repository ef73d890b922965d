// The summary by service, staged for this workstation's period before it prints, and the report on
// professional services.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

QList<ReportCommand> ServiceRows()
{
    // The summary takes its period from the work rows the staging call leaves for this workstation.
    QList<ReportCommand> rows = PeriodFamily({"mnuSumServiceDay", "mnuSumServiceMonth", "mnuSumServiceYear", "mnuSumServicePeriod"},
                                             "ERSummaryByService.RPT", {v::HospitalName(), v::HospitalAddress()},
                                             "Summary By Service Report");
    for (ReportCommand& row : rows)
        row.staging = Staging{QStringLiteral("PATIENT_DATA..ER_SummaryService"), {v::DateFrom(), v::DateTo()}};
    // No By Day item: the menu's is hidden and runs nothing.
    rows << PeriodFamily({{}, "mnuProfServMonth", "mnuProfServYear", "mnuProfServPeriod"}, "ER_ProfServices_Report_Dorv.rpt",
                         {v::DateFrom(), v::DateTo()}, "Report On Professional Services");
    return rows;
}

}  // namespace menu_reports::rows
