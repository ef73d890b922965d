// The ER Census submenu: by age, admission type, HMO or company, service, package and doctor; and the View
// of the census-by-shift window.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

QList<ReportCommand> ERCensusRows()
{
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    const QList<Value> dayAndUser = {v::DateFromMdy(), v::EmployeeCode()};
    // Away from DUV the summary reads the work rows the staging call prepares for this workstation.
    ReportCommand byService = PeriodRow("mnuSummary", "Enter Report Date for Summary By Service Report", "ERSummaryByService.RPT",
                                        {v::HospitalName(), v::HospitalAddress(), v::DateFrom(), v::DateTo()}, "Summary By Service Report");
    byService.staging = Staging{QStringLiteral("PATIENT_DATA..ER_SummaryService"), period};
    ReportCommand byServiceAtDUV = DayRow("mnuSummary", 1, "ERCensusPerService.RPT", dayAndUser, "ER Daily Census Per Service");
    byServiceAtDUV.sites = {QStringLiteral("DUV")};
    // The census window's View: its date as text twice and its shift code, in the medication-sheet window.
    ReportCommand censusByShift{.control = "frmCensusbyShift.Command1(0)",
                                .report = {"ReportERCensus.RPT",
                                           {v::Given(0), v::Given(0), v::HospitalName(), v::HospitalAddress(), v::Given(1)},
                                           {"ER Census Report", false, false, true}}};
    return {
        PeriodRow("mnuAge", "Enter Report Date for Age Of Patient Report", "Age Of Patient.RPT",
                  {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress()}, "Age Of Patient Report"),
        DayRow("mnuERAdmType", 1, "ERCensusPerType.RPT", dayAndUser, "ER Daily Census Per Service"),
        DayRow("mnuERByHMO", 1, "ERCensusPerHMO.RPT", dayAndUser, "ER Daily Census by HMO/Company."),
        byServiceAtDUV,
        byService,
        PeriodRow("mnuPackage(0)", "Enter Report Date for ER Packages Census Report (Detailed)", "PackageReport_Detailed.RPT",
                  {v::DateFrom(), v::DateTo(), v::Text("E")}, "ER Packages Census Report (Detailed)"),
        PeriodRow("mnuPackage(1)", "Enter Report Date for ER Packages Census Report (Summary)", "PackageReport_Summary.RPT",
                  {v::DateFrom(), v::DateTo(), v::Text("E")}, "ER Packages Census Report (Summary)"),
        PeriodRow("mnuDoctorCensusperPatient", "Enter Report Date for ER Doctor's Census per Patient Report", "ReportDoctor.RPT", period,
                  "ER Doctor's Census per Patient Report"),
        censusByShift,
    };
}

}  // namespace menu_reports::rows
