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
    // COL_LENGTH answers bytes, twice the characters of a national text: each database's own list of its
    // columns gives the characters. The database is a name of the program's own table, never a value. The
    // answers are kept with the connection's other catalogue answers: a save's boxes and every log line ask.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const char lengthsKey = 0;
    static const char lengthsBySpellingKey = 0;
    using Spelling = std::pair<QString, QString>;
    QHash<QString, QVariant>& known = conn.Catalogue().MadeBy<QHash<QString, QVariant>>(&lengthsKey, [] { return QHash<QString, QVariant>{}; });
    // The same answers by the names as the program writes them: a save asks of the same boxes' columns at
    // every click, and one look-up of the names costs less than working out their key again.
    QHash<Spelling, QVariant>& bySpelling =
        conn.Catalogue().MadeBy<QHash<Spelling, QVariant>>(&lengthsBySpellingKey, [] { return QHash<Spelling, QVariant>{}; });
    QList<QVariant> lengths(columns.size());
    QStringList keys(columns.size());
    QStringList databases;
    QHash<QString, QList<int>> asked;  // by database, the places of its columns not known yet
    for (int k = 0; k < columns.size(); ++k) {
        if (const auto spelt = bySpelling.constFind(columns[k]); spelt != bySpelling.constEnd()) {
            lengths[k] = *spelt;
            continue;
        }
        const QString table = TableKey(columns[k].first);
        const QString database = table.section(QLatin1String(".."), 0, 0);
        if (!table.contains(QLatin1String("..")) || !plainName.match(database).hasMatch())
            continue;
        keys[k] = database + u'|' + table.section(QLatin1String(".."), 1) + u'|' + columns[k].second.trimmed().toUpper();
        if (const auto found = known.constFind(keys[k]); found != known.constEnd()) {
            lengths[k] = *found;
            bySpelling.insert(columns[k], *found);
            continue;
        }
        if (!asked.contains(database))
            databases.append(database);
        asked[database].append(k);
    }
    if (databases.isEmpty())
        return lengths;
    QStringList selects;
    Params bound;
    for (const QString& database : databases) {
        QStringList wanted;
        for (const int k : asked.value(database)) {
            wanted.append(QStringLiteral("(TABLE_NAME = ? AND COLUMN_NAME = ?)"));
            bound << TableKey(columns[k].first).section(QLatin1String(".."), 1) << columns[k].second.trimmed();
        }
        selects.append(QStringLiteral("SELECT '%1' AS DatabaseName, TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH "
                                      "FROM %1.INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = 'dbo' AND (%2)")
                           .arg(database, wanted.join(QStringLiteral(" OR "))));
    }
    QHash<QString, QVariant> found;
    for (Recordset rs = conn.Open(selects.join(QStringLiteral(" UNION ALL ")), bound); !rs.Eof(); rs.MoveNext())
        found.insert(rs.Text(0).toUpper() + u'|' + rs.Text(1).toUpper() + u'|' + rs.Text(2).toUpper(), rs.Value(3));
    for (const QString& database : databases)
        for (const int k : asked.value(database)) {
            lengths[k] = found.value(keys[k]);
            known.insert(keys[k], lengths[k]);
            bySpelling.insert(columns[k], lengths[k]);
        }
    return lengths;
}

QList<bool> ColumnsHeldNow(Connection& conn, const QList<std::pair<QString, QString>>& columns)
{
    QList<bool> held;
    if (columns.isEmpty())
        return held;
    QStringList asked;
    Params bound;
    for (const auto& [table, column] : columns) {
        asked.append(QStringLiteral("COL_LENGTH(?, ?)"));
        bound << table << column;
    }
    const Recordset rs = conn.Open(QStringLiteral("SELECT ") + asked.join(QStringLiteral(", ")), bound);
    for (int k = 0; k < columns.size(); ++k)
        held.append(!rs.Value(k).isNull());
    return held;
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
