// The census reports that stand in the Reports menu itself: 24-hour, admission and daily census, the
// comparative statistics, the confined patients, and the monthly censuses.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

// The month and year pickers leave the dates alone when cancelled, so these rows empty them first.
ReportCommand Comparative(const QString& control, Picker picker, const QString& file)
{
    return {.control = control, .picker = {picker}, .clearsDates = true, .report = {file, {v::DateFrom()}, {"Comparative Annual Report"}}};
}

}  // namespace

QList<ReportCommand> CensusMoreRows()
{
    return {
        DayRow("mnu24HourCensus", 0, "24HrCensus.RPT", {v::DateFromMdy(), v::EmployeeCode()}, "ER 24-Hour Census Report"),
        TodayRow("mnuAdmCensus", "CensusAllPatient_KLU.RPT", {v::ServerDay(), v::Text("")}, "Census Report - All Patients "),
        // The picker keeps whatever mode the last command left; the date goes as the picker gave it.
        {.control = "mnuCensusBRLO",
         .picker = {Picker::ReportDate},
         .report = {"ER_GrandCensus_Report_New_Dorv.RPT", {v::EmployeeName(), v::DateFrom()}, {"Daily Census Report"}}},
        Comparative("mnuComparativeMonth", Picker::ReportMonth, "ER Comparative Annual Report_Month.rpt"),
        Comparative("mnuComparativeYear", Picker::ReportYear, "ER Comparative Annual Report.rpt"),
        TodayRow("mnuCurrentlyConfined", "ConfinedPX.RPT", {v::ServerDay(), v::ServerDay(), v::Text("0")}, "Currently Confined Patients"),
        PeriodRow("mnuConfinementDate", "Enter Report Date", "ConfinedPX.RPT", {v::DateFrom(), v::DateTo(), v::Text("1")}, "Confined Patients"),
        DayRow("mnuDOHMonthly", 1, "DOHMonthlySummary.RPT", {v::DateFromMdy(), v::EmployeeCode()}, "ER DOH Monthly Census"),
        PeriodRow("mnuERByService", "Enter Report Date for ER Census By Service(Detailed)", "ERLogbookDetailedByService.RPT",
                  {v::DateFrom(), v::DateTo()}, "ER Census By Service"),
        DayRow("mnuIPDMonthly", 1, "ERIPDMonthlyCensus.RPT", {v::DateFromMdy(), v::EmployeeCode(), v::Text("I"), v::Text("M")},
               "ER Monthly Census (IPD)"),
        PeriodRow("mnuPerType", "Enter Report Date for ER Monthly Census For ER Admission Type", "AdmissionType_Monthly_Report.RPT",
                  {v::DateFrom(), v::DateTo()}, "ER Monthly Census For ER Admission Type"),
        // No start-up rule offers this entry.
        PeriodRow("mnuOPDCensus", "Enter Report Date for OPD Census Report", "ReportOPDCensus_gsis.rpt",
                  {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress()}, "OPD Census Report"),
    };
}

}  // namespace menu_reports::rows
