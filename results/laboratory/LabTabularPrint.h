#pragma once
#include <QString>

#include "results/prints/ReportRoutes.h"

// The tabular laboratory result's print: its nine patient values, and the report each path opens.
namespace results {

struct TabularPatient {
    QString hospNum, name, sex, age, doctor, bloodType;
};

// Hospital number, name, sex, age, attending doctor, three blanks, blood type.
QVariantList NinePatientValues(const TabularPatient& patient);

// "Print Tabular Format" with HistoricalUseLabFormat off: the tabular report alone.
ReportRoute PlainTabularRoute(const TabularPatient& patient);
// The report with its two historical subreports for the period: from the chart (hospital number, first
// and last day) or from the exam dialog (the exam code added, empty for all exams, shown in the modal
// report window).
ReportRoute HistoricalTabularRoute(const TabularPatient& patient, const QString& from, const QString& to, const QString& examCode,
                                   bool fromExamDialog);

}  // namespace results
