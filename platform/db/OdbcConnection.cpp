// The hospital's SQL Server through ODBC: statements go unchanged, procedures as EXEC.
#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/ParameterSizes.h"
#include "platform/db/QtSqlRows.h"
#include "platform/db/TsqlTranslator.h"

namespace db {

namespace {

QString NextOdbcConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("er-odbc-%1").arg(counter.fetchAndAddRelaxed(1));
}

class OdbcConnection final : public Connection {
public:
    explicit OdbcConnection(const QString& connectionString)
        : name_(NextOdbcConnectionName()), connectionString_(connectionString),
          described_(connection_string::WithoutSecrets(connectionString))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        database.setDatabaseName(connectionString);
        if (!database.open()) {
            const QString text = Scrubbed(database.lastError().text());
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw DbError(QStringLiteral("Cannot connect to the hospital server (%1): %2").arg(described_, text));
        }
    }

    ~OdbcConnection() override
    {
        {
            QSqlDatabase database = QSqlDatabase::database(name_, false);
            if (database.isOpen()) {
                if (TransactionLevel() > 0)
                    database.rollback();
                database.close();
            }
        }
        QSqlDatabase::removeDatabase(name_);
    }

    Recordset OpenStatement(const QString& sql, const Params& params) override
    {
        return Guarded(sql, [&] {
            tsql::RefuseTransactionControl(sql);
            QSqlQuery query = Run(sql, params, {});
            return query.isSelect() ? ReadRows(query, sql) : Recordset();
        });
    }

    int ExecuteStatement(const QString& sql, const Params& params) override
    {
        return Guarded(sql, [&] {
            tsql::RefuseTransactionControl(sql);
            return Run(sql, params, {}).numRowsAffected();
        });
    }

    ProcResult Call(const QString& name, const Params& args, const QStringList& outputs) override
    {
        // The name goes into the EXEC text as it is: only a name may.
        if (!ProcedureRegistry::IsPlainName(name))
            throw DbError(QStringLiteral("'%1' is no procedure name.").arg(name), QStringLiteral("EXEC"));
        return Guarded(name, [&] { return CallChecked(name, args, outputs); });
    }

    QString CurrentDatabase() const override
    {
        QSqlQuery query(Database());
        return query.exec(QStringLiteral("SELECT DB_NAME()")) && query.next() ? query.value(0).toString() : QString();
    }

    bool IsEmbedded() const override { return false; }
    QString Describe() const override { return described_; }

protected:
    void BeginOutermost() override
    {
        if (!Database().transaction())
            throw DbError(Scrubbed(Database().lastError().text()), QStringLiteral("BEGIN TRANSACTION"));
    }
    void CommitOutermost() override
    {
        if (!Database().commit())
            throw DbError(Scrubbed(Database().lastError().text()), QStringLiteral("COMMIT TRANSACTION"));
    }
    // Also after the server ended the transaction: it puts the driver back into autocommit.
    void RollbackOutermost() override
    {
        if (!Database().rollback())
            throw DbError(Scrubbed(Database().lastError().text()), QStringLiteral("ROLLBACK TRANSACTION"));
    }
    void Savepoint(const QString& name) override { Run(QStringLiteral("SAVE TRANSACTION ") + name, {}, {}); }
    void ReleaseSavepoint(const QString&) override {}  // the server keeps a savepoint until the transaction ends
    void RollbackToSavepoint(const QString& name) override { Run(QStringLiteral("ROLLBACK TRANSACTION ") + name, {}, {}); }
    // The server ends a transaction on its own after some errors (a deadlock, XACT_ABORT); one that cannot be
    // asked is taken as ended.
    bool ServerHoldsTransaction() override
    {
        QSqlQuery query(Database());
        return query.exec(QStringLiteral("SELECT @@TRANCOUNT")) && query.next() && query.value(0).toInt() > 0;
    }

private:
    ProcResult CallChecked(const QString& name, const Params& args, const QStringList& outputs)
    {
        QStringList marks;
        for (int i = 0; i < args.size(); ++i)
            marks.append(QStringLiteral("?"));
        for (int i = 0; i < outputs.size(); ++i)
            marks.append(QStringLiteral("? OUTPUT"));
        const QString sql = QStringLiteral("EXEC ") + name + (marks.isEmpty() ? QString() : u' ' + marks.join(QStringLiteral(", ")));
        QSqlQuery query = Run(sql, args, outputs);
        ProcResult result;
        if (query.isSelect())
            result.rows = ReadRows(query, sql);
        for (int i = 0; i < outputs.size(); ++i)
            result.outputs.insert(NamedOutput(outputs[i]).name, query.boundValue(int(args.size()) + i));
        return result;
    }

    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

    QSqlQuery Run(const QString& sql, const Params& params, const QStringList& outputs)
    {
        QSqlQuery query(Database());
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw DbError(Scrubbed(query.lastError().databaseText()), sql);
        for (const QVariant& value : params)
            query.addBindValue(value.isValid() ? value : QVariant(QMetaType::fromType<QString>()));
        // The driver sizes an output's buffer by the text bound to it; bound for output only, none of that
        // text reaches the server, where the parameter starts empty. A call that declares no size gets the
        // widest text the driver binds.
        for (const QString& output : outputs) {
            const int size = NamedOutput(output).size;
            query.addBindValue(QString(size > 0 ? size : 4000, u' '), QSql::Out);
        }
        if (!query.exec())
            throw DbError(Scrubbed(query.lastError().databaseText()), sql);
        return query;
    }

    // The driver's own messages may quote the connection string.
    QString Scrubbed(const QString& message) const { return connection_string::Scrubbed(message, connectionString_); }

    QString name_;
    QString connectionString_;  // holds the password: never shown
    QString described_;
};

}  // namespace

std::unique_ptr<Connection> OpenOdbc(const QString& connectionString)
{
    return std::make_unique<OdbcConnection>(connectionString);
}

}  // namespace db
