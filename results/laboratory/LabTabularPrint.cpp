#include "results/laboratory/LabTabularPrint.h"

namespace results {

namespace {
const QString kTabularTemplate = QStringLiteral("LabResultPrinting-Tabular.rpt");
}

QVariantList NinePatientValues(const TabularPatient& p)
{
    return {p.hospNum, p.name, p.sex, p.age, p.doctor, QString(), QString(), QString(), p.bloodType};
}

ReportRoute PlainTabularRoute(const TabularPatient& patient)
{
    ReportRoute route;
    route.templateName = kTabularTemplate;
    route.values = NinePatientValues(patient);
    route.caption = QStringLiteral("LABORATORY Result");
    return route;
}

ReportRoute HistoricalTabularRoute(const TabularPatient& patient, const QString& from, const QString& to, const QString& examCode,
                                   bool fromExamDialog)
{
    ReportRoute route;
    route.templateName = kTabularTemplate;
    route.values = NinePatientValues(patient);
    route.caption = QStringLiteral("LABORATORY Tabular Result");
    QVariantList values{patient.hospNum, from, to};
    if (fromExamDialog)
        values.append(examCode);
    route.subreports = {{QStringLiteral("Historical1.rpt"), values}, {QStringLiteral("Historical2.rpt"), values}};
    route.medicationSheet = fromExamDialog;
    return route;
}

}  // namespace results
