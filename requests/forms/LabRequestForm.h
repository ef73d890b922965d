#pragma once
#include <QString>
#include <QVariantList>

// The laboratory request form: its lines are written to the laboratory's work area under an owner (and
// this workstation), then "LabRequestForm.RPT" or "LabRequestForm_Reprint.RPT" prints them with the
// patient header as values in a fixed order. The chart's request save, the reprints and the BRLO print
// all build it through here.
namespace requests {

// "STAT" for a stored type "Y" (blanks aside), "ROUTINE" for any other.
QString LabPriority(const QString& type);

// The values of the form, by position.
struct LabFormValues {
    QString hospNum;
    QString idNum;
    QString patientName;
    QString age;
    QString sex;
    QString room;
    QString accommodation;
    QString referenceNum;
    QString priority;       // "STAT" or "ROUTINE"
    QString transplantLabel;  // the printed texts of the stay's transplant and dialysis status
    QString dialysisLabel;
    QString doctorName;
    QString patientKind;    // "In-Patient" or "Out-Patient"
    QString user;
    QString section;
    QString reprintMark;    // "D" on a reprint of the main menu's window
    // With the LOA check on, the chart's own print adds the visit's numbers before the user.
    bool withLoa = false;
    QString hmoApprovalNum;
    QString loaNum;
};
// The nineteen values of "LabRequestForm.RPT" (twenty-one with the LOA numbers).
QVariantList LabRequestFormValues(const LabFormValues& form);
// The eighteen values of "LabRequestForm_Reprint.RPT".
QVariantList LabRequestFormReprintValues(const LabFormValues& form);

// Opens the template with the values and prints it at once or shows it (modal report window for the
// main menu's reprint). A failure shows the standard error box and answers false.
enum class LabFormOutput { DirectPrint, Viewer, ModalViewer };
bool PrintLabForm(const QString& templateName, const QVariantList& values, const QString& caption, LabFormOutput output);

}  // namespace requests
