// The Census submenu: the daily census, census statistics, the monthly census by specialization and the
// census by patient type, each on the FROM/TO picker.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

ReportCommand ByPatientType(const QString& control, const QString& which, const QString& code)
{
    return PeriodRow(control, QStringLiteral("Enter Report Date for Census Report (%1)").arg(which), QStringLiteral("ER_Census_By_PatientType.RPT"),
                     {v::DateFrom(), v::DateTo(), v::Text(code)}, QStringLiteral("Census Report - ") + which);
}

}  // namespace

QList<ReportCommand> CensusRows()
{
    const QString caption = QStringLiteral("Enter Report Date for Census Report");
    ReportCommand specialization = PeriodRow("mnuCensusBySpecialization", caption, "MonthlyERCensus_BySpecialization.rpt",
                                             {v::DateFrom(), v::DateTo(), v::EmployeeName()}, "Monthly Census Report By Specialization");
    specialization.report.subreports = {{QStringLiteral("Sub"), {v::DateFrom(), v::DateTo()}}};
    const QString forAR = QStringLiteral("Enter Report Date for Census Report (HMO Patients) for AR");
    return {
        PeriodRow("mnuDailyAdmission", caption, "ER_Daily_Admission_Census.RPT", {v::DateFrom(), v::DateTo(), v::Number(1)}, "Daily Census Report"),
        PeriodRow("mnuDailyConsultation", caption, "ER_Daily_Admission_Census.RPT", {v::DateFrom(), v::DateTo(), v::Number(2)}, "Daily Census Report"),
        PeriodRow("mnuDailyWalkin", caption, "ER_Daily_WalkIn_Census.RPT", {v::DateFrom(), v::DateTo(), v::Number(3)}, "Daily Census Report"),
        PeriodRow("mnuCensusStat", caption, "ER_Census_Stat.RPT", {v::DateFrom(), v::DateTo()}, "Census Report"),
        specialization,
        ByPatientType("mnuInpatient", "Inpatient", "I"),
        ByPatientType("mnuOutpatient", "Outpatient", "O"),
        ByPatientType("mnuWalkin", "Walk-in Patient", "W"),
        ByPatientType("mnuPrivate", "Private Patients", "P"),
        ByPatientType("mnuCompany", "Company Patients", "C"),
        ByPatientType("mnuHMO", "HMO Patient", "H"),
        // The address comes before the name in this report.
        PeriodRow("mnuHMOARDetailed", forAR, "MonthlyCensus.RPT",
                  {v::HospitalAddress(), v::HospitalName(), v::Text("D"), v::Text("H"), v::DateFrom(), v::DateTo()}, "Census Report"),
        PeriodRow("mnuHMOARSummary", forAR, "MonthlyCensus.RPT",
                  {v::HospitalAddress(), v::HospitalName(), v::Text("S"), v::Text("H"), v::DateFrom(), v::DateTo()}, "Census Report"),
    };
}

}  // namespace menu_reports::rows
