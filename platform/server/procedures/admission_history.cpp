// The admission data a nurse completes from the chart: the diet, the admitting diagnosis and the chief
// complaints of a visit or an admission.
#include <QStringList>

#include "platform/db/DbError.h"
#include "platform/db/KeptColumns.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/VisitRows.h"

namespace server {

namespace {

// Inserts the row of the visit into the table when an update found none. The columns updated are ones the
// hospital's tables are documented to hold; the row's HospNum is written only where the table keeps it (an
// admission's history may lack it on the hospital's server).
void UpdateOrInsert(db::Connection& conn, const QString& table, const db::ColumnValues& values, const QString& idNum,
                    const QString& hospNum)
{
    if (db::UpdateKept(conn, table, values, QStringLiteral("IDNum = ?"), {idNum}) > 0)
        return;
    db::InsertKept(conn, table, values + db::ColumnValues{{QStringLiteral("IDNum"), idNum}, {QStringLiteral("HospNum"), hospNum}});
}

// (IdNum, diet code, admitting diagnosis, chief complaints): the diet goes to the visit's tbPatient2 row,
// the two texts to its history row (tbPatientHistory for an admission, tbOutPatientHistory for a visit);
// a row the visit lacks is made. An empty diet code keeps the diet on record: the window sends one
// whenever the nurse kept the diet it showed. An unknown number is refused.
void UpdatePatientHistory(db::ProcContext& ctx)
{
    const QString idNum = TextArg(ctx, 0);
    const VisitRow visit = FindVisit(ctx.conn, idNum);
    if (!visit.found)
        throw db::DbError(QStringLiteral("No visit or admission has the number '%1'.").arg(idNum),
                          QStringLiteral("EXEC STATION..Nurse_UpdatePatientHistory"));
    const QString dietCode = TextArg(ctx, 1);
    const db::ColumnValues diet{{QStringLiteral("DietID"), dietCode}};
    if (!dietCode.isEmpty() &&
        db::UpdateKept(ctx.conn, QStringLiteral("PATIENT_DATA..tbPatient2"), diet, QStringLiteral("IDNum = ?"), {idNum}) == 0)
        AddFurtherDataRow(ctx.conn, idNum, visit.hospNum, diet);
    // The admissions' table names its column in the singular.
    const QString history =
        visit.admission ? QStringLiteral("PATIENT_DATA..tbPatientHistory") : QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
    const QString complaint = visit.admission ? QStringLiteral("ChiefComplaint") : QStringLiteral("ChiefComplaints");
    UpdateOrInsert(ctx.conn, history, {{QStringLiteral("AdmDiagnosis"), ctx.Arg(2)}, {complaint, ctx.Arg(3)}}, idNum,
                   visit.hospNum);
}

}  // namespace

void AddAdmissionHistoryProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
                 {QStringLiteral("@IdNum"), QStringLiteral("@DietID"), QStringLiteral("@AdmDiagnosis"),
                  QStringLiteral("@ChiefComplaints")},
                 UpdatePatientHistory);
}

}  // namespace server
