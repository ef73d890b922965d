#include "platform/db/Dates.h"

#include <QRegularExpression>

namespace db::dates {

QString ToStore(const QDateTime& value)
{
    return value.isValid() ? value.toString(QLatin1String(kStoreFormat)) : QString();
}

QDateTime Parse(const QString& input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return {};
    static const char* const forms[] = {
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
        "yyyy-MM-dd HH:mm", "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd", "yyyyMMdd",
        "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy",
        "M-d-yyyy", "M.d.yyyy",
    };
    for (const char* form : forms) {
        QDateTime parsed = QDateTime::fromString(text, QLatin1String(form));
        if (parsed.isValid())
            return parsed;
    }
    // Lower-case "am"/"pm" and the "Dec 14 2026  7:46AM" form the server prints by default.
    QDateTime parsed = QDateTime::fromString(text.toUpper(), QStringLiteral("M/d/yyyy h:mm:ss AP"));
    if (parsed.isValid())
        return parsed;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString compact = text;
    compact.replace(spaces, QStringLiteral(" "));
    for (const char* form : {"MMM d yyyy h:mmAP", "MMM d yyyy h:mm:ssAP", "MMM d yyyy"}) {
        parsed = QDateTime::fromString(compact, QLatin1String(form));
        if (parsed.isValid())
            return parsed;
    }
    return {};
}

QDateTime FromVariant(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    default:
        return Parse(value.toString());
    }
}

int WholeYears(const QDate& birth, const QDate& on)
{
    if (!birth.isValid() || !on.isValid() || on < birth)
        return 0;
    int years = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    return years;
}

}  // namespace db::dates
