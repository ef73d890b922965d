// The embedded hospital server: a SQLite file that several workstations of one machine share,
// spoken to in the T-SQL subset that TsqlTranslator turns into SQLite.
#include <sqlite3.h>

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/db/QtSqlRows.h"
#include "platform/db/SqlValues.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"

namespace db {

namespace {

constexpr int kBusyTimeoutMs = 15000;

QString NextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("er-embedded-%1").arg(counter.fetchAndAddRelaxed(1));
}

class EmbeddedConnection final : public Connection {
public:
    EmbeddedConnection(const QString& path, std::shared_ptr<const ProcedureRegistry> procedures,
                       std::shared_ptr<const FunctionRegistry> functions)
        : name_(NextConnectionName()), path_(path), procedures_(std::move(procedures)), functions_(std::move(functions))
    {
        // A file that cannot be opened, or is no database, leaves no connection open behind the error.
        try {
            {
                QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
                database.setDatabaseName(path);
                database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
                if (!database.open())
                    throw DbError(QStringLiteral("Cannot open the embedded hospital server at %1: %2")
                                      .arg(path, database.lastError().text()));
                const QVariant handle = database.driver()->handle();
                sqlite3* raw = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
                if (!raw)
                    throw DbError(QStringLiteral("The SQLite driver gave no handle."));
                RegisterTsqlFunctions(raw, &currentDatabase_);
                if (functions_)
                    RegisterServerFunctions(raw, *this, *functions_);
            }
            Raw(QStringLiteral("PRAGMA journal_mode=WAL"));
            Raw(QStringLiteral("PRAGMA synchronous=NORMAL"));
            PublishProcedureCatalog();
        } catch (...) {
            Close();
            throw;
        }
    }

    ~EmbeddedConnection() override { Close(); }

    Recordset Open(const QString& sql, const Params& params) override { return Run(sql, params).rows; }
    int Execute(const QString& sql, const Params& params) override { return Run(sql, params).affected; }

    ProcResult Call(const QString& name, const Params& args, const QStringList& outputs) override
    {
        const ProcedureDef* def = procedures_ ? procedures_->Find(name) : nullptr;
        if (!def)
            throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), QStringLiteral("EXEC ") + name);
        if (args.size() > def->params.size())
            throw DbError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(name),
                          QStringLiteral("EXEC ") + name);
        // A procedure's statements stand or fall together, as they do on the hospital server.
        Transaction transaction(*this);
        ProcContext context{{*this, args}, {}};
        def->body(context);
        transaction.Commit();
        for (const QString& output : outputs)
            if (!context.result.Output(output).isValid())
                context.result.outputs.insert(output, QVariant());
        return context.result;
    }

    QString CurrentDatabase() const override { return currentDatabase_; }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("Embedded hospital server (%1)").arg(path_); }

protected:
    // Writers take the file's lock at once, so two workstations never both read and then wait to write.
    void BeginOutermost() override { Raw(QStringLiteral("BEGIN IMMEDIATE")); }
    void CommitOutermost() override { Raw(QStringLiteral("COMMIT")); }
    void RollbackOutermost() override { Raw(QStringLiteral("ROLLBACK")); }
    void Savepoint(const QString& name) override { Raw(QStringLiteral("SAVEPOINT ") + name); }
    void ReleaseSavepoint(const QString& name) override { Raw(QStringLiteral("RELEASE ") + name); }
    void RollbackToSavepoint(const QString& name) override
    {
        Raw(QStringLiteral("ROLLBACK TO ") + name);
        Raw(QStringLiteral("RELEASE ") + name);
    }

