// Reading the arguments of the embedded server's procedures as the hospital's server reads them: a value
// the server would refuse to convert is refused with the server's own error, never stored as something else.
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// The hospital server's datetime holds these days and no others.
const QDate kFirstServerDay(1753, 1, 1);
const QDate kLastServerDay(9999, 12, 31);

}  // namespace

QVariant DateArg(const db::CallContext& ctx, int index)
{
    const QVariant value = ctx.Arg(index);
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return QVariant();
    const QDateTime when = db::dates::FromVariant(value);
    if (!when.isValid())
        throw db::DbError(QStringLiteral("Conversion failed when converting date and/or time from character string."));
    if (when.date() < kFirstServerDay || when.date() > kLastServerDay)
        throw db::DbError(QStringLiteral("The conversion of a varchar data type to a datetime data type resulted in an "
                                         "out-of-range value."));
    return when;
}

int IntArg(const db::CallContext& ctx, int index)
{
    const QVariant value = ctx.Arg(index);
    if (value.isNull() || !value.isValid())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double:
    case QMetaType::Float: {
        // A number converts by dropping its fraction, as the server converts a float to an int.
        const double number = value.toDouble();
        if (!std::isfinite(number) || number <= double(std::numeric_limits<int>::min()) - 1 ||
            number >= double(std::numeric_limits<int>::max()) + 1)
            throw db::DbError(QStringLiteral("Arithmetic overflow error converting float to data type int."));
        return int(std::trunc(number));
    }
    default:
        break;
    }
    // Text converts only when it is an optional sign and digits, blanks around them allowed; an empty
    // text is 0.
    const QString text = value.toString();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(trimmed).hasMatch())
        throw db::DbError(QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(text));
    bool ok = false;
    const qlonglong number = trimmed.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw db::DbError(QStringLiteral("The conversion of the varchar value '%1' overflowed an int column.").arg(text));
    return int(number);
}

}  // namespace server
