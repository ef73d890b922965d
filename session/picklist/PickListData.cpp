#include "session/picklist/PickListData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"

PickListStatement BindPickListQuery(const QString& query, const QString& searchText)
{
    PickListStatement statement;
    statement.sql = query;
    statement.sql.replace(QStringLiteral("'##'"), QStringLiteral("##"));
    statement.params.fill(modGlobals::TextValue(searchText), statement.sql.count(QStringLiteral("##")));
    statement.sql.replace(QStringLiteral("##"), QStringLiteral("?"));
    return statement;
}

PickListStatement BindSearchTextOnce(const QString& statement, const QString& searchText)
{
    return {statement, {modGlobals::TextValue(searchText)}};
}

db::Recordset PickListRows(const PickListStatement& statement)
{
    return session::Db().Open(statement.sql, statement.params);
}
