#include "bedside/trauma/IncidentSave.h"

#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"

namespace bedside::trauma {

void SaveIncident(db::Connection& conn, const QString& idNum, const data::Incident& typed, const data::Incident& loaded)
{
    db::Transaction transaction(conn);
    const std::optional<data::Incident> stored = data::StoredIncident(conn, idNum);
    if (!stored)
        throw SaveRefused(QStringLiteral("This patient has no clinical history record to keep the incident details in. Nothing was saved."));
    if (*stored != loaded)
        throw SaveRefused(ChangedElsewhere(QStringLiteral("incident details")));
    data::UpdateIncident(conn, idNum, typed);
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
