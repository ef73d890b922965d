#pragma once
#include <QString>

#include "session/shared/database/SavedBoxes.h"

// The save of the admission data check window.
namespace registration::data {

// Keeps the diet, the admitting diagnosis and the chief complaints of the visit or admission, in one
// transaction on the session connection: all of them, or (after a DbError, thrown to the caller) none.
// An empty diet code keeps the diet on record.
void UpdatePatientHistory(const QString& idNum, const QString& dietCode, const QString& admittingDiagnosis,
                          const QString& chiefComplaints);

// The window's two typed boxes with the columns of the stay's history they are kept in.
QList<modGlobals::SavedBox> PatientHistoryBoxes(const QString& idNum, const QString& admittingDiagnosis,
                                                const QString& chiefComplaints);

}  // namespace registration::data
