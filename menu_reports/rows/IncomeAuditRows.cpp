// The audit and income reports: the plain Audit Report (its own file at DUV), BRLO's audit and income
// families by day, month, year or period, and the income reports behind rights 18 and 21.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

// The four items of a BRLO family share file, values and title; only the picker differs. The month and
// year pickers leave the dates alone when cancelled, so every item empties them first.
QList<ReportCommand> ByDayMonthYearPeriod(const QString& prefix, const ReportOpening& report)
{
    const std::pair<const char*, PickerStep> items[] = {
        {"Day", {Picker::ReportDate}}, {"Month", {Picker::ReportMonth}}, {"Year", {Picker::ReportYear}}, {"Period", {Picker::Report}}};
    QList<ReportCommand> family;
    for (const auto& [suffix, picker] : items)
        family << ReportCommand{.control = prefix + QLatin1String(suffix), .picker = picker, .clearsDates = true, .report = report};
    return family;
}

// An income report: the user's right first, then the period.
ReportCommand Income(const QString& control, const char* right, const QString& refusal, const QString& file, QList<Value> values,
                     const QString& title)
{
    return {.control = control,
            .picker = {Picker::Report, QStringLiteral("Enter Report Date for Income Report")},
            .right = QLatin1String(right),
            .refusal = refusal,
            .report = {file, std::move(values), {title}}};
}

}  // namespace

QList<ReportCommand> IncomeAuditRows()
{
    const QList<Value> audit = {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress(), v::Text("ER AUDIT REPORT")};
    const QList<Value> monthly = {v::HospitalName(), v::HospitalAddress(), v::Text("MONTHLY ER REPORT"), v::DateFrom(), v::DateTo()};
    const QList<Value> withHospital = {v::DateFrom(), v::DateTo(), v::HospitalName(), v::HospitalAddress()};
    const QList<Value> stationIncome = {v::DateFrom(), v::DateTo(), v::StationCode(), v::IsShowAmount()};
    const QList<Value> newFormat = {v::DateFrom(), v::DateTo(), v::StationCode()};
    const PickerStep auditPicker{Picker::Report, QStringLiteral("Enter Report Date for Audit Report")};
    // The texts differ from command to command as the users know them; kept as they are.
    const QString detailedRefusal = QStringLiteral("Sorry you don't have access right to view Detailed Income Report.");
    const QString newDetailedRefusal = QStringLiteral("Sorry, you don't have access right to view Detailed Income Report.");
    const QString summaryRefusal = QStringLiteral("Sorry, you don't have access right to view Summary Income Report.");
    const QString detailedTitle = QStringLiteral("Income Report (Detailed)");
    const QString summaryTitle = QStringLiteral("Income Report (Summary)");

    QList<ReportCommand> rows = {
        {.control = "mnuAudit", .picker = auditPicker, .report = {"Audit_report.RPT", audit, {"Audit Report"}}},
        {.control = "mnuAudit", .sites = {"DUV"}, .picker = auditPicker, .report = {"CardioAuditReport.RPT", {v::DateFrom(), v::DateTo()}, {"Audit Report"}}},
        Income("mnuDetailed", "18", detailedRefusal, "Nurse_Station_Income_Detailed.RPT", stationIncome, detailedTitle),
        Income("mnuOldIncomeDetailed", "18", detailedRefusal, "Nurse_Station_Income_Detailed.RPT", stationIncome, detailedTitle),
        Income("mnuNewIncomeDetailed", "18", newDetailedRefusal, "ProcedureCountJOLV.rpt", newFormat, detailedTitle),
        Income("mnuSummaryI", "21", summaryRefusal, "Nurse_Station_Income_Summary.RPT", stationIncome, summaryTitle),
        Income("mnuOldIncomeSummary", "21", summaryRefusal, "Nurse_Station_Income_Summary.RPT", stationIncome, summaryTitle),
        Income("mnuNewIncomeSummary", "21", summaryRefusal, "IncomeReportJOLV.rpt", newFormat, summaryTitle),
    };
    rows << ByDayMonthYearPeriod(QStringLiteral("mnuBRLOAuditDetailed"), {"Audit_report.RPT", audit, {"Audit Report"}})
         << ByDayMonthYearPeriod(QStringLiteral("mnuBRLOAuditSummary"), {"Monthly_Report.RPT", monthly, {"Monthly Report"}})
         << ByDayMonthYearPeriod(QStringLiteral("mnuIncome"), {"Cssr ConsumptionReport.rpt", withHospital, {"CSSR Consumption Report"}});
    return rows;
}

}  // namespace menu_reports::rows
