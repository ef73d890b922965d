#pragma once
#include <QSqlQuery>

#include "platform/db/Recordset.h"

namespace db {

// Reads every row of an executed query into a recordset; a read error throws DbError quoting the statement.
Recordset ReadRows(QSqlQuery& query, const QString& statement);

}  // namespace db
