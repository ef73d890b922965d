#include "platform/db/QtSqlRows.h"

#include <QSqlError>
#include <QSqlRecord>

#include "platform/db/DbError.h"

namespace db {

Recordset ReadRows(QSqlQuery& query, const QString& statement, std::shared_ptr<const FieldNames>* names)
{
    const QSqlRecord record = query.record();
    const int width = int(record.count());
    std::shared_ptr<const FieldNames> fields = names ? *names : nullptr;
    if (!fields || fields->Count() != width) {
        QStringList columns;
        for (int i = 0; i < width; ++i)
            columns.append(record.fieldName(i));
        fields = std::make_shared<const FieldNames>(columns);
        if (names)
            *names = fields;
    }
    RowValues values;
    while (query.next())
        for (int i = 0; i < width; ++i)
            values.Append(query.value(i));
    if (query.lastError().isValid())
        throw DbError(query.lastError().databaseText(), statement);
    return Recordset(std::move(fields), std::move(values));
}

}  // namespace db
