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

}  // namespace registration::data