private:
    struct Outcome {
        Recordset rows;
        int affected = 0;
    };

    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

    void Close()
    {
        {
            QSqlDatabase database = Database();
            if (database.isOpen()) {
                if (TransactionLevel() > 0)
                    QSqlQuery(QStringLiteral("ROLLBACK"), database);
                database.close();
            }
        }
        QSqlDatabase::removeDatabase(name_);
    }

    void Raw(const QString& sql)
    {
        QSqlQuery query(Database());
        if (!query.exec(sql))
            throw DbError(query.lastError().text(), sql);
    }

    bool TableExists(const QString& qualified) const
    {
        QSqlQuery query(Database());
        query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
        query.addBindValue(qualified);
        return query.exec() && query.next();
    }

    Outcome Run(const QString& batch, const Params& params)
    {
        tsql::Context context;
        context.currentDatabase = currentDatabase_;
        context.tableExists = [this](const QString& name) { return TableExists(name); };
        context.functionExists = [this](const QString& name) { return functions_ && functions_->Find(name); };
        const QList<tsql::Step> steps = tsql::Translate(batch, context);
        Outcome outcome;
        for (int i = 0; i < steps.size(); ++i) {
            const tsql::Step& step = steps[i];
            switch (step.kind) {
            case tsql::Step::Use:
                currentDatabase_ = step.name;
                break;
            case tsql::Step::Exec: {
                Params args;
                for (const tsql::ExecArg& arg : step.args) {
                    if (arg.param >= params.size())
                        throw DbError(QStringLiteral("The statement has more '?' than values bound."), batch);
                    args.append(arg.param >= 0 ? params[arg.param] : arg.literal);
                }
                outcome.rows = Call(step.name, args, {}).rows;
                break;
            }
            case tsql::Step::Sql:
                RunStatement(step, params, batch, outcome);
                break;
            case tsql::Step::If: {
                Outcome condition;
                RunStatement(step, params, batch, condition);
                if (condition.rows.Number(0) == 0)
                    i = step.bodyEnd - 1;
                break;
            }
            }
        }
        return outcome;
    }

    void RunStatement(const tsql::Step& step, const Params& params, const QString& batch, Outcome& outcome)
    {
        QSqlQuery query(Database());
        query.setForwardOnly(true);
        if (!query.prepare(step.sql))
            throw DbError(query.lastError().databaseText(), batch);
        for (int index : step.params) {
            if (index >= params.size())
                throw DbError(QStringLiteral("The statement has more '?' than values bound."), batch);
            query.addBindValue(ToBound(params[index]));
        }
        if (!query.exec())
            throw DbError(query.lastError().databaseText(), batch);
        if (query.isSelect())
            outcome.rows = ReadRows(query, batch);
        else
            outcome.affected = query.numRowsAffected();
        query.finish();
    }

    // The server's lists of procedures and of their parameters, which sys.procedures and
    // information_schema.parameters answer.
    void PublishProcedureCatalog()
    {
        Raw(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"INFORMATION_SCHEMA.PARAMETERS\" ("
                           "SPECIFIC_CATALOG TEXT COLLATE TSQL, SPECIFIC_SCHEMA TEXT COLLATE TSQL, "
                           "SPECIFIC_NAME TEXT COLLATE TSQL, ORDINAL_POSITION INTEGER, "
                           "PARAMETER_MODE TEXT, PARAMETER_NAME TEXT COLLATE TSQL)"));
        Raw(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"SYS.PROCEDURES\" ("
                           "DATABASE_NAME TEXT COLLATE TSQL, name TEXT COLLATE TSQL, type TEXT, type_desc TEXT)"));
        if (!procedures_)
            return;
        QSqlQuery procedure(Database());
        procedure.prepare(QStringLiteral("INSERT INTO \"SYS.PROCEDURES\" VALUES (?, ?, 'P', 'SQL_STORED_PROCEDURE')"));
        QSqlQuery insert(Database());
        insert.prepare(QStringLiteral("INSERT INTO \"INFORMATION_SCHEMA.PARAMETERS\" VALUES (?, 'dbo', ?, ?, ?, ?)"));
        for (const ProcedureDef* def : procedures_->All()) {
            const QString normal = ProcedureRegistry::NormalName(def->name);
            const QString database = normal.section(QLatin1String(".."), 0, 0);
            const QString object = def->name.section(QLatin1Char('.'), -1);
            procedure.addBindValue(database);
            procedure.addBindValue(object);
            if (!procedure.exec())
                throw DbError(procedure.lastError().text(), procedure.lastQuery());
            for (int i = 0; i < def->params.size(); ++i) {
                const bool output = def->params[i].endsWith(QLatin1String(" OUTPUT"), Qt::CaseInsensitive);
                insert.addBindValue(database);
                insert.addBindValue(object);
                insert.addBindValue(i + 1);
                insert.addBindValue(output ? QStringLiteral("INOUT") : QStringLiteral("IN"));
                insert.addBindValue(def->params[i].section(QLatin1Char(' '), 0, 0));
                if (!insert.exec())
                    throw DbError(insert.lastError().text(), insert.lastQuery());
            }
        }
    }

    QString name_;
    QString path_;
    std::shared_ptr<const ProcedureRegistry> procedures_;
    std::shared_ptr<const FunctionRegistry> functions_;
    QString currentDatabase_;
};

}  // namespace

std::unique_ptr<Connection> OpenEmbedded(const QString& path, std::shared_ptr<const ProcedureRegistry> procedures,
                                         std::shared_ptr<const FunctionRegistry> functions)
{
    return std::make_unique<EmbeddedConnection>(path, std::move(procedures), std::move(functions));
}

}  // namespace db
