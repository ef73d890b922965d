#pragma once
#include <QSqlQuery>
#include <memory>

#include "platform/db/Recordset.h"

namespace db {

// Reads every row of an executed query into a recordset; a read error throws DbError quoting the statement.
// A query run again may pass the field names its last run read (shared, not built again; its columns must
// be the same); they are set to the names read when missing.
Recordset ReadRows(QSqlQuery& query, const QString& statement, std::shared_ptr<const FieldNames>* names = nullptr);

}  // namespace db
