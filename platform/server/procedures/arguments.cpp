// Reading the arguments of the embedded server's procedures as the hospital's server reads them: a value
// the server would refuse to convert is refused with the server's own error, never stored as something else.
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/db/Dates.h"
#include "platform/db/DecimalText.h"
#include "platform/db/DbError.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"

namespace server {

namespace {

// The hospital server's datetime holds these days and no others.
const QDate kFirstServerDay(1753, 1, 1);
const QDate kLastServerDay(9999, 12, 31);

// The text of a text argument, trimmed, when it has the form the server converts; none for an empty text
// (0 to the server); any other text is refused with the server's error.
std::optional<QString> ConvertibleText(const QString& text, const QRegularExpression& form, const QString& refusal)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!form.match(trimmed).hasMatch())
        throw db::DbError(refusal);
    return trimmed;
}

}  // namespace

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
    // The lines of one save carry the same moment as the same text: read once, not once a line.
    thread_local QString lastText;
    thread_local QDateTime lastWhen;
    const bool text = value.typeId() == QMetaType::QString;
    const bool same = text && !lastText.isNull() && *static_cast<const QString*>(value.constData()) == lastText;
    const QDateTime when = same ? lastWhen : db::dates::FromVariant(value);
    if (text && !same) {
        lastText = *static_cast<const QString*>(value.constData());
        lastWhen = when;
    }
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
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const std::optional<QString> trimmed =
        ConvertibleText(text, whole, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(text));
    if (!trimmed)
        return 0;
    bool ok = false;
    const qlonglong number = trimmed->toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw db::DbError(QStringLiteral("The conversion of the varchar value '%1' overflowed an int column.").arg(text));
    return int(number);
}

double NumberArg(const db::CallContext& ctx, int index)
{
    const QVariant value = ctx.Arg(index);
    if (value.isNull() || !value.isValid())
        return 0;
    double number = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        number = value.toDouble();
        // The server's numbers have no NaN or infinity: such a float is refused, not stored as NULL or inf.
        if (!std::isfinite(number))
            throw db::DbError(QStringLiteral("Arithmetic overflow error converting float to data type numeric."));
        return number;
    default:
        break;
    }
    // Text converts only when it is one decimal number (sign, digits, one point, an exponent), blanks
    // around it allowed; an empty text is 0. "1,250.50", "2/3", "nan" and "inf" are no numbers to the server.
    const QString text = value.toString();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    if (!db::IsDecimalText(trimmed, true))
        throw db::DbError(QStringLiteral("Error converting data type varchar to numeric."));
    bool ok = false;
    number = db::DecimalTextValue(trimmed, &ok);
    if (!ok || !std::isfinite(number))
        throw db::DbError(QStringLiteral("Arithmetic overflow error converting varchar to data type numeric."), text);
    return number;
}

}  // namespace server
