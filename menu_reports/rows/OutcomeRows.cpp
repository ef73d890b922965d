// How ER visits ended: dead on arrival, expired, absconded, ER deaths and stays past a day, transfers and
// medico-legal cases.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

namespace {

// A month's census: the day picked in month form and the user's code; the template takes the month from it.
ReportCommand MonthCensus(const QString& control, const QString& file, const QString& title)
{
    return DayRow(control, 1, file, {v::DateFromMdy(), v::EmployeeCode()}, title);
}

}  // namespace

QList<ReportCommand> OutcomeRows()
{
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    QList<ReportCommand> rows = {
        MonthCensus("mnuDOA", "DeadonArrival.RPT", "Dean on Arrival Census Report"),
        MonthCensus("mnuERDeath", "ERDeath_24hrConfinedPatient.RPT", "ER Death and 24hrs Stay"),
        MonthCensus("mnuTransferred", "Transferred.RPT", "Transferred Patients Census Report"),
        MonthCensus("mnuMedicolegal", "MedicoLegalCensus.RPT", "Medico-Legal Cases"),
    };
    QList<ReportCommand> doa = PeriodFamily({"mnuDOADay", "mnuDOAMonth", "mnuDOAYear", "mnuDOAPeriod"}, "DOA_Repor.rpt", period,
                                           "Dead-on-Arrival Report");
    doa[0].report.viewer.title = QStringLiteral("Dead-on-Arrial Report");  // the By Day viewer's own spelling
    rows << doa;
    rows << PeriodFamily({"mnuExpiredDay", "mnuExpiredMonth", "mnuExpiredYear", "mnuExpiredPeriod"}, "Expired Patient.RPT", period,
                         "Report On Expired Patient");
    rows << PeriodFamily({"mnuSubAbsconded(0)", "mnuSubAbsconded(1)", "mnuSubAbsconded(2)", "mnuSubAbsconded(3)"}, "ER Absconded.rpt",
                         period, "Absconded Report");
    return rows;
}

}  // namespace menu_reports::rows
