#pragma once
#include <QString>
#include <optional>

#include "session/core/Refusal.h"

#include "session/shared/database/SavedBoxes.h"

// The save of the admission data check window.
namespace registration::data {

// The admitting diagnosis and the chief complaints as the window loaded them.
struct LoadedHistory {
    QString admittingDiagnosis;
    QString chiefComplaints;
};

// The admitting diagnosis or chief complaints were changed at another workstation since the window loaded
// them: nothing was written.
class HistoryChangedElsewhere : public session::Refusal {
public:
    HistoryChangedElsewhere();
};

// Keeps the diet, the admitting diagnosis and the chief complaints of the visit or admission, in one
// transaction on the session connection: all of them, or (after a DbError, thrown to the caller) none.
// An empty diet code keeps the diet on record. A revoked registration is refused (VisitRefused), and, with
// the texts the window loaded, texts another workstation changed since (HistoryChangedElsewhere).
void UpdatePatientHistory(const QString& idNum, const QString& dietCode, const QString& admittingDiagnosis,
                          const QString& chiefComplaints, const std::optional<LoadedHistory>& loaded = std::nullopt);

// The window's two typed boxes with the columns of the stay's history they are kept in.
QList<modGlobals::SavedBox> PatientHistoryBoxes(const QString& idNum, const QString& admittingDiagnosis,
                                                const QString& chiefComplaints);

}  // namespace registration::data
