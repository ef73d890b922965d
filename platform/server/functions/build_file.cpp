// BUILD_FILE scalar functions of the embedded hospital server.
#include "platform/server/Functions.h"

namespace server {

namespace {

// (doctor code): the doctor's name as the order lists it, "LAST, FIRST MIDDLE"; NULL for an empty code or
// a code the catalogue does not hold.
QVariant DoctorsName(const db::CallContext& ctx)
{
    const QString code = ctx.Text(0).trimmed();
    if (code.isEmpty())
        return {};
    const db::Recordset rs = ctx.conn.Open(
        QStringLiteral("SELECT LTRIM(RTRIM(ISNULL(LastName, ''))) + ', ' + LTRIM(RTRIM(ISNULL(FirstName, ''))) + ' ' + "
                       "LTRIM(RTRIM(ISNULL(MiddleName, ''))) FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"),
        {code});
    return rs.Eof() ? QVariant() : QVariant(rs.Text(0).trimmed());
}

}  // namespace

void AddBuildFileFunctions(db::FunctionRegistry& registry)
{
    registry.Add(QStringLiteral("BUILD_FILE..fn_GetDoctorsName"), 1, DoctorsName);
}

}  // namespace server
