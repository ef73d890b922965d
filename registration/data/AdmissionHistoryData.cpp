#include "registration/data/AdmissionHistoryData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace registration::data {

void UpdatePatientHistory(const QString& idNum, const QString& dietCode, const QString& admittingDiagnosis,
                          const QString& chiefComplaints)
{
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    conn.Call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"), {idNum, dietCode, admittingDiagnosis, chiefComplaints});
    transaction.Commit();
}

QList<modGlobals::SavedBox> PatientHistoryBoxes(const QString& idNum, const QString& admittingDiagnosis,
                                                const QString& chiefComplaints)
{
    // The visit's table names its column ChiefComplaints, the admission's ChiefComplaint.
    const bool visit = idNum.trimmed().endsWith(u'B', Qt::CaseInsensitive);
    const QString history = visit ? QStringLiteral("PATIENT_DATA..tbOutPatientHistory") : QStringLiteral("PATIENT_DATA..tbPatientHistory");
    return {{QStringLiteral("Admitting Diagnosis"), history, QStringLiteral("AdmDiagnosis"), admittingDiagnosis},
            {QStringLiteral("Chief Complaints"), history, visit ? QStringLiteral("ChiefComplaints") : QStringLiteral("ChiefComplaint"),
             chiefComplaints}};
}

}  // namespace registration::data
