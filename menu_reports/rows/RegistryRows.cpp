// The registry and demography reports: age of patients, the hospital's employees seen at the ER, the
// patients' registry and the regional consultations, each by day, month, year and period; the summary of
// demography and the consultation report.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

QList<ReportCommand> RegistryRows()
{
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    const QList<Value> withHospital = {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress()};
    const QString consultation = QStringLiteral("Consultation Report.RPT");
    QList<ReportCommand> rows = {
        PeriodRow("mnuConsultation", "Enter Report Date for Consultation Report", consultation, withHospital, "Consultation Report"),
        PeriodRow("mnuDemography", "Enter Report Date for ER Summary Of Demography Report", "SummaryOfDemography.RPT", period,
                  "ER Summary Of Demography Report"),
    };
    rows << PeriodFamily({"mnuAOPDay", "mnuAOPMonth", "mnuAOPYear", "mnuAOPPeriod"}, "Age Of Patient.RPT", withHospital, "Age Of Patient Report");
    rows << PeriodFamily({"mnuSubEmployee(0)", "mnuSubEmployee(1)", "mnuSubEmployee(2)", "mnuSubEmployee(3)"}, "ER_Employees_Report.rpt",
                         period, "Report On Employees");
    rows << PeriodFamily({"mnuPxRegDay", "mnuPxRegMonth", "mnuPxRegYear", "mnuPxRegPeriod"}, "ER_Registry_Report_Dorv.rpt", period,
                         "Patient Registry Report");
    rows << PeriodFamily({"mnuRegionalDay", "mnuRegionalMonth", "mnuRegionalYear", "mnuRegionalPeriod"}, consultation, withHospital,
                         "Consultation Report");
    return rows;
}

}  // namespace menu_reports::rows
