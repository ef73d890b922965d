#include "tests/support/WithoutAssumedNames.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <functional>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/server/OwnPrintBuffers.h"

namespace build {

namespace {

// A temporary table of this connection that stands before the file's table of the same name.
bool Shadowed(db::Connection& conn, const QString& table)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = ?"), {table}).Eof();
}

// The indexes of the table that name the column, which SQLite would not let the column go without.
QStringList IndexesOn(db::Connection& conn, const QString& table, const QString& column)
{
    const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(column)),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList indexes;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                                     "AND sql IS NOT NULL"),
                                      {table});
         !rs.Eof(); rs.MoveNext()) {
        const QString columns = rs.Text(1).section(u'(', 1);
        if (named.match(columns).hasMatch())
            indexes << rs.Text(0);
    }
    return indexes;
}

// Runs work on a handle of its own to the connection's file (the connection's own print buffers are not the
// file's), which knows the server's collations the tables are declared with; `run` executes one statement.
using RunOnHandle = std::function<QSqlQuery(const QString&)>;
void OnOwnHandle(db::Connection& conn, const std::function<void(const RunOnHandle&)>& work)
{
    const QString file = conn.Open(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = 'main'")).Text(0);
    const QString name = QStringLiteral("own-handle-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(file);
        if (!raw.open())
            throw std::runtime_error(raw.lastError().text().toStdString());
        static const QString database;
        db::RegisterTsqlFunctions(*static_cast<sqlite3**>(raw.driver()->handle().data()), &database);
        work([&](const QString& sql) {
            QSqlQuery query(raw);
            if (!query.exec(sql))
                throw std::runtime_error((query.lastError().text() + QStringLiteral(": ") + sql).toStdString());
            return query;
        });
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// SQLite lets no column of a table's key go: the table is made again without it, its rows and its other
// indexes kept.
void RebuildWithout(db::Connection& conn, const QString& table, const QString& column)
{
    OnOwnHandle(conn, [&](const RunOnHandle& run) {
        QSqlQuery declared = run(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table));
        declared.next();
        const QString sql = declared.value(0).toString();
        declared.finish();  // a query still open keeps the table from being dropped
        const qsizetype open = sql.indexOf(u'('), close = sql.lastIndexOf(u')');
        static const QRegularExpression outsideBrackets(QStringLiteral(",(?![^()]*\\))"));
        QStringList definitions, kept;
        for (const QString& part : sql.mid(open + 1, close - open - 1).split(outsideBrackets)) {
            const QString first = part.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).remove(u'"');
            if (first.compare(column, Qt::CaseInsensitive) == 0)
                continue;
            definitions << part.trimmed();
            kept << QLatin1Char('"') + first + QLatin1Char('"');
        }
        QStringList indexes;
        for (QSqlQuery q = run(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1' AND sql IS NOT NULL")
                                   .arg(table));
             q.next();)
            indexes << q.value(0).toString();
        const QString rebuilt = QStringLiteral("\"%1 rebuilt\"").arg(table);
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(QStringLiteral("CREATE TABLE %1 (%2)").arg(rebuilt, definitions.join(QStringLiteral(", "))));
        run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM \"%3\"").arg(rebuilt, kept.join(u','), table));
        run(QStringLiteral("DROP TABLE \"%1\"").arg(table));
        run(QStringLiteral("ALTER TABLE %1 RENAME TO \"%2\"").arg(rebuilt, table));
        const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(column)),
                                       QRegularExpression::CaseInsensitiveOption);
        for (const QString& index : std::as_const(indexes))
            if (!named.match(index.section(u'(', 1)).hasMatch())
                run(index);
        run(QStringLiteral("COMMIT"));
    });
}

const QString kRowsWritten = QStringLiteral("STATION..tbRowsWrittenNoted");

}  // namespace

void DropColumn(db::Connection& conn, const QString& table, const QString& column)
{
    // A temporary table of the connection stands before the file's: it goes first, and comes back as the
    // file now declares the table.
    const bool shadowed = Shadowed(conn, table);
    if (shadowed)
        conn.Execute(QStringLiteral("DROP TABLE %1").arg(table));
    const bool keyed = !conn.Open(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE AND pk > 0"),
                                  {table, column})
                            .Eof();
    if (keyed) {
        RebuildWithout(conn, table, column);
    } else {
        for (const QString& index : IndexesOn(conn, table, column))
            conn.Execute(QStringLiteral("DROP INDEX %1").arg(index));
        conn.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
    }
    if (shadowed)
        for (const QString& statement : server::OwnPrintBufferStatements(conn))
            if (statement.contains(table))
                conn.Open(statement);
}

