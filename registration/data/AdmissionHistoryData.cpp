#include "registration/data/AdmissionHistoryData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace registration::data {

namespace {

bool IsVisit(const QString& idNum)
{
    return idNum.trimmed().endsWith(u'B', Qt::CaseInsensitive);
}

// The stay's history table and its chief complaints' column: the visit's table names it in the plural, the
// admission's in the singular.
QString HistoryTable(const QString& idNum)
{
    return IsVisit(idNum) ? QStringLiteral("PATIENT_DATA..tbOutPatientHistory") : QStringLiteral("PATIENT_DATA..tbPatientHistory");
}
QString ComplaintsColumn(const QString& idNum)
{
    return IsVisit(idNum) ? QStringLiteral("ChiefComplaints") : QStringLiteral("ChiefComplaint");
}

}  // namespace

HistoryChangedElsewhere::HistoryChangedElsewhere()
    : Refusal(QStringLiteral("This patient's admitting diagnosis or chief complaints were changed at another workstation since you "
                             "opened this window. Nothing was saved; what you typed is still in the window.\n\nClose the window and "
                             "open it again to see the other workstation's change."))
{
}

void UpdatePatientHistory(const QString& idNum, const QString& dietCode, const QString& admittingDiagnosis,
                          const QString& chiefComplaints, const std::optional<LoadedHistory>& loaded)
{
    db::Connection& conn = session::Db();
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    // The diet is a new choice when one is given, never the loaded one written back: only the texts compare.
    if (loaded &&
        !modGlobals::StillAsLoaded(conn, {{modGlobals::LoadedRows::Shown(HistoryTable(idNum), QStringLiteral("IDNum = ?"), {idNum.trimmed()},
                                                                         {{QStringLiteral("AdmDiagnosis"), loaded->admittingDiagnosis},
                                                                          {ComplaintsColumn(idNum), loaded->chiefComplaints}})}}))
        throw HistoryChangedElsewhere();
    conn.Call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"), {idNum, dietCode, admittingDiagnosis, chiefComplaints});
    transaction.Commit();
}

QList<modGlobals::SavedBox> PatientHistoryBoxes(const QString& idNum, const QString& admittingDiagnosis,
                                                const QString& chiefComplaints)
{
    return {{QStringLiteral("Admitting Diagnosis"), HistoryTable(idNum), QStringLiteral("AdmDiagnosis"), admittingDiagnosis},
            {QStringLiteral("Chief Complaints"), HistoryTable(idNum), ComplaintsColumn(idNum), chiefComplaints}};
}

}  // namespace registration::data
