#include "platform/db/Catalogue.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "platform/db/Connection.h"
#include "platform/db/UnknownNames.h"

// The list is compiled into this static library; Qt must be told to register it.
static void LoadCatalogueResources()
{
    Q_INIT_RESOURCE(db);
}

namespace db {

namespace {

// DATABASE..table and DATABASE.dbo.table as one form, letter case aside. Every guarded save asks it, so the
// pattern is made once and the usual DATABASE..table skips it.
QString TableKey(QString table)
{
    static const QRegularExpression owner(QStringLiteral("\\.\\s*DBO\\s*\\."));
    table = table.trimmed().toUpper();
    if (table.contains(QLatin1String("DBO")))
        table.replace(owner, QStringLiteral(".."));
    return table;
}

QList<AssumedName> ReadAssumedNames()
{
    LoadCatalogueResources();
    QFile file(QStringLiteral(":/db/assumed_names.txt"));
    QList<AssumedName> names;
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).section(u'#', 0, 0).trimmed();
        const qsizetype tableAt = line.indexOf(QLatin1String(".."));
        if (line.isEmpty() || tableAt < 0)
            continue;
        const qsizetype columnAt = line.indexOf(u'.', tableAt + 2);
        names.append(columnAt < 0 ? AssumedName{line, {}} : AssumedName{line.left(columnAt), line.mid(columnAt + 1)});
    }
    return names;
}

const QString kTableQuestion = QStringLiteral("SELECT OBJECT_ID(?)");
const QString kColumnQuestion = QStringLiteral("SELECT COL_LENGTH(?, ?)");

bool Asked(Connection& conn, const QString& key, const QString& question, const QStringList& values)
{
    QHash<QString, bool>& answers = conn.Catalogue().Answers();
    if (const auto it = answers.constFind(key); it != answers.constEnd())
        return it.value();
    Params bound;
    for (const QString& value : values)
        bound.append(value);
    const Recordset rs = conn.Open(question, bound);
    const bool held = !rs.Eof() && !rs.Value(0).isNull();
    answers.insert(key, held);
    return held;
}

// The tables a statement names (DATABASE..table), and the alias each is given, both in upper case.
struct NamedTables {
    QSet<QString> tables;
    QHash<QString, QString> byAlias;
};

NamedTables TablesOf(const QString& statement)
{
    static const QRegularExpression named(QStringLiteral(
        "\\b([A-Za-z_]\\w*\\s*\\.\\s*(?:dbo\\s*)?\\.\\s*[A-Za-z_]\\w*)(?:\\s+(?:AS\\s+)?([A-Za-z_]\\w*))?"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> notAlias = {
        QStringLiteral("WHERE"), QStringLiteral("ON"),    QStringLiteral("JOIN"),   QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("INNER"), QStringLiteral("OUTER"),  QStringLiteral("CROSS"),
        QStringLiteral("FULL"),  QStringLiteral("SET"),   QStringLiteral("WITH"),   QStringLiteral("VALUES"),
        QStringLiteral("ORDER"), QStringLiteral("GROUP"), QStringLiteral("UNION"),  QStringLiteral("SELECT"),
        QStringLiteral("AND"),   QStringLiteral("OR"),    QStringLiteral("HAVING"), QStringLiteral("DEFAULT")};
    NamedTables found;
    for (auto it = named.globalMatch(statement); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString table = TableKey(QString(match.captured(1)).remove(QRegularExpression(QStringLiteral("\\s"))));
        found.tables.insert(table);
        const QString alias = match.captured(2).toUpper();
        if (!alias.isEmpty() && !notAlias.contains(alias))
            found.byAlias.insert(alias, table);
    }
    return found;
}

}  // namespace

const QList<AssumedName>& AssumedNames()
{
    static const QList<AssumedName> names = ReadAssumedNames();
    return names;
}

// Each answered again by the names as the program wrote them (CatalogueMemory::Remembered).
const char kTablesByText = 0;
const char kColumnsByText = 0;

bool ServerHasTable(Connection& conn, const QString& table)
{
    return conn.Catalogue().Remembered(&kTablesByText, table, [&] {
        return Asked(conn, QStringLiteral("T:") + TableKey(table), kTableQuestion, {table});
    });
}

bool ServerHasColumn(Connection& conn, const QString& table, const QString& column)
{
    return conn.Catalogue().Remembered(&kColumnsByText, std::pair(table, column), [&] {
        return Asked(conn, QStringLiteral("C:") + TableKey(table) + u'.' + column.toUpper(), kColumnQuestion, {table, column});
    });
}

bool ServerHasColumns(Connection& conn, const QString& table, const QStringList& columns)
{
    for (const QString& column : columns)
        if (!ServerHasColumn(conn, table, column))
            return false;
    return true;
}

QList<QVariant> ColumnLengths(Connection& conn, const QList<std::pair<QString, QString>>& columns)
{
    QList<QVariant> lengths;
    if (columns.isEmpty())
        return lengths;
    QStringList asked;
    Params bound;
    for (const auto& [table, column] : columns) {
        asked.append(QStringLiteral("COL_LENGTH(?, ?)"));
        bound << table << column;
    }
    const Recordset rs = conn.Open(QStringLiteral("SELECT ") + asked.join(QStringLiteral(", ")), bound);
    for (int k = 0; k < columns.size(); ++k)
        lengths.append(rs.Value(k));
    return lengths;
}

bool IsCatalogueQuestion(const QString& statement)
{
    return statement == kTableQuestion || statement == kColumnQuestion;
}

QString LacksTableText(const QString& table)
{
    return QStringLiteral("The hospital's server has no table %1, which this program needs.").arg(table);
}

QString LacksColumnText(const QString& table, const QString& column)
{
    return QStringLiteral("The hospital's server has no column %2 in %1, which this program needs.").arg(table, column);
}

QString AssumedNameMissing(const QString& serverText, const QString& statement)
{
    if (const QString object = unknown_names::UnknownObject(serverText); !object.isEmpty()) {
        for (const AssumedName& name : AssumedNames())
            if (name.column.isEmpty() && TableKey(name.table) == TableKey(object))
                return LacksTableText(name.table);
        return {};
    }
    const QString column = unknown_names::UnknownColumn(serverText);
    if (column.isEmpty())
        return {};
    const NamedTables named = TablesOf(statement);
    // A column the statement writes with its table's alias belongs to that table; one written alone to
    // whichever named table the list assumes it of.
    QSet<QString> qualifiedBy;
    static const QRegularExpression qualified(QStringLiteral("\\b([A-Za-z_]\\w*)\\s*\\.\\s*([A-Za-z_]\\w*)\\b"));
    for (auto it = qualified.globalMatch(statement); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2).compare(column, Qt::CaseInsensitive) == 0 && named.byAlias.contains(match.captured(1).toUpper()))
            qualifiedBy.insert(named.byAlias.value(match.captured(1).toUpper()));
    }
    const AssumedName* found = nullptr;
    for (const AssumedName& name : AssumedNames()) {
        const QString table = TableKey(name.table);
        if (name.column.compare(column, Qt::CaseInsensitive) != 0 || !named.tables.contains(table))
            continue;
        if (qualifiedBy.contains(table))
            return LacksColumnText(name.table, name.column);
        if (!found)
            found = &name;
    }
    return found ? LacksColumnText(found->table, found->column) : QString();
}

void Connection::ThrowWhenAssumedNameMissing(const DbError& error, const QString& statement)
{
    const QString text = AssumedNameMissing(error.ServerText(), statement);
    if (!text.isEmpty())
        throw DbError(text, error.Statement().isEmpty() ? statement : error.Statement());
}

}  // namespace db
