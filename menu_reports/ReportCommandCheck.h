#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "menu_reports/ReportCommand.h"

namespace db {
class ProcedureRegistry;
}

namespace menu_reports {

// What a table of report commands names that does not exist or does not fit, one line each: a control that
// is not among the controls given, a template missing from the folder (letter case aside) or unreadable, a
// template or subreport with fewer parameter fields than the row hands values, a field of another kind than
// its value (a bare number needs a number field, IsShowAmount a boolean one), a staging procedure the
// server does not have.
QStringList ReportCommandProblems(const QList<ReportCommand>& rows, const QStringList& controls, const QString& reportsFolder,
                                  const db::ProcedureRegistry& procedures);

}  // namespace menu_reports
