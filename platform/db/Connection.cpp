#include "platform/db/Connection.h"

#include <atomic>

#include "platform/db/CommitCount.h"
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/db/StatementWatch.h"

namespace db {

namespace {
// Made once per level: a procedure called inside a save takes one at every call.
QString SavepointName(int level)
{
    static const QStringList names = [] {
        QStringList made;
        for (int i = 0; i < 32; ++i)
            made.append(QStringLiteral("level%1").arg(i));
        return made;
    }();
    return level < names.size() ? names[level] : QStringLiteral("level%1").arg(level);
}

std::atomic<quint64> committed{0};

const QString kEndedText = QStringLiteral(
    "The server ended the transaction after an earlier error; nothing of it was saved, and nothing more runs "
    "until it has been rolled back.");
}  // namespace

Recordset Connection::Open(const QString& sql, const Params& params, std::source_location from)
{
    Watch(sql, params, from);
    return OpenStatement(sql, params);
}

int Connection::Execute(const QString& sql, const Params& params, std::source_location from)
{
    Watch(sql, params, from);
    return ExecuteStatement(sql, params);
}

void Connection::OpenRows(const QString& sql, const Params& params, const RowVisitor& visit, std::source_location from)
{
    Watch(sql, params, from);
    OpenStatementRows(sql, params, visit);
}

void Connection::OpenStatementRows(const QString& sql, const Params& params, const RowVisitor& visit)
{
    VisitRows(OpenStatement(sql, params), visit);
}

void Connection::CallRows(const QString& name, const Params& args, const RowVisitor& visit)
{
    VisitRows(Call(name, args).rows, visit);
}

void Connection::RefuseWhileEnded(const QString& statement) const
{
    if (ended_)
        throw DbError(kEndedText, statement);
}

void Connection::NoteFailure()
{
    if (level_ > 0 && !ended_ && !ServerHoldsTransaction())
        ended_ = true;
}

void Connection::BeginTrans()
{
    RefuseWhileEnded(QStringLiteral("BEGIN TRANSACTION"));
    if (level_ == 0) {
        BeginOutermost();
    } else {
        try {
            Savepoint(SavepointName(level_));
        } catch (...) {
            NoteFailure();
            throw;
        }
    }
    ++level_;
}

void Connection::CommitTrans()
{
    if (level_ == 0)
        throw DbError(QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    RefuseWhileEnded(QStringLiteral("COMMIT TRANSACTION"));
    try {
        if (level_ == 1) {
            CommitOutermost();
            ++committed;
        } else {
            ReleaseSavepoint(SavepointName(level_ - 1));
        }
    } catch (...) {
        NoteFailure();
        throw;
    }
    --level_;
}

quint64 TransactionsCommitted()
{
    return committed.load(std::memory_order_relaxed);
}

void Connection::RollbackTrans()
{
    if (level_ == 0)
        throw DbError(QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    --level_;
    if (ended_) {
        // The server holds nothing more to undo; the outermost rollback ends what the back-end still keeps.
        if (level_ == 0) {
            ended_ = false;
            RollbackOutermost();
        }
        return;
    }
    try {
        if (level_ == 0)
            RollbackOutermost();
        else
            RollbackToSavepoint(SavepointName(level_));
    } catch (...) {
        NoteFailure();
        throw;
    }
}

QDateTime Connection::ServerNow()
{
    Recordset rs = Open(QStringLiteral("SELECT GETDATE() AS Now"));
    return rs.Eof() ? QDateTime() : rs.Date(QStringLiteral("Now"));
}

}  // namespace db
