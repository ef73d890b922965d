#include "results/alerts/ViewerPatient.h"

#include "components/visits/ResultBrowser.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"

namespace results {

void GiveRowPatient(ResultBrowser::Labresultviewer& viewer, const QString& hospNum, const QString& patientName)
{
    viewer.HospitalNumber = hospNum;
    viewer.PatientName = patientName;
    for (QString* other : {&viewer.RoomNumber, &viewer.Age, &viewer.Sex, &viewer.Status})
        other->clear();
}

ResultBrowser::Labresultviewer& LabViewer()
{
    const std::shared_ptr<ResultBrowser::Labresultviewer>& viewer = session::App().components.LabResultViewer;
    if (!viewer)
        throw db::DbError(QStringLiteral("The laboratory result viewer is not available."));
    return *viewer;
}

}  // namespace results
