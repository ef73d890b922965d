#include "platform/db/UnknownNames.h"

#include <QRegularExpression>

namespace db::unknown_names {

namespace {

// The last part of a name SQLite may give with its table ("O.OPDStatus") or in quotes.
QString BareName(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'`' || name.front() == u'['))
        name = name.mid(1, name.size() - 2);
    if (!name.contains(QLatin1String("..")) && name.contains(u'.'))
        name = name.mid(name.lastIndexOf(u'.') + 1);
    return name;
}

QString Captured(const QRegularExpression& pattern, const QString& text)
{
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

QString InvalidObjectText(const QString& object)
{
    return QStringLiteral("Invalid object name '%1'.").arg(object);
}

QString InvalidColumnText(const QString& column)
{
    return QStringLiteral("Invalid column name '%1'.").arg(column);
}

QString InServerWords(const QString& sqliteText)
{
    static const QRegularExpression noTable(QStringLiteral("^no such table: (?:main\\.)?(.+)$"));
    static const QRegularExpression noColumn(QStringLiteral("^no such column: (.+)$"));
    static const QRegularExpression noColumnNamed(QStringLiteral("^table \\S+ has no column named (.+)$"));
    if (const QString table = Captured(noTable, sqliteText); !table.isEmpty())
        return InvalidObjectText(table.trimmed());
    if (const QString column = Captured(noColumn, sqliteText); !column.isEmpty())
        return InvalidColumnText(BareName(column));
    if (const QString column = Captured(noColumnNamed, sqliteText); !column.isEmpty())
        return InvalidColumnText(BareName(column));
    return sqliteText;
}

QString UnknownObject(const QString& serverText)
{
    static const QRegularExpression pattern(QStringLiteral("Invalid object name '([^']+)'\\."));
    return Captured(pattern, serverText);
}

QString UnknownColumn(const QString& serverText)
{
    static const QRegularExpression pattern(QStringLiteral("Invalid column name '([^']+)'\\."));
    return Captured(pattern, serverText);
}

}  // namespace db::unknown_names
