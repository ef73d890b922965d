#include "session/checks/ValueConversions.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/db/Dates.h"

namespace modGlobals::checks {

namespace {

[[noreturn]] void InvalidUseOfNull()
{
    throw std::runtime_error("Invalid use of Null");
}

[[noreturn]] void TypeMismatch()
{
    throw std::runtime_error("Type mismatch");
}

bool IsNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

QDateTime DateOf(const QVariant& value)
{
    return IsNull(value) ? QDateTime() : db::dates::FromVariant(value);
}

}  // namespace

double NumberOrFail(const QVariant& value)
{
    if (IsNull(value))
        InvalidUseOfNull();
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok)
        TypeMismatch();
    return number;
}

QString TextOrFail(const QVariant& value)
{
    if (IsNull(value))
        InvalidUseOfNull();
    return value.toString();
}

bool BooleanOrFail(const QVariant& value)
{
    if (IsNull(value))
        InvalidUseOfNull();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() != QMetaType::QString)
        return NumberOrFail(value) != 0;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return NumberOrFail(text) != 0;
}

double LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const auto digits = [&] {
        const int from = i;
        while (i < text.size() && text[i].isDigit())
            ++i;
        return i - from;
    };
    int mantissa = digits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0;
    int end = i;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (digits() > 0)
            end = i;
    }
    return text.mid(start, end - start).toDouble();
}

QString SignedNumberText(double value)
{
    QString digits = QString::number(std::abs(value), 'g', 15);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString PlainNumberText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // A whole number below 15 digits reads the same either way; the fees and amounts of long lists are
    // nearly all such, and this spares them the round trip below.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    // Rounded to 15 significant digits first, then written without an exponent.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    const int exponent = int(std::floor(std::log10(std::abs(rounded))));
    QString text = QString::number(rounded, 'f', std::clamp(14 - exponent, 0, 330));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString RegionalDateTime(const QVariant& value)
{
    const QDateTime moment = DateOf(value);
    if (!moment.isValid())
        return {};
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));  // the time zone, which the regional long time does not show
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' ' + locale.toString(moment.time(), timeFormat.trimmed());
}

QString UsDateTime(const QVariant& value)
{
    const QDateTime moment = DateOf(value);
    if (!moment.isValid())
        return {};
    return QLocale::c().toString(moment, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

}  // namespace modGlobals::checks
