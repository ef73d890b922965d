#include "bedside/trauma/IncidentSave.h"

#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace bedside::trauma {

void SaveIncident(db::Connection& conn, const QString& idNum, const data::Incident& typed, const data::Incident& loaded)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    const modGlobals::LoadedRows shown = modGlobals::LoadedRows::Shown(
        QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), QStringLiteral("IDNum = ?"), {idNum},
        {{QStringLiteral("NOI"), loaded.NOI}, {QStringLiteral("DOI"), loaded.DOI}, {QStringLiteral("TOI"), loaded.TOI}, {QStringLiteral("POI"), loaded.POI}});
    if (!modGlobals::StillAsLoaded(conn, {{shown}}))
        throw SaveRefused(ChangedElsewhere(QStringLiteral("incident details")));
    if (data::UpdateIncident(conn, idNum, typed) == 0)
        throw SaveRefused(QStringLiteral("This patient has no clinical history record to keep the incident details in. Nothing was saved."));
    transaction.Commit();
}

QList<modGlobals::SavedBox> IncidentBoxes(const data::Incident& typed)
{
    const QString history = QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
    return {{QStringLiteral("Name of Incident"), history, QStringLiteral("NOI"), typed.NOI},
            {QStringLiteral("Date of Incident"), history, QStringLiteral("DOI"), typed.DOI},
            {QStringLiteral("Time of Incident"), history, QStringLiteral("TOI"), typed.TOI},
            {QStringLiteral("Place of Incident"), history, QStringLiteral("POI"), typed.POI}};
}

}  // namespace bedside::trauma
