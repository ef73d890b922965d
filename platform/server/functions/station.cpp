// STATION scalar functions of the embedded hospital server.
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/server/Functions.h"

namespace server {

namespace {

// (date, hospital number): "N" (an old patient) when the person came before that date's day, for an ER or
// out-patient visit that was not revoked or for an admission; "Y" (a new patient) otherwise. A visit earlier
// on the same day does not count, so a first visit stays new all day long.
QVariant IsNewPatient(const db::CallContext& ctx)
{
    if (ctx.Arg(0).isNull())
        return QStringLiteral("Y");  // no visit comes before no date
    const QDateTime date = db::dates::FromVariant(ctx.Arg(0));
    if (!date.isValid())
        throw db::DbError(QStringLiteral("Conversion failed when converting date and/or time from character string."));
    const QDateTime dayStart = date.date().startOfDay();
    const QString hospNum = ctx.Text(1);
    db::Recordset earlier = ctx.conn.Open(
        QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient "
                       "WHERE HospNum = ? AND AdmDate < ? AND ISNULL(RecordStatus, '') <> 'R' "
                       "UNION ALL SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE HospNum = ? AND AdmDate < ?"),
        {hospNum, dayStart, hospNum, dayStart});
    return earlier.IsEmpty() ? QStringLiteral("Y") : QStringLiteral("N");
}

}  // namespace

void AddStationFunctions(db::FunctionRegistry& registry)
{
    registry.Add(QStringLiteral("STATION..fn_isNewPatient"), 2, IsNewPatient);
}

}  // namespace server
