#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// How the stored codes of an open registration choose the registration window's options when it is
// loaded for editing. An index of -1 means the code chooses no option, so the options stay as they were.
namespace registration {

// The ER classification option for tbERMaster.PatientClassification: "W" walk-in/cash (0), "P" private
// (1), anything else, empty included, company/insurance/employee accounts/HMO (2).
int ClassificationOption(const QString& code);
// How admitted: "A" to "D" choose options 0 to 3.
int HowAdmittedOption(const QString& code);
// Brought by: "1" to "6" choose options 0 to 5.
int BroughtByOption(const QString& code);
// A yes/no pair kept as 1 and 2 (medico-legal, condition on arrival): 1 chooses 0, 2 chooses 1.
int StoredPairOption(const QString& value);

// The systolic and diastolic parts of a stored blood pressure ("120/80"), at most two; none for an
// empty text or "NA" (any case, with or without slashes).
QStringList BloodPressureParts(const QString& text);

// Whether an age text ("61", "61 years") begins with a number above 59; a text without one is no senior.
bool SeniorByAgeText(const QString& ageText);

}  // namespace registration
