#pragma once
#include <QList>

#include "menu_reports/ReportCommand.h"

// The report commands, one family per file of this folder; ReportCommands() joins them.
namespace menu_reports::rows {

QList<ReportCommand> CensusRows();
QList<ReportCommand> ERCensusRows();
QList<ReportCommand> CensusMoreRows();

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

}  // namespace menu_reports::rows
