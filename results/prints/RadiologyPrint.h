#pragma once
#include <QString>

#include "results/ResultsData.h"

// The radiology result print: the result record of one request is read, its lines are stored by the
// radiology print procedure, and "RadioResult.Rpt" prints them, in a viewer or straight to the printer.
// The chart's "View" buttons and the verified-results window call it.
namespace results {

using data::RadiologyDepartment;

enum class PrintOutput { Viewer, Printer };
// The chart at site BRLO prints its own form (its own result and print procedures, ten report values);
// every other caller prints the standard form.
enum class PrintForm { Standard, Brlo };

// What the caller supplies, from its row and its patient.
struct RadiologyPrintValues {
    QString requestNum;
    QString examName;
    QString transDate;    // as shown
    QString radiologist;  // last name, ", ", first name, " ", middle name
    QString patientName;
    QString hospNum;
    QString doctor;  // the attending doctor
    QString civilStatus;
    QString age;
    QString sex;
    QString admissionNum;
    QString room;
    QString address;
    QString reportHospNum;  // the report's hospital number
    QString sectionText;
    QString caption;
    QString interpretation;  // the plain text of the department's interpretation box (the BRLO form prints it)
    // The verified-results print trims the result record's texts (the film number as the ninth value
    // among them); the chart passes them as read.
    bool trimResultFields = false;
};

// The standard form's section text and viewer caption of the department, as the chart passes them.
QString StandardSectionText(RadiologyDepartment department);
QString StandardCaption(RadiologyDepartment department);

// Prints the request's result; answers whether a report opened (false: the request has no result record,
// and nothing was written or shown). Database and report errors reach the caller, and a failed standard
// print leaves the scratch rows of the earlier print.
bool PrintRadiologyResult(RadiologyDepartment department, const RadiologyPrintValues& values, PrintOutput output,
                          PrintForm form = PrintForm::Standard);

}  // namespace results
