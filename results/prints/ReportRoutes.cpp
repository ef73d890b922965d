#include "results/prints/ReportRoutes.h"

#include <QDir>

#include "session/reports/Reports.h"

namespace results {

ReportRoute NeurologyRoute(const QString& section, const QString& fileNumber, const QString& hospNum)
{
    ReportRoute route;
    route.caption = QStringLiteral("Neurology Results Viewing");
    route.values = {fileNumber};
    if (section == QLatin1String("A")) {
        route.templateName = QStringLiteral("EEGReport.Rpt");
        return route;
    }
    route.templateName = QStringLiteral("EMG-NCVReport.Rpt");
    route.subreports = {{QStringLiteral("NCVDataReport"), {fileNumber, hospNum}}, {QStringLiteral("EMGDataReport"), {fileNumber, hospNum}}};
    return route;
}

ReportRoute PulmonaryRoute(const QString& siteCode, bool enablePulmoResultPrint, const PulmonaryPrintValues& v)
{
    ReportRoute route;
    if (siteCode == QLatin1String("BRLO")) {
        route.templateName = QStringLiteral("PulmoResult_ABG_WithNValues.rpt");
        route.values = {QString(), v.hospitalAddress, QString(), v.patient, v.age, v.sex, v.hospNum, v.room, v.doctor, v.transNo.trimmed(),
                        v.employeeName};
        route.caption = QStringLiteral("Pulmo Result");
        return route;
    }
    // The hospital number is the chart's visit's, whatever the Patient List has picked since.
    const QVariantList values = {v.transNo, v.hospNum.trimmed(), v.hospitalAddress.trimmed()};
    if (!enablePulmoResultPrint) {
        route.templateName = QStringLiteral("Pulmo_PrintResult.RPT");
        route.values = values;
        route.caption = QStringLiteral("Pulmonary Result");
        route.disablesView = true;
        return route;
    }
    if (v.formType != QLatin1String("A"))
        return route;
    route.templateName = QStringLiteral("ABGResult.Rpt");
    route.values = values;
    route.caption = QStringLiteral("ABG RESULT");
    return route;
}

void OpenRoute(const ReportRoute& route)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(route.templateName), route.values);
    for (const auto& [name, values] : route.subreports)
        modGlobals::OpenCrystalSubreport(name, values);
    modGlobals::ShowReportViewer(false, route.caption, false, route.medicationSheet, 125);
}

}  // namespace results
