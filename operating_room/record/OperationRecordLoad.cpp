#include "operating_room/record/OperationRecordLoad.h"

#include <QDateTime>
#include <QLocale>
#include <stdexcept>

#include "platform/db/Recordset.h"

namespace operating_room {

const QList<NameColumn>& NameColumns()
{
    static const QList<NameColumn> columns = {
        {QStringLiteral("Anesth1Name"), 10}, {QStringLiteral("Anesth2Name"), 12}, {QStringLiteral("Nurse3Name"), 13},
        {QStringLiteral("ARODoctor"), 8},    {QStringLiteral("Surgeon1"), 0},     {QStringLiteral("Surgeon2"), 1},
        {QStringLiteral("Surgeon3"), 2},     {QStringLiteral("SNurse1"), 3},      {QStringLiteral("SNurse2"), 4},
        {QStringLiteral("CNurse1"), 5},      {QStringLiteral("CNurse2"), 6},      {QStringLiteral("Anesthesiologist"), 7},
        // The procedure's name replaces the one the caller gave; the procedure box keeps the caller's code.
        {QStringLiteral("Procedures"), 9},
    };
    return columns;
}

std::optional<QString> CategoryByUnits(const QVariant& units)
{
    if (units.isNull())
        return std::nullopt;
    bool number = false;
    const double value = db::Recordset::ToText(units).trimmed().toDouble(&number);
    if (!number)
        return std::nullopt;
    if (value <= 30)
        return QStringLiteral("Minor");
    if (value >= 31 && value <= 80)
        return QStringLiteral("Medium");
    if (value >= 81)
        return QStringLiteral("Major");
    return std::nullopt;
}

std::optional<QString> CategoryByCode(const QString& code)
{
    if (code == QLatin1String("1"))
        return QStringLiteral("Medium");
    if (code == QLatin1String("2"))
        return QStringLiteral("Minor");
    if (code == QLatin1String("3"))
        return QStringLiteral("Major");
    if (code == QLatin1String("4"))
        return QStringLiteral("Open Heart");
    return std::nullopt;
}

int CountOption(const QString& code)
{
    if (code == QLatin1String("Y"))
        return 0;
    if (code == QLatin1String("N"))
        return 1;
    return -1;
}

int TransferOption(const QVariant& value)
{
    if (value.isNull())
        return -1;
    bool number = false;
    const double chosen = db::Recordset::ToText(value).trimmed().toDouble(&number);
    if (number && (chosen == 0 || chosen == 1 || chosen == 2))
        return int(chosen);
    return -1;
}

namespace {

QString StoredText(const QVariant& value)
{
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                   : db::Recordset::ToText(value).trimmed();
}

[[noreturn]] void NotA(const char* kind, const QString& column, const QString& text)
{
    throw std::runtime_error(QStringLiteral("Type mismatch: the saved %1 \"%2\" is not a %3.")
                                 .arg(column, text, QLatin1String(kind))
                                 .toStdString());
}

}  // namespace

std::optional<QDate> StoredDate(const QString& column, const QVariant& value)
{
    const QString text = StoredText(value);
    if (text.isEmpty())
        return std::nullopt;
    const QLocale c = QLocale::c();
    // As the save writes it ("12/14/2026"), or as a date column keeps it, a time after it or not.
    for (const QString& format : {QStringLiteral("MM/dd/yyyy"), QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = c.toDate(text.section(QLatin1Char(' '), 0, 0), format);
        if (date.isValid())
            return date;
    }
    NotA("date", column, text);
}

std::optional<QTime> StoredTime(const QString& column, const QVariant& value)
{
    const QString text = StoredText(value);
    if (text.isEmpty())
        return std::nullopt;
    const QLocale c = QLocale::c();
    // As the save writes it ("08:30:00 AM"), on a 24-hour clock, or after a date.
    QString time = text;
    if (text.count(QLatin1Char(' ')) >= 1 && (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('-'))))
        time = text.section(QLatin1Char(' '), 1);
    for (const QString& format : {QStringLiteral("hh:mm:ss AP"), QStringLiteral("h:mm:ss AP"), QStringLiteral("hh:mm AP"),
                                  QStringLiteral("h:mm AP"), QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss"), QStringLiteral("HH:mm")}) {
        const QTime parsed = c.toTime(time.toUpper(), format);
        if (parsed.isValid())
            return parsed;
    }
    NotA("time", column, text);
}

}  // namespace operating_room
