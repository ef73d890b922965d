#include "platform/db/QtSqlRows.h"

#include <QSqlError>
#include <QSqlRecord>

#include "platform/db/ColumnNames.h"
#include "platform/db/DbError.h"

namespace db {

Recordset ReadRows(QSqlQuery& query, const QString& statement, std::shared_ptr<const FieldNames>* names)
{
    std::shared_ptr<const FieldNames> fields = names ? *names : nullptr;
    if (!fields) {
        const QSqlRecord record = query.record();
        QStringList columns;
        for (int i = 0; i < record.count(); ++i)
            columns.append(ColumnNameShown(record.fieldName(i)));
        fields = std::make_shared<const FieldNames>(columns);
        if (names)
            *names = fields;
    }
    const int width = fields->Count();
    RowValues values(width);
    while (query.next())
        for (int i = 0; i < width; ++i)
            values.Append(query.value(i));
    if (query.lastError().isValid())
        throw DbError(query.lastError().databaseText(), statement);
    return Recordset(std::move(fields), std::move(values));
}

}  // namespace db
