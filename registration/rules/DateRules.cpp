#include "registration/rules/DateRules.h"

#include <QStringList>

namespace registration {

bool IsDateSixMonthsAhead(const QDate& fromDate, const QDate& checkDate)
{
    QDate limit = fromDate.addMonths(6);  // Qt keeps the day, or takes the month's last day
    if (limit.day() != fromDate.day())
        limit = limit.addDays(1);
    return checkDate >= limit;
}

QChar WorkstationDateSeparator(const QLocale& locale)
{
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (!c.isLetter())
            return c;
    }
    return u'/';
}

std::optional<QDate> MaskedDate(const QString& text, QChar separator)
{
    const QStringList parts = text.trimmed().split(separator);
    if (parts.size() < 3)
        return std::nullopt;
    bool okMonth = false, okDay = false, okYear = false;
    const int month = parts[0].trimmed().toInt(&okMonth);
    const int day = parts[1].trimmed().toInt(&okDay);
    const QString yearText = parts[2].trimmed();
    const int year = yearText.toInt(&okYear);
    if (!okMonth || !okDay || !okYear || yearText.size() != 4)
        return std::nullopt;
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

bool MaskedBoxEmpty(const QString& text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return false;
    }
    return true;
}

bool IsPlausibleBirthDate(const QDate& birthDate, const QDate& today)
{
    return birthDate.isValid() && birthDate <= today && birthDate.year() > 1800;
}

QString MaskedDateText(const QDate& date, const QString& empty)
{
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : empty;
}

QDate GridDate(const QString& text)
{
    const auto digits = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    if (text.size() == 10 && text[2] == u'/' && text[5] == u'/') {
        const int month = digits(0, 2), day = digits(3, 2), year = digits(6, 4);
        if (month >= 0 && day >= 0 && year >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
}

}  // namespace registration
