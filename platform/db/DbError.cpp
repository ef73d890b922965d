#include "platform/db/DbError.h"

namespace db {

static std::string Compose(const QString& text, const QString& statement)
{
    if (statement.isEmpty())
        return text.toStdString();
    return (text + QStringLiteral("\nStatement: ") + statement).toStdString();
}

DbError::DbError(const QString& serverText, const QString& statement)
    : std::runtime_error(Compose(serverText, statement)), serverText_(serverText), statement_(statement)
{
}

}  // namespace db
