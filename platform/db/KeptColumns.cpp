#include "platform/db/KeptColumns.h"

#include <QHash>
#include <QSet>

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

}  // namespace

bool KeepsColumn(Connection& conn, const QString& table, const QString& column)
{
    return !Assumed(table, column) || ServerHasColumn(conn, table, column);
}

bool KeepsTable(Connection& conn, const QString& table)
{
    return !Assumed(table, QString()) || ServerHasTable(conn, table);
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
    ColumnValues kept;
    for (const auto& value : values)
        if (KeepsColumn(conn, table, value.first))
            kept.append(value);
    return kept;
}

KeptAssignments KeepAssignments(Connection& conn, const QString& table, const ColumnValues& values)
{
    QStringList sets;
    Params binds;
    for (const auto& [column, value] : KeptValues(conn, table, values)) {
        sets << column + QStringLiteral(" = ?");
        binds << value;
    }
    return {sets.join(QStringLiteral(", ")), binds};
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
    QStringList columns, marks;
    Params bound;
    for (const auto& [column, value] : KeptValues(conn, table, values)) {
        columns << column;
        marks << QStringLiteral("?");
        bound << value;
    }
    conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 bound);
}

int UpdateKept(Connection& conn, const QString& table, const ColumnValues& values, const QString& where, const Params& whereValues)
{
    const KeptAssignments kept = KeepAssignments(conn, table, values);
    if (kept.sets.isEmpty())
        return 0;
    return conn.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, kept.sets, where), kept.binds + whereValues);
}

}  // namespace db
