// Reading the arguments of the embedded server's procedures as the hospital's server reads them.
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/server/Procedures.h"

namespace server {

QVariant DateArg(const db::CallContext& ctx, int index)
{
    const QVariant value = ctx.Arg(index);
    // A date sent as a date is not written out as text only to be read back.
    const bool none = value.isNull() ? true
                      : value.typeId() == QMetaType::QDateTime ? !value.toDateTime().isValid()
                      : value.typeId() == QMetaType::QDate     ? !value.toDate().isValid()
                                                               : value.toString().trimmed().isEmpty();
    if (none)
        return QVariant();
    const QDateTime when = db::dates::FromVariant(value);
    if (!when.isValid())
        throw db::DbError(QStringLiteral("Conversion failed when converting date and/or time from character string."));
    return when;
}

}  // namespace server
