#pragma once
#include <QString>

#include "platform/db/Recordset.h"
#include "requests/forms/ChartFormPatient.h"
#include "requests/forms/LabRequestForm.h"

// Building a laboratory request form again from a listing of a stay's laboratory exams: the owner's
// lines at this workstation are replaced by one line per listed exam, in one transaction, so a failure
// leaves the previous form's lines and never half of the new one.
namespace requests {

// The listing's columns the rebuild reads.
struct ListingColumns {
    QString code;
    QString specimen;
    QString section;
    QString nurse;
    QString type;
    QString date;
    QString requestNum;
};
// STATION..sp_Nurse_Get_LaboratoryExamPosted, the posted exams of a visit.
ListingColumns PostedExamColumns();
// STATION..Get_LaboratoryRequests, the laboratory requests of a stay.
ListingColumns LaboratoryRequestColumns();

// How the lines carry the form's priority: the first row's type as stored, or "STAT"/"ROUTINE".
enum class PriorityMode { Stored, Text };

struct RebuiltForm {
    bool found = false;     // the listing had rows; nothing was written otherwise
    QString firstType;      // the first row's type: the form's priority
    QString lastSection;    // the last line's section
    // The printed texts of the first row's transplant and dialysis codes; empty for a code without one.
    QString transplantLabel;
    QString dialysisLabel;
};

// Writes the lines and sets the transplant and dialysis texts from the first row. The doctor of every
// line is the attending doctor of the stay the form is printed for.
RebuiltForm RebuildLabForm(db::Recordset rows, const ListingColumns& columns, const QString& owner,
                           const QString& accountNumber, const QString& attendingDoctor, PriorityMode priority);

// The form's header values of the chart's patient (hospital, patient, room, accommodation), with the
// transplant and dialysis texts of the rebuilt form.
LabFormValues ChartPatientFormValues(const ChartFormPatient& patient, const RebuiltForm& rebuiltLabels);

}  // namespace requests
