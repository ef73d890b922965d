#include "session/shared/TextHelpers.h"

#include <cmath>

#include "platform/db/DecimalText.h"
#include "platform/db/Recordset.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {

namespace {

QString TwoDigits(double number)
{
    return QStringLiteral("%1").arg(int(number), 2, 10, QLatin1Char('0'));
}

}  // namespace

double LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    int end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    bool point = false;
    while (end < trimmed.size() && (trimmed[end].isDigit() || (trimmed[end] == u'.' && !point))) {
        point = point || trimmed[end] == u'.';
        ++end;
    }
    bool ok = false;
    const double number = trimmed.left(end).toDouble(&ok);
    return ok ? number : 0;
}

QString NullToSpace(QVariant& value)
{
    const QString text = value.isNull() || !value.isValid() ? QStringLiteral(" ") : db::Recordset::ToText(value);
    value = text;
    return text;
}

QString PadRightToWidth(const QString& text, int width, int mode)
{
    if (mode != 1)
        return {};
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= width)
        return text;
    return trimmed + QString(width - trimmed.size(), u' ');
}

QString TextValue(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

int TrimmedLength(const QString& text)
{
    return int(text.trimmed().size());
}

bool IsBlankVariant(const QVariant& value)
{
    return db::Recordset::ToText(value).trimmed().isEmpty();
}

std::optional<double> PlainNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!db::IsDecimalText(trimmed, false))
        return std::nullopt;
    bool ok = false;
    const double number = db::DecimalTextValue(trimmed, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool IsValidQuantityText(const QString& text)
{
    // With decimals allowed the key filter lets "/" and a second point through: "2/3" is still no quantity.
    if (session::Switches().ERAllowDecimalQty())
        return PlainNumber(text).has_value();
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void SplitNameParts(const QString& text, QString& lastName, QString& firstName, QString& middleName)
{
    const qsizetype first = text.indexOf(u',');
    if (first < 0) {
        lastName = text.trimmed();
        firstName.clear();
        middleName.clear();
        return;
    }
    lastName = text.left(first).trimmed();
    const QString rest = text.mid(first + 1);
    const qsizetype second = rest.indexOf(u',');
    if (second < 0) {
        firstName = rest.trimmed();
        middleName.clear();
        return;
    }
    firstName = rest.left(second).trimmed();
    middleName = rest.mid(second + 1).trimmed();
}

QString BuildDottedCode(const QString& year, const QString& month, const QString& day)
{
    // Month and day are written from their numbers, so "05" typed with its zero still gives ".05".
    QString code = year.trimmed();
    const double monthNumber = LeadingNumber(month);
    if (monthNumber < 1 || monthNumber > 12)
        return code;
    code += u'.' + TwoDigits(monthNumber);
    const double dayNumber = LeadingNumber(day);
    if (dayNumber >= 1 && dayNumber <= 31)
        code += u'.' + TwoDigits(dayNumber);
    return code;
}

QString ListDateShown(const QString& stored)
{
    if (stored.size() < 16 || stored[4] != u'-' || stored[7] != u'-' || stored[10] != u' ' || stored[13] != u':')
        return stored;
    const int hour = QStringView(stored).mid(11, 2).toInt();
    const int shownHour = hour % 12 == 0 ? 12 : hour % 12;
    QString shown(19, Qt::Uninitialized);
    QChar* out = shown.data();
    const QChar* in = stored.constData();
    const auto copy = [&out, in](int from, int count) {
        for (int i = 0; i < count; ++i)
            *out++ = in[from + i];
    };
    copy(5, 2);
    *out++ = u'/';
    copy(8, 2);
    *out++ = u'/';
    copy(0, 4);
    *out++ = u' ';
    *out++ = QChar(u'0' + shownHour / 10);
    *out++ = QChar(u'0' + shownHour % 10);
    *out++ = u':';
    copy(14, 2);
    *out++ = u' ';
    *out++ = hour < 12 ? u'A' : u'P';
    *out++ = u'M';
    return shown;
}

}  // namespace modGlobals
