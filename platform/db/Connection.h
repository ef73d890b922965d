#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <source_location>

#include "platform/db/CatalogueMemory.h"
#include "platform/db/DbError.h"
#include "platform/db/FunctionRegistry.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

namespace db {

using Params = QVariantList;

// The session's connection to the hospital's databases. SQL is T-SQL with objects written
// DATABASE..object and every outside value bound to a '?' in order.
class Connection {
public:
    virtual ~Connection() = default;

    // Runs a query (or an EXEC) and reads its rows. `from` is where the caller sent it from, for the
    // statement watch (StatementWatch.h); callers leave it to its default.
    Recordset Open(const QString& sql, const Params& params = {}, std::source_location from = std::source_location::current());
    // Runs a statement; answers the rows it affected.
    int Execute(const QString& sql, const Params& params = {}, std::source_location from = std::source_location::current());
    // Calls DATABASE..name with its arguments in order, then the named output parameters.
    virtual ProcResult Call(const QString& name, const Params& args = {}, const QStringList& outputs = {}) = 0;
    // As Open and Call, but each row is handed to visit as it is read and none is kept (see RowView).
    void OpenRows(const QString& sql, const Params& params, const RowVisitor& visit,
                  std::source_location from = std::source_location::current());
    virtual void CallRows(const QString& name, const Params& args, const RowVisitor& visit);

    // A transaction begun inside another is a savepoint: its rollback undoes only its own work.
    // Each call moves the level by one at most, whether the server's part succeeds or not.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int TransactionLevel() const { return level_; }
    // True once the server has ended the open transaction on its own, after a statement it treats as fatal
    // to it (a full disk, an I/O error): every statement, commit and nested begin then fails until the
    // outermost transaction has been rolled back, so nothing runs outside the caller's transaction.
    bool TransactionEnded() const { return ended_; }

    // The database that statements naming none run in (changed by "USE db").
    virtual QString CurrentDatabase() const = 0;
    virtual bool IsEmbedded() const = 0;
    virtual QString Describe() const = 0;  // for the status bar and logs; never holds a secret

    int CommandTimeout() const { return commandTimeout_; }
    virtual void SetCommandTimeout(int seconds) { commandTimeout_ = seconds; }

    // The server's own date and time (GETDATE()), to the second.
    virtual QDateTime ServerNow();

    // What the server's catalogue answered of the tables and columns asked about (Catalogue.h), each asked
    // once on this connection, and what was made of the answers: a new sign-in opens a new connection and
    // asks again.
    CatalogueMemory& Catalogue() { return catalogue_; }

protected:
    // What each back-end does for Open, Execute and OpenRows.
    virtual Recordset OpenStatement(const QString& sql, const Params& params) = 0;
    virtual int ExecuteStatement(const QString& sql, const Params& params) = 0;
    virtual void OpenStatementRows(const QString& sql, const Params& params, const RowVisitor& visit);

    // Runs one statement for a back-end: refused while the transaction is ended; a failure inside a
    // transaction asks the server whether the transaction lives on.
    template <class Run>
    auto Guarded(const QString& statement, Run&& run) -> decltype(run())
    {
        RefuseWhileEnded(statement);
        try {
            return run();
        } catch (const DbError& error) {
            NoteFailure();
            ThrowWhenAssumedNameMissing(error, statement);
            throw;
        } catch (...) {
            NoteFailure();
            throw;
        }
    }
    void RefuseWhileEnded(const QString& statement) const;
    // A failure for a table or column the program assumes the server holds (Catalogue.h) is thrown again
    // with the one message that says which the server lacks; any other failure is left as it is.
    static void ThrowWhenAssumedNameMissing(const DbError& error, const QString& statement);
    // After a failure: marks the transaction ended when the server no longer holds one.
    void NoteFailure();
    // Whether the server still holds the open transaction.
    virtual bool ServerHoldsTransaction() = 0;

    // What each back-end says to begin, commit and roll back the outermost transaction and a savepoint.
    // RollbackOutermost must also end quietly when the server has already ended the transaction.
    virtual void BeginOutermost() = 0;
    virtual void CommitOutermost() = 0;
    virtual void RollbackOutermost() = 0;
    virtual void Savepoint(const QString& name) = 0;
    virtual void ReleaseSavepoint(const QString& name) = 0;
    virtual void RollbackToSavepoint(const QString& name) = 0;

private:
    int commandTimeout_ = 30;
    int level_ = 0;
    bool ended_ = false;
    CatalogueMemory catalogue_;
};

template <class Made>
const Made& PerConnection<Made>::On(Connection& conn) const
{
    return conn.Catalogue().MadeBy<Made>(this, [&] { return make_(conn); });
}

// Begins in its constructor; rolls back in its destructor unless Commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& conn) : conn_(conn) { conn_.BeginTrans(); }
    ~Transaction()
    {
        if (!done_) {
            done_ = true;
            try {
                conn_.RollbackTrans();
            } catch (...) {
                // A rollback that fails leaves nothing more to undo; the original error is the one to report.
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit()
    {
        conn_.CommitTrans();
        done_ = true;
    }
    // Rolls back once: a rollback that fails is not tried again by the destructor.
    void Rollback()
    {
        done_ = true;
        conn_.RollbackTrans();
    }

private:
    Connection& conn_;
    bool done_ = false;
};

// The type the program's own schema declares for a table's column ("BILLING..tbBillDailyBill", "Quantity") as
// the store keeps it ("DECIMAL REAL(12,4)"); empty for a column the schema does not have.
using SchemaColumnType = std::function<QString(const QString& table, const QString& column)>;

// Opens the embedded server's file (created empty when missing) with the procedures and functions it answers.
// A column of an older file, declared before the store kept a type's name, digits and length, converts what
// is written into it by the type schemaType gives it.
std::unique_ptr<Connection> OpenEmbedded(const QString& path, std::shared_ptr<const ProcedureRegistry> procedures,
                                         std::shared_ptr<const FunctionRegistry> functions = nullptr,
                                         SchemaColumnType schemaType = {});
// Opens the hospital's SQL Server through an ODBC connection string.
std::unique_ptr<Connection> OpenOdbc(const QString& connectionString);

}  // namespace db
