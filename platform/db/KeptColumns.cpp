#include "platform/db/KeptColumns.h"

#include "platform/db/Catalogue.h"

namespace db {

namespace {

bool Assumed(const QString& table, const QString& column)
{
    for (const AssumedName& name : AssumedNames())
        if (name.table.compare(table, Qt::CaseInsensitive) == 0 &&
            (name.column.isEmpty() || name.column.compare(column, Qt::CaseInsensitive) == 0))
            return true;
    return false;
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

void InsertKept(Connection& conn, const QString& table, const ColumnValues& values)
{
    QStringList columns, marks;
    Params bound;
    for (const auto& [column, value] : values)
        if (KeepsColumn(conn, table, column)) {
            columns << column;
            marks << QStringLiteral("?");
            bound << value;
        }
    conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 bound);
}

void UpdateKept(Connection& conn, const QString& table, const ColumnValues& values, const QString& where, const Params& whereValues)
{
    QStringList sets;
    Params bound;
    for (const auto& [column, value] : values)
        if (KeepsColumn(conn, table, column)) {
            sets << column + QStringLiteral(" = ?");
            bound << value;
        }
    if (sets.isEmpty())
        return;
    conn.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where), bound + whereValues);
}

}  // namespace db
