#pragma once
#include <QString>
#include <QVariantList>

#include "platform/db/Recordset.h"

// The pick list's statements: how a caller's query takes the search text, and the one place it runs.
struct PickListStatement {
    QString sql;
    QVariantList params;
};

// A query written with "##" for the search text: each "##" (with or without the apostrophes around it)
// replaced by a '?' and the text bound to each of them.
PickListStatement BindPickListQuery(const QString& query, const QString& searchText);
// A statement that already has its one '?' for the search text: bound as it stands.
PickListStatement BindSearchTextOnce(const QString& statement, const QString& searchText);

// The statement's rows on the session's connection.
db::Recordset PickListRows(const PickListStatement& statement);
