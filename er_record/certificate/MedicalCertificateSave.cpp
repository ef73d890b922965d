#include "er_record/certificate/MedicalCertificateSave.h"

#include "er_record/certificate/CertificateData.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/database/VisitGuard.h"

namespace er_record {

const QString kNoCertificateRecord = QStringLiteral("No records found.");
const QString kCertificateChangedElsewhere = QStringLiteral(
    "This patient's ER record was changed at another workstation since you opened the certificate. Nothing was saved "
    "or printed; what you typed is still in the window.\n\nClose the window and open the certificate again to see the "
    "other workstation's changes.");

CertificateOutcome SaveMedicalCertificate(db::Connection& conn, const MedicalCertificateValues& v)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(v.idNum));
    const modGlobals::LoadedRows history =
        modGlobals::LoadedRows::Shown(QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), QStringLiteral("IDNum = ?"), {v.idNum},
                                      {{QStringLiteral("Findings"), v.loaded.findings}, {QStringLiteral("Medications"), v.loaded.medications}});
    const modGlobals::LoadedRows master = modGlobals::LoadedRows::Shown(
        QStringLiteral("PATIENT_DATA..tbERMaster"), QStringLiteral("IDNum = ?"), {v.idNum}, {{QStringLiteral("DischargeRemarks"), v.loaded.remarks}});
    // A certificate of a visit that has no record would print texts that are stored nowhere.
    if (modGlobals::StoredRows(conn, history).isEmpty() || modGlobals::StoredRows(conn, master).isEmpty())
        return CertificateOutcome::NoRecord;
    if (!modGlobals::StillAsLoaded(conn, {{history, master}}))
        return CertificateOutcome::ChangedElsewhere;
    data::SaveCertificateFindings(conn, v.idNum, v.typed.findings);
    data::SaveCertificateMedications(conn, v.idNum, v.typed.medications);
    data::SaveCertificateRemarks(conn, v.idNum, v.typed.remarks);
    modGlobals::WriteStationLogRow(conn, v.idNum,
                                   QStringLiteral("Print Medical Certificate:") + v.typed.findings + u';' + v.typed.medications + u';' +
                                       v.typed.remarks,
                                   v.user, QStringLiteral("ER"));
    transaction.Commit();
    return CertificateOutcome::Saved;
}

QList<modGlobals::SavedBox> CertificateBoxes(const CertificateTexts& typed)
{
    const QString history = QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
    return {{QStringLiteral("Diagnosis/Findings"), history, QStringLiteral("Findings"), typed.findings},
            {QStringLiteral("Medications"), history, QStringLiteral("Medications"), typed.medications},
            {QStringLiteral("Remarks"), QStringLiteral("PATIENT_DATA..tbERMaster"), QStringLiteral("DischargeRemarks"), typed.remarks}};
}

}  // namespace er_record
