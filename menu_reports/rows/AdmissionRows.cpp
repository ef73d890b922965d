// The ER's admission and discharge reports: the summaries of ER admissions (by age, shift, day, month and
// year), the ER Admissions and ER Discharges families, the admission record, the discharge report and the
// summaries of ER out-patients.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

// The summaries take one date and codes that say which period it covers; the end date is not handed over.
QList<Value> AdmissionSummary(const QString& first, const QString& second)
{
    return {v::DateFromMdy(), v::EmployeeCode(), v::Text(first), v::Text(second)};
}

// The date-and-shift picker: the day and the shift code, "S" saying the period is that shift.
ReportCommand ShiftRow(const QString& control, const QString& caption, const QString& file, const QString& title)
{
    return {.control = control,
            .picker = {Picker::ReportRange, caption},
            .stop = StopWhen::DatesAndShiftEmpty,
            .report = {file, {v::DateFromMdy(), v::EmployeeCode(), v::Text("S"), v::Shift()}, {title}}};
}

}  // namespace

QList<ReportCommand> AdmissionRows()
{
    const QString summary = QStringLiteral("SummaryERAdmission.RPT");
    const QString opd = QStringLiteral("SummaryEROPDPatients.RPT");
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    QList<ReportCommand> rows = {
        PeriodRow("mnuAgeAdm", "Enter Report Date for Age Of In Patient Report", "AgeOfInPatient.RPT",
                  {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress()}, "Age Of In Patient Report"),
        ShiftRow("mnuShiftERAdm", "Enter Report Date for ER Daily Transaction", summary, "Summary of ER Admission by Shift"),
        DayRow("mnuDailyAdm", 0, summary, AdmissionSummary("D", ""), "Daily Summary of ER Admission"),
        DayRow("mnuMonthlyAdm", 1, summary, AdmissionSummary("M", ""), "Monthly Summary of ER Admission"),
        DayRow("mnuYearlyAdm", 2, summary, AdmissionSummary("Y", ""), "Yearly Summary of ER Admission"),
        ShiftRow("mnuERAdmissionRec", "Enter Report Date for ER Admission Record", "ERAdmissionRecord.RPT", "ER Admission Record"),
        PeriodRow("mnuDischargereport", "Enter Report Date for Daily Discharge Report", "ERDischargeReport.RPT", period, "ER Discharge Report"),
        DayRow("mnuEROPDDaily", 0, opd, AdmissionSummary("O", "D"), "Daily Summary of ER OPD Patients"),
        DayRow("mnuEROPDMonthly", 1, opd, AdmissionSummary("O", "M"), "Monthly Summary of ER OPD Patients"),
        DayRow("mnuEROPDYearly", 2, opd, AdmissionSummary("O", "Y"), "Yearly Summary of ER OPD Patients"),
    };
    rows << PeriodFamily({"mnuERAdmDay", "mnuERAdmMonth", "mnuERAdmYear", "mnuERAdmPeriod"}, "ER_Census_Report_New.RPT", period,
                         "Daily Census Report");
    rows << PeriodFamily({"mnuERDischargesDay", "mnuERDischargesMonth", "mnuERDischargesYear", "mnuERDischargesPeriod"},
                         "ER_Discharges_Report_New.RPT", period, "Discharges Report");
    return rows;
}

}  // namespace menu_reports::rows
