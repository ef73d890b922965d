#include "platform/db/QtSqlRows.h"

#include <QSqlError>
#include <QSqlRecord>

#include "platform/db/DbError.h"

namespace db {

Recordset ReadRows(QSqlQuery& query, const QString& statement)
{
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns.append(record.fieldName(i));
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    if (query.lastError().isValid())
        throw DbError(query.lastError().databaseText(), statement);
    return Recordset(columns, rows);
}

}  // namespace db
