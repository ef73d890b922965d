#include "platform/server/procedures/KeptColumns.h"

#include <QStringList>

#include "platform/db/Catalogue.h"

namespace server {

namespace {

bool Assumed(const QString& table, const QString& column)
{
    for (const db::AssumedName& name : db::AssumedNames())
        if (name.table.compare(table, Qt::CaseInsensitive) == 0 &&
            (name.column.isEmpty() || name.column.compare(column, Qt::CaseInsensitive) == 0))
            return true;
    return false;
}

}  // namespace

bool KeepsColumn(db::Connection& conn, const QString& table, const QString& column)
{
    return !Assumed(table, column) || db::ServerHasColumn(conn, table, column);
}

bool KeepsTable(db::Connection& conn, const QString& table)
{
    return !Assumed(table, QString()) || db::ServerHasTable(conn, table);
}

void InsertKept(db::Connection& conn, const QString& table, const ColumnValues& values)
{
    QStringList columns, marks;
    db::Params bound;
    for (const auto& [column, value] : values)
        if (KeepsColumn(conn, table, column)) {
            columns << column;
            marks << QStringLiteral("?");
            bound << value;
        }
    conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 bound);
}

}  // namespace server
