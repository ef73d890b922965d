#pragma once
#include <QList>

#include "menu_reports/ReportCommand.h"

// The report commands, one family per file of this folder; ReportCommands() joins them.
namespace menu_reports::rows {

QList<ReportCommand> IncomeAuditRows();
QList<ReportCommand> ChargeStockRows();
QList<ReportCommand> MainWindowRows();
QList<ReportCommand> InquiryPrintRows();
// The patient's ledger's sixteen values around the visit and hospital numbers, which the menu's ledger
// takes from the current patient and the Inquiry menu's from the Patient List row.
QList<Value> LedgerValues(Value visit, Value hospitalNumber);
QList<ReportCommand> CensusRows();
QList<ReportCommand> ERCensusRows();
QList<ReportCommand> CensusMoreRows();
QList<ReportCommand> AdmissionRows();
QList<ReportCommand> OutcomeRows();
QList<ReportCommand> DiagnosisStayRows();
QList<ReportCommand> ServiceRows();
QList<ReportCommand> RegistryRows();
QList<ReportCommand> LogbookListRows();
QList<ReportCommand> MoreReportsRows();

// The row shapes most families share.
// The FROM/TO picker with its caption; stops when both dates are empty.
inline ReportCommand PeriodRow(const QString& control, const QString& caption, const QString& file, QList<Value> values,
                               const QString& title)
{
    return {.control = control, .picker = {Picker::Report, caption}, .report = {file, std::move(values), {title}}};
}

// The one-date picker in the mode given; stops when ReportDateFrom is empty.
inline ReportCommand DayRow(const QString& control, int mode, const QString& file, QList<Value> values, const QString& title)
{
    return {.control = control,
            .picker = {Picker::ReportDate, {}, mode},
            .stop = StopWhen::DateFromEmpty,
            .report = {file, std::move(values), {title}}};
}

// No picker: the server's clock read first, for rows of today.
inline ReportCommand TodayRow(const QString& control, const QString& file, QList<Value> values, const QString& title)
{
    return {.control = control, .refreshesClock = true, .report = {file, std::move(values), {title}}};
}

// One report by day, month, year and period: four controls in that order. The dates are emptied first, as
// the month and year pickers leave them alone when cancelled; the day picker keeps whatever mode the last
// command left; the FROM/TO picker gets the caption given (empty: its design caption). An empty control
// leaves that item out.
inline QList<ReportCommand> PeriodFamily(const QStringList& controls, const QString& file, const QList<Value>& values, const QString& title,
                                         const QString& periodCaption = {})
{
    const PickerStep pickers[] = {{Picker::ReportDate}, {Picker::ReportMonth}, {Picker::ReportYear}, {Picker::Report, periodCaption}};
    QList<ReportCommand> family;
    for (qsizetype i = 0; i < controls.size() && i < 4; ++i)
        if (!controls[i].isEmpty())
            family.append({.control = controls[i], .picker = pickers[i], .clearsDates = true, .report = {file, values, {title}}});
    return family;
}

}  // namespace menu_reports::rows
