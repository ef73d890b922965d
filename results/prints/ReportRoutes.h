#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

// Which report a department's "View" opens and with which values: the neurology reports by section and the
// pulmonary reports by site, switch and form type, as plain decisions the sub-tabs carry out.
namespace results {

struct ReportRoute {
    QString templateName;  // in the Reports folder; empty: nothing opens
    QVariantList values;
    QList<QPair<QString, QVariantList>> subreports;
    QString caption;
    bool disablesView = false;  // the button waits for the next row click
    bool medicationSheet = false;  // shown in the modal report window instead of a viewer
    bool Opens() const { return !templateName.isEmpty(); }
};

// Section "A" is the EEG report; any other section, blank included, the EMG-NCV report with its two
// subreports. The file number and section come trimmed; the hospital number is the chart's.
ReportRoute NeurologyRoute(const QString& section, const QString& fileNumber, const QString& hospNum);

// What the pulmonary print takes from the chart's row and header.
struct PulmonaryPrintValues {
    QString transNo;   // list column 1, as shown
    QString formType;  // list column 9
    QString patient, age, sex, hospNum, room, doctor;  // the chart's header: name, age, sex, number, room, attending doctor
    QString hospitalAddress;
    QString employeeName;
};
ReportRoute PulmonaryRoute(const QString& siteCode, bool enablePulmoResultPrint, const PulmonaryPrintValues& values);

// Opens the route's report with its values and subreports and shows it in a new viewer (no group tree,
// zoom 125). Errors reach the caller.
void OpenRoute(const ReportRoute& route);

}  // namespace results
