#include "session/checks/ExamChecks.h"

#include <QAbstractButton>

#include "components/personfinder/Values.h"
#include "platform/ui/OptionButtons.h"
#include "session/checks/CheckRules.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/checks/CheckValues.h"

namespace modGlobals {

using checks::FindCheck;
using checks::Read;

namespace {

double MaxQty(const char* check, const QString& examCode)
{
    db::Recordset rs = Read(FindCheck(check), {examCode.trimmed()});
    return rs.Eof() ? 1 : rs.Number(QStringLiteral("MaxQty"));
}

}  // namespace

double GetLabExamMaxQty(const QString& examCode)
{
    return MaxQty("GetLabExamMaxQty", examCode);
}

double GetXrayExamMaxQty(const QString& examCode)
{
    return MaxQty("GetXrayExamMaxQty", examCode);
}

double GetUltraExamMaxQty(const QString& examCode)
{
    return MaxQty("GetUltraExamMaxQty", examCode);
}

QString GetLabExamSpecimen(const QString& examCode, QString& specimenCode)
{
    db::Recordset rs = Read(FindCheck("GetLabExamSpecimen"), {examCode.trimmed()});
    session::CheckValues& values = session::Checks();
    values.MultipleSpecimens = rs.RecordCount() > 1;
    QString description;
    if (rs.RecordCount() == 0) {
        values.SpecimenCode = QStringLiteral("0");
        description = QStringLiteral("None");
    } else if (rs.RecordCount() == 1) {
        values.SpecimenCode = rs.Text(QStringLiteral("Code"));
        description = rs.Text(QStringLiteral("Description"));
    } else {
        values.SpecimenCode.clear();
    }
    specimenCode = values.SpecimenCode;
    return description;
}

StatPreset DecideStatPreset(const QString& stat, const QDateTime& serverNow, bool disableSunday5PMStat)
{
    if (stat == QLatin1String("Y"))
        return StatPreset::StatEnabled;
    if (stat == QLatin1String("N"))
        return StatPreset::RoutineEnabled;
    const bool sunday = serverNow.date().dayOfWeek() == Qt::Sunday;
    const bool after5 = serverNow > QDateTime(serverNow.date(), QTime(17, 0));
    return !disableSunday5PMStat && (sunday || after5) ? StatPreset::Stat : StatPreset::RoutineCleared;
}

void SetLabStatOption(const QString& examCode, QAbstractButton& routine, QAbstractButton& stat)
{
    db::Recordset rs = Read(FindCheck("SetLabStatOption"), {examCode});
    if (rs.Eof())
        return;
    switch (DecideStatPreset(rs.Text(QStringLiteral("Stat")), rs.Date(QStringLiteral("ServerNow")),
                             session::Switches().DisableSunday5PMStatLB())) {
    case StatPreset::StatEnabled:
        stat.setChecked(true);
        stat.setEnabled(true);
        break;
    case StatPreset::RoutineEnabled:
        routine.setChecked(true);
        routine.setEnabled(true);
        break;
    case StatPreset::Stat:
        stat.setChecked(true);
        break;
    case StatPreset::RoutineCleared:
        ui::Unchoose(routine);
        break;
    }
}

bool IsStatPresetAllowed(const QString& idNum)
{
    return !(session::App().site.SiteCode == QLatin1String("PEVLO") && !PersonFinder::IsVisitNumber(idNum));
}

}  // namespace modGlobals
