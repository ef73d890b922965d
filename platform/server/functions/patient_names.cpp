// The person's name and address as the billing reports print them, in the embedded hospital server.
#include "platform/server/Functions.h"

namespace server {

namespace {

QVariant PersonText(const db::CallContext& ctx, const QString& expression)
{
    db::Recordset person = ctx.conn.Open(
        QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {ctx.Text(0).trimmed()});
    return person.Eof() ? QVariant() : person.Value(0);
}

// (hospital number): "LAST, FIRST MIDDLE"; NULL when the person is not on file.
QVariant GetPatientName(const db::CallContext& ctx)
{
    return PersonText(ctx, QStringLiteral("RTRIM(ISNULL(LastName, '') + ', ' + ISNULL(FirstName, '') + ' ' + "
                                          "ISNULL(MiddleName, ''))"));
}

// (hospital number): house and street, barangay, town and province, the empty parts left out; NULL when
// the person is not on file.
QVariant GetCompleteAddress(const db::CallContext& ctx)
{
    const QVariant parts = PersonText(ctx, QStringLiteral("ISNULL(HouseStreet, '') + '|' + ISNULL(Barangay, '') + '|' + "
                                                          "ISNULL(Town, '') + '|' + ISNULL(Province, '')"));
    if (parts.isNull())
        return parts;
    QStringList kept;
    for (const QString& part : parts.toString().split(u'|'))
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(QStringLiteral(", "));
}

}  // namespace

void AddPatientNameFunctions(db::FunctionRegistry& registry)
{
    registry.Add(QStringLiteral("PATIENT_DATA..fn_GetPatientName"), 1, GetPatientName);
    registry.Add(QStringLiteral("PATIENT_DATA..fn_GetCompleteAddress"), 1, GetCompleteAddress);
}

}  // namespace server
