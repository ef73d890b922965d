#include "platform/db/Connection.h"

#include "platform/db/Dates.h"
#include "platform/db/DbError.h"

namespace db {

namespace {
QString SavepointName(int level)
{
    return QStringLiteral("level%1").arg(level);
}
}  // namespace

void Connection::BeginTrans()
{
    if (level_ == 0)
        BeginOutermost();
    else
        Savepoint(SavepointName(level_));
    ++level_;
}

void Connection::CommitTrans()
{
    if (level_ == 0)
        throw DbError(QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    if (level_ == 1)
        CommitOutermost();
    else
        ReleaseSavepoint(SavepointName(level_ - 1));
    --level_;
}

void Connection::RollbackTrans()
{
    if (level_ == 0)
        throw DbError(QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    --level_;
    if (level_ == 0)
        RollbackOutermost();
    else
        RollbackToSavepoint(SavepointName(level_));
}

QDateTime Connection::ServerNow()
{
    Recordset rs = Open(QStringLiteral("SELECT GETDATE() AS Now"));
    return rs.Eof() ? QDateTime() : rs.Date(QStringLiteral("Now"));
}

}  // namespace db
