#pragma once
#include <QList>
#include <QString>

#include "menu_reports/ReportCommand.h"

class QWidget;

namespace menu_reports {

// Every report command of the program: the rows of each family of reports.
const QList<ReportCommand>& ReportCommands();

// The row of the table the control runs at the site: the one naming the site, else the one naming none;
// nullptr when the control runs no report there.
const ReportCommand* ReportCommandFor(const QList<ReportCommand>& rows, const QString& control, const QString& siteCode);

// Runs the control's row at the session's site; the holder is the window the control sits on, with the
// values it gives.
void RunReportCommandFor(const QString& control, QWidget* holder = nullptr, const QVariantList& given = {});

// Wires every main-menu control of the table to its command.
void WireReportCommands();

}  // namespace menu_reports