void StripAssumedNames(db::Connection& conn)
{
    // Notes of the rows written stop first: each column taken out has SQLite read every trigger of the file.
    QStringList noting;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'noted %'"));
         !rs.Eof(); rs.MoveNext())
        noting << rs.Text(0);
    if (!noting.isEmpty())
        OnOwnHandle(conn, [&noting](const RunOnHandle& run) {
            run(QStringLiteral("BEGIN IMMEDIATE"));
            for (const QString& trigger : std::as_const(noting))
                run(QStringLiteral("DROP TRIGGER \"%1\"").arg(trigger));
            run(QStringLiteral("COMMIT"));
        });
    QSet<QString> wholeTables;
    for (const db::AssumedName& name : db::AssumedNames())
        if (name.column.isEmpty())
            wholeTables.insert(name.table);
    // What the file already lacks (a column a test took out before) stays out.
    const auto holds = [&conn](const QString& table, const QString& column) {
        return !conn.Open(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"), {table, column}).Eof();
    };
    for (const db::AssumedName& name : db::AssumedNames())
        if (!name.column.isEmpty() && !wholeTables.contains(name.table) && holds(name.table, name.column))
            DropColumn(conn, name.table, name.column);
    for (const QString& table : std::as_const(wholeTables)) {
        if (conn.Open(QStringLiteral("SELECT 1 FROM pragma_table_info(?)"), {table}).Eof())
            continue;
        if (Shadowed(conn, table))
            conn.Execute(QStringLiteral("DROP TABLE %1").arg(table));
        conn.Execute(QStringLiteral("DROP TABLE %1").arg(table));
    }
    conn.Catalogue().Forget();
}

void NoteRowsWritten(db::Connection& conn)
{
    // A table wholly of the program's own keeps every column in its notes.
    QSet<QString> wholeTables, assumed;
    for (const db::AssumedName& name : db::AssumedNames())
        if (name.column.isEmpty())
            wholeTables.insert(name.table.toLower());
    for (const db::AssumedName& name : db::AssumedNames())
        if (!name.column.isEmpty() && !wholeTables.contains(name.table.toLower()))
            assumed.insert((name.table + u'.' + name.column).toLower());
    OnOwnHandle(conn, [&assumed](const RunOnHandle& run) {
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (Note TEXT)").arg(kRowsWritten));
        QStringList tables;
        for (QSqlQuery q = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%..%' AND name <> '%1'")
                                   .arg(kRowsWritten));
             q.next();)
            tables << q.value(0).toString();
        for (const QString& table : std::as_const(tables)) {
            QStringList documented;
            for (QSqlQuery q = run(QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table)); q.next();)
                if (const QString column = q.value(0).toString(); !assumed.contains((table + u'.' + column).toLower()))
                    documented << column;
            // The row's documented values as one text: a JSON object per 60 columns (a function takes at most
            // 127 arguments), each value quoted so that a number and its text differ and a BLOB reads.
            const auto values = [&documented](const QString& row) {
                QStringList objects;
                for (qsizetype at = 0; at < documented.size(); at += 60) {
                    QStringList pairs;
                    for (const QString& column : documented.mid(at, 60))
                        pairs << QStringLiteral("'%1', quote(%2.\"%1\")").arg(column, row);
                    objects << QStringLiteral("json_object(%1)").arg(pairs.join(QStringLiteral(", ")));
                }
                return objects.isEmpty() ? QStringLiteral("''") : objects.join(QStringLiteral(" || "));
            };
            const auto trigger = [&](const QString& change, const QString& note) {
                run(QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"noted %1 %2\" AFTER %2 ON \"%1\" BEGIN INSERT INTO \"%3\" VALUES (%4); END")
                        .arg(table, change, kRowsWritten, note));
            };
            const QString head = QStringLiteral("'%1 %2 '").arg(table);
            trigger(QStringLiteral("INSERT"), head.arg(QStringLiteral("INSERT")) + QStringLiteral(" || ") + values(QStringLiteral("NEW")));
            trigger(QStringLiteral("DELETE"), head.arg(QStringLiteral("DELETE")) + QStringLiteral(" || ") + values(QStringLiteral("OLD")));
            // An update that changed none of its documented values is noted as one, with none.
            trigger(QStringLiteral("UPDATE"), QStringLiteral("CASE WHEN %1 IS %2 THEN %3 ELSE %4 || %1 END")
                                                  .arg(values(QStringLiteral("NEW")), values(QStringLiteral("OLD")),
                                                       QStringLiteral("'%1 UPDATE'").arg(table), head.arg(QStringLiteral("UPDATE"))));
        }
        run(QStringLiteral("COMMIT"));
    });
}

QStringList RowsNoted(db::Connection& conn)
{
    QStringList noted;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT Note FROM %1").arg(kRowsWritten)); !rs.Eof(); rs.MoveNext())
        noted << rs.Text(0);
    noted.sort();
    return noted;
}

QStringList RawNameFailures(const QStringList& texts)
{
    static const QRegularExpression raw(QStringLiteral("Invalid (column|object) name|no such (column|table)|has no column named"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList failures;
    for (const QString& text : texts)
        if (raw.match(text).hasMatch())
            failures << text;
    return failures;
}

bool SaysAssumedNameMissing(const QString& text)
{
    for (const db::AssumedName& name : db::AssumedNames()) {
        const QString said = name.column.isEmpty() ? db::LacksTableText(name.table) : db::LacksColumnText(name.table, name.column);
        if (text.contains(said))
            return true;
    }
    return false;
}

}  // namespace build
