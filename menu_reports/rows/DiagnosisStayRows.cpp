// The ER's diagnoses, lengths of stay and waiting times: the summaries of diagnoses, the out-patients'
// diagnoses of one service, the ten leading causes, the stays in days and in hours, and the waiting time.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

QList<Value> DiagnosisSummary(const QString& period)
{
    return {v::DateFromMdy(), v::EmployeeCode(), v::Text(period), v::Text("")};
}

}  // namespace

QList<ReportCommand> DiagnosisStayRows()
{
    const QString summary = QStringLiteral("SummaryERDiagnosis.RPT");
    const QString stay = QStringLiteral("Length Of Stay.RPT");
    const QString stayTitle = QStringLiteral("Total Length of Stay at ER Report");
    const QList<Value> withHospital = {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress()};
    // Monthly and yearly ask for a day in day form too; the code tells the template the period.
    ReportCommand perService = DayRow("mnuPxDiagnosisPerService", 1, "EROPDDiagnosisPerService.RPT",
                                      {v::DateFromMdy(), v::EmployeeCode(), v::Text("O"), v::Text("M"), v::ServicePick()},
                                      "Summary of ER OPD Patients Per Diagnosis (per service)");
    perService.picksService = true;
    QList<ReportCommand> rows = {
        DayRow("mnuERDiagnosisDaily", 0, summary, DiagnosisSummary("D"), "Daily Summary of ER Patient's Diagnosis"),
        DayRow("mnuERDiagnosisMonthly", 0, summary, DiagnosisSummary("M"), "Monthly Summary of ER Patient's Diagnosis"),
        DayRow("mnuERDiagnosisYearly", 0, summary, DiagnosisSummary("Y"), "Yearly Summary of ER Patient's Diagnosis"),
        perService,
        PeriodRow("mnuTop10", "Enter Report Date for Leading Causes", "ER_Top10_LeadingCauses.rpt", {v::DateFrom(), v::DateTo()},
                  "Top 10 Leading Causes of ER Cases"),
        {.control = "mnuBRLOTotalStayDays",
         .picker = {Picker::ReportDate},
         .clearsDates = true,
         .report = {"LengthOfStayDays.rpt", withHospital, {"Total Length of Stay (Days) at ER Report"}}},
        // No start-up rule offers this entry.
        PeriodRow("mnuLength", "Enter Report Date for Total Length of Stay at ER Report", stay, withHospital, stayTitle),
        PeriodRow("mnuWaitingTime", "Enter Report Date for Patient Waiting Time", "PxWaitingTime.RPT", withHospital, "ER Patient Waiting Time)"),
    };
    rows << PeriodFamily({"mnuTotalLengthDay", "mnuTotalLengthMonth", "mnuTotalLengthYear", "mnuTotalLengthPeriod"}, stay, withHospital,
                         stayTitle);
    return rows;
}

}  // namespace menu_reports::rows
