#include "patients/lookups/RegisteredPatientsData.h"

#include "platform/db/Connection.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/ProgramState.h"

namespace patients {

db::Recordset RegisteredERPatients(bool previous, const QString& lastName, const QString& hospNum, const QString& idNum)
{
    return session::Db()
        .Call(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList"),
              {QStringLiteral("O"), previous ? QStringLiteral("1") : QStringLiteral("0"), modGlobals::ApostrophesAsBackquotes(lastName),
               hospNum, idNum})
        .rows;
}

db::Recordset PastConsultations(const QString& hospNum)
{
    return session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Get_ERPastConsultation"), {hospNum}).rows;
}

}  // namespace patients
