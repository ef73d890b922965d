#include "platform/db/KeptColumns.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <memory>

#include "platform/db/Catalogue.h"

namespace db {

namespace {

// The assumed names by table, in lower case; an empty column stands for the whole table. Built once: a
// stand-in asks for each column of each row it writes.
const QHash<QString, QSet<QString>>& AssumedByTable()
{
    static const QHash<QString, QSet<QString>> byTable = [] {
        QHash<QString, QSet<QString>> names;
        for (const AssumedName& name : AssumedNames())
            names[name.table.toLower()].insert(name.column.toLower());
        return names;
    }();
    return byTable;
}

bool Assumed(const QString& table, const QString& column)
{
    const auto found = AssumedByTable().constFind(table.toLower());
    return found != AssumedByTable().constEnd() && (found->contains(QString()) || found->contains(column.toLower()));
}

// Each answered again by the names as the program wrote them (CatalogueMemory::Remembered).
const char kKeptTables = 0;
const char kKeptColumns = 0;

// What a row's columns (a table, the columns in their order) come to on the connection: the places among
// them of the columns the file keeps, and the statements written over those, each made on its first use.
struct RowShape {
    QString table;
    QStringList columns;
    QList<int> kept;
    QString insert;
    QString sets;
    QHash<QString, QString> updates;  // by their condition
    QHash<QString, QString> own;      // the callers' own, by their form
};

// The shapes of the rows the connection's stand-ins wrote, by the hash of their table and columns.
struct RowShapes {
    QMultiHash<size_t, std::shared_ptr<RowShape>> byHash;
};
const char kShapes = 0;

size_t HashOf(const QString& table, const ColumnValues& values)
{
    size_t hash = qHash(table);
    for (const auto& value : values)
        hash = hash * 31 + qHash(value.first);
    return hash;
}

bool Same(const RowShape& shape, const QString& table, const ColumnValues& values)
{
    if (shape.columns.size() != values.size() || shape.table != table)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (shape.columns[i] != values[i].first)
            return false;
    return true;
}

RowShape& ShapeOf(Connection& conn, const QString& table, const ColumnValues& values)
{
    RowShapes& shapes = conn.Catalogue().MadeBy<RowShapes>(&kShapes, [] { return RowShapes{}; });
    const size_t hash = HashOf(table, values);
    for (auto it = shapes.byHash.constFind(hash); it != shapes.byHash.constEnd() && it.key() == hash; ++it)
        if (Same(**it, table, values))
            return **it;
    auto shape = std::make_shared<RowShape>();
    shape->table = table;
    // Of a table the file lacks every column is named: the statement then fails with the one message that
    // says the server lacks the table.
    const bool tableKept = KeepsTable(conn, table);
    QStringList sets;
    for (qsizetype i = 0; i < values.size(); ++i) {
        shape->columns << values[i].first;
        if (!tableKept || KeepsColumn(conn, table, values[i].first)) {
            shape->kept << int(i);
            sets << values[i].first + QStringLiteral(" = ?");
        }
    }
    shape->sets = sets.join(QStringLiteral(", "));
    shapes.byHash.insert(hash, shape);
    return *shape;
}

Params KeptOnes(const RowShape& shape, const ColumnValues& values)
{
    Params kept;
    kept.reserve(shape.kept.size());
    for (int place : shape.kept)
        kept << values[place].second;
    return kept;
}

}  // namespace

bool KeepsColumn(Connection& conn, const QString& table, const QString& column)
{
    return conn.Catalogue().Remembered(&kKeptColumns, std::pair(table, column),
                                       [&] { return !Assumed(table, column) || ServerHasColumn(conn, table, column); });
}

bool KeepsTable(Connection& conn, const QString& table)
{
    return conn.Catalogue().Remembered(&kKeptTables, table, [&] { return !Assumed(table, QString()) || ServerHasTable(conn, table); });
}

QStringList KeptOf(Connection& conn, const QString& table, const QStringList& columns)
{
    QStringList kept;
    for (const QString& column : columns)
        if (KeepsColumn(conn, table, column))
            kept << column;
    return kept;
}

QString KeptOr(Connection& conn, const QString& table, const QString& column, const QString& otherwise, const QString& qualifier)
{
    if (!KeepsColumn(conn, table, column))
        return otherwise;
    return qualifier.isEmpty() ? column : qualifier + u'.' + column;
}

ColumnValues KeptValues(Connection& conn, const QString& table, const ColumnValues& values)
{
    const RowShape& shape = ShapeOf(conn, table, values);
    ColumnValues kept;
    kept.reserve(shape.kept.size());
    for (int place : shape.kept)
        kept.append(values[place]);
    return kept;
}

KeptAssignments KeepAssignments(Connection& conn, const QString& table, const ColumnValues& values)
{
    const RowShape& shape = ShapeOf(conn, table, values);
    return {shape.sets, KeptOnes(shape, values)};
}

KeptExpressions KeepExpressions(Connection& conn, const QString& table, const QList<ColumnExpression>& values)
{
    QStringList columns, expressions;
    Params binds;
    for (const ColumnExpression& value : values)
        if (KeepsColumn(conn, table, value.column)) {
            columns << value.column;
            expressions << value.expression;
            binds << value.binds;
        }
    return {columns.join(QStringLiteral(", ")), expressions.join(QStringLiteral(", ")), binds};
}

void InsertKept(Connection& conn, const QString& table, const ColumnValues& values)
{
    RowShape& shape = ShapeOf(conn, table, values);
    if (shape.insert.isEmpty()) {
        QStringList columns;
        for (int place : std::as_const(shape.kept))
            columns << shape.columns[place];
        shape.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")),
                                QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    }
    conn.Execute(shape.insert, KeptOnes(shape, values));
}

int UpdateKept(Connection& conn, const QString& table, const ColumnValues& values, const QString& where, const Params& whereValues)
{
    RowShape& shape = ShapeOf(conn, table, values);
    if (shape.kept.isEmpty())
        return 0;
    auto update = shape.updates.find(where);
    if (update == shape.updates.end())
        update = shape.updates.insert(where, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, shape.sets, where));
    return conn.Execute(*update, KeptOnes(shape, values) + whereValues);
}

StatementOverKept OverKept(Connection& conn, const QString& table, const ColumnValues& values, const QString& form,
                           const std::function<QString(const QStringList& kept)>& make)
{
    RowShape& shape = ShapeOf(conn, table, values);
    auto made = shape.own.find(form);
    if (made == shape.own.end()) {
        QStringList kept;
        for (int place : std::as_const(shape.kept))
            kept << shape.columns[place];
        made = shape.own.insert(form, make(kept));
    }
    return {*made, KeptOnes(shape, values)};
}

}  // namespace db
