// The embedded hospital server: a SQLite file that several workstations of one machine share,
// spoken to in the T-SQL subset that TsqlTranslator turns into SQLite.
#include <sqlite3.h>

#include <QAtomicInt>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVarLengthArray>
#include <atomic>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/db/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/NumberConversion.h"
#include "platform/db/KeptByTextPlace.h"
#include "platform/db/ParameterSizes.h"
#include "platform/db/PreparedStatements.h"
#include "platform/db/ProcedureMarks.h"
#include "platform/db/UnstorableText.h"
#include "platform/db/SqlValues.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqliteRows.h"
#include "platform/db/StatementCount.h"
#include "platform/db/StatementWatch.h"
#include "platform/db/StoredTexts.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/db/UnknownNames.h"
#include "platform/db/WriteTurns.h"

namespace db {

namespace {

constexpr int kBusyTimeoutMs = 15000;

// All a workstation knows when its wait runs out: the file's writers were too many or too slow for the wait,
// not which of them, nor why.
const QString kBusyText = QStringLiteral(
    "The hospital server's file is busy with other workstations' saves. Nothing was saved; please try again.");

const QString kScopeIdentity = QStringLiteral("SELECT SCOPE_IDENTITY()");

// Every statement stepped on any embedded connection; relaxed, since only its total is ever read.
std::atomic<quint64> statementsRun{0};

void CountStatement()
{
    statementsRun.fetch_add(1, std::memory_order_relaxed);
}

QString NextEmbeddedConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("er-embedded-%1").arg(counter.fetchAndAddRelaxed(1));
}

class EmbeddedConnection final : public Connection {
public:
    EmbeddedConnection(const QString& path, std::shared_ptr<const ProcedureRegistry> procedures,
                       std::shared_ptr<const FunctionRegistry> functions, SchemaColumnType schemaType)
        : name_(NextEmbeddedConnectionName()),
          path_(path),
          procedures_(std::move(procedures)),
          functions_(std::move(functions)),
          schemaType_(std::move(schemaType)),
          turns_(path)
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
                raw_ = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
                if (!raw_)
                    throw DbError(QStringLiteral("The SQLite driver gave no handle."));
                // SQLite opens a file it may not write read-only without a word; saves would fail one by one.
                if (sqlite3_db_readonly(raw_, "main") == 1)
                    throw DbError(QStringLiteral("The embedded hospital server at %1 is read-only for this workstation: "
                                                 "nothing could be saved. Ask for write access to the file and its folder.")
                                      .arg(path));
                RegisterTsqlFunctions(raw_, &currentDatabase_);
                if (functions_)
                    RegisterServerFunctions(raw_, *this, *functions_);
            }
            Raw(QStringLiteral("PRAGMA journal_mode=WAL"));
            // A committed number (an admission number already printed) must survive a power cut.
            Raw(QStringLiteral("PRAGMA synchronous=FULL"));
        } catch (...) {
            Close();
            throw;
        }
    }

    ~EmbeddedConnection() override { Close(); }

    Recordset OpenStatement(const QString& sql, const Params& params) override
    {
        // The last identity this connection made is the handle's to tell: no statement needed to ask it.
        if (params.isEmpty() && sql == kScopeIdentity) {
            RefuseWhileEnded(sql);
            return Recordset({QStringLiteral("last_insert_rowid()")}, {{QVariant(qint64(sqlite3_last_insert_rowid(raw_)))}});
        }
        return Statement(sql, false, [&](std::shared_ptr<PreparedBatch> kept) { return Run(sql, params, std::move(kept)).rows; });
    }
    // A statement run for its changes outside a transaction waits for its turn like a transaction does.
    int ExecuteStatement(const QString& sql, const Params& params) override
    {
        RefuseWriteWhileReading(sql);
        // A plain statement's values are checked as a procedure's arguments are (the person record is
        // written by plain statements).
        RefuseUnstorableText(QStringLiteral("the statement"), params, sql);
        // SQLite would bind a NaN as NULL, and the column's check could no longer tell it from one.
        RefuseNonFiniteNumbers(params, sql);
        return Statement(sql, true,
                         [&](std::shared_ptr<PreparedBatch> kept) { return Run(sql, params, std::move(kept)).affected; });
    }

    ProcResult Call(const QString& name, const Params& args, const QStringList& outputs) override
    {
        return CallWith(name, args, outputs, nullptr);
    }
    void CallRows(const QString& name, const Params& args, const RowVisitor& visit) override
    {
        CallWith(name, args, {}, &visit);
    }
    void OpenStatementRows(const QString& sql, const Params& params, const RowVisitor& visit) override
    {
        Statement(sql, false, [&](std::shared_ptr<PreparedBatch> kept) {
            Run(sql, params, std::move(kept), &visit);
            return 0;
        });
    }

    // A procedure's call; its rows go to visit, when given, as they are read.
    ProcResult CallWith(const QString& name, const Params& args, const QStringList& outputs, const RowVisitor* visit)
    {
        const ProcedureDef* def = FindProcedure(name);
        if (!def)
            throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), QStringLiteral("EXEC ") + name);
        if (args.size() > def->params.size())
            throw DbError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(name),
                          QStringLiteral("EXEC ") + name);
        RefuseUnstorableText(name, args);
        if (oneStatement_)
            throw DbError(QStringLiteral("The procedure %1 is registered as one statement but calls another procedure.")
                              .arg(oneStatement_->name),
                          QStringLiteral("EXEC ") + name);
        const Params received = ReceivedArguments(*def, args);
        ProcContext context{{*this, received}, {}};
        context.visit = visit;
        const ServerWork own;
        if (def->reads) {
            // A reader takes no write turn: it runs as plain reads, inside the caller's transaction if any.
            const ProcedureDef* outer = reading_;
            reading_ = def;
            auto restore = qScopeGuard([&] { reading_ = outer; });
            def->body(context);
        } else {
            RefuseWriteWhileReading(QStringLiteral("EXEC ") + name);
            const ProcedureDef* outer = oneStatement_;
            const bool oneStatement = def->OneStatementFor(args.size());
            oneStatement_ = oneStatement ? def : nullptr;
            statementsOfOne_ = 0;
            auto restore = qScopeGuard([&] { oneStatement_ = outer; });
            if (oneStatement && TransactionLevel() > 0) {
                // One statement stands or falls whole by itself, so the caller's transaction needs no
                // savepoint around it: a failure leaves that transaction as it was before the call.
                def->body(context);
            } else if (TransactionLevel() > 0 && RegisteredAsCallersRollBackWhole(*def)) {
                try {
                    def->body(context);
                } catch (...) {
                    // What ran of it stays in the transaction, which therefore ends here.
                    givenUp_ = true;
                    NoteFailure();
                    throw;
                }
            } else {
                // A procedure's statements stand or fall together, as they do on the hospital server.
                Transaction transaction(*this);
                def->body(context);
                transaction.Commit();
            }
        }
        for (const QString& declared : outputs) {
            const OutputParameter output = NamedOutput(declared);
            if (!context.result.Output(output.name).isValid())
                context.result.outputs.insert(output.name, QVariant());
        }
        if (visit && !context.visited)
            VisitRows(std::exchange(context.result.rows, {}), *visit);
        // Moved out: a copy would copy every value of the rows kept in the result itself.
        return std::move(context.result);
    }

    // The embedded server's clock is this program's, which GETDATE() reads: no statement needed to ask it.
    QDateTime ServerNow() override
    {
        RefuseWhileEnded(QStringLiteral("SELECT GETDATE()"));
        const QDateTime now = ServerClock::Now();
        if (now.timeSpec() == Qt::LocalTime && now.time().msec() == 0)
            return now;
        const QTime time = now.time();
        return QDateTime(now.date(), QTime(time.hour(), time.minute(), time.second()));
    }

    QString CurrentDatabase() const override { return currentDatabase_; }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("Embedded hospital server (%1)").arg(path_); }

    // No command waits longer for the file's lock than it may run.
    void SetCommandTimeout(int seconds) override
    {
        Connection::SetCommandTimeout(seconds);
        busyTimeoutMs_ = seconds > 0 ? std::min(kBusyTimeoutMs, seconds * 1000) : kBusyTimeoutMs;
        sqlite3_busy_timeout(raw_, busyTimeoutMs_);
    }

protected:
    // Writers take the file's lock at once, in turn, so two workstations never both read and then wait to
    // write, and none waits behind a workstation that keeps taking the lock back.
    void BeginOutermost() override
    {
        TakeTurn(QStringLiteral("BEGIN TRANSACTION"));
        try {
            Fixed(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (...) {
            turns_.Release();
            throw;
        }
    }
    void CommitOutermost() override
    {
        Fixed(QStringLiteral("COMMIT"));
        turns_.Release();
        PublishedKeptAt(0);
    }
    void RollbackOutermost() override
    {
        // Whatever the rollback says, the turn ends, and so does the transaction's work.
        auto ended = qScopeGuard([this] {
            turns_.Release();
            PublishedUndoneAbove(0);
            givenUp_ = false;
        });
        if (raw_ && sqlite3_get_autocommit(raw_) == 0)
            Fixed(QStringLiteral("ROLLBACK"));
    }
    // A transaction given up after a procedure failed half-way is over for the caller, though SQLite
    // still holds it until the rollback.
    bool ServerHoldsTransaction() override { return !givenUp_ && raw_ && sqlite3_get_autocommit(raw_) == 0; }
    void Savepoint(const QString& name) override { Fixed(QStringLiteral("SAVEPOINT ") + name); }
    // The level is the inner one while a savepoint is released, the outer one once it is rolled back to.
    void ReleaseSavepoint(const QString& name) override
    {
        Fixed(QStringLiteral("RELEASE ") + name);
        PublishedKeptAt(TransactionLevel() - 1);
    }
    void RollbackToSavepoint(const QString& name) override
    {
        Fixed(QStringLiteral("ROLLBACK TO ") + name);
        Fixed(QStringLiteral("RELEASE ") + name);
        PublishedUndoneAbove(TransactionLevel());
    }

private:
    struct Outcome {
        Recordset rows;
        int affected = 0;
    };

    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

    // A procedure registered as a reader that writes would write without its turn and outside any
    // transaction: refused, so that a wrong mark shows at once.
    void RefuseWriteWhileReading(const QString& statement) const
    {
        if (reading_)
            throw DbError(QStringLiteral("The procedure %1 is registered as a reader but writes.").arg(reading_->name),
                          statement);
    }

    // A procedure registered as one statement that runs a second would leave the first behind when the
    // second fails, with no savepoint to undo it: refused before the second runs, so a wrong mark shows at once.
    // A question of the server's catalogue reads no row and writes nothing, so none is left behind: not counted.
    void CountStatementOfOne(const QString& statement)
    {
        if (oneStatement_ && !IsCatalogueQuestion(statement) && ++statementsOfOne_ > 1)
            throw DbError(QStringLiteral("The procedure %1 is registered as one statement but runs more.")
                              .arg(oneStatement_->name),
                          statement);
    }

    void TakeTurn(const QString& statement)
    {
        if (!turns_.Take(busyTimeoutMs_))
            throw DbError(kBusyText, statement);
    }

    // One statement of a caller: a writer outside a transaction holds a turn while it runs, and a lock wait
    // that ran out says the server is busy.
    template <class Run>
    auto Statement(const QString& sql, bool writes, Run&& run) -> decltype(run(nullptr))
    {
        return Guarded(sql, [&] {
            // The batch as kept, looked up once for the catalogue's question and the run.
            std::shared_ptr<PreparedBatch> kept = prepared_.Kept(sql, currentDatabase_);
            // Published on first use, so that opening stays as quick as opening the file.
            if (publishedAt_ < 0 && (kept ? kept->namesCatalog : PreparedStatements::NamesCatalog(sql))) {
                PublishProcedureCatalog();
                publishedAt_ = TransactionLevel();
                kept.reset();  // the catalogue's tables are new: the batch is looked up again
            }
            const bool ownTurn = writes && TransactionLevel() == 0;
            if (ownTurn)
                TakeTurn(sql);
            auto endTurn = qScopeGuard([&] {
                if (ownTurn)
                    turns_.Release();
            });
            try {
                return run(std::move(kept));
            } catch (const DbError& error) {
                if (LockWaitRanOut(error.ServerText()))
                    throw DbError(kBusyText, sql);
                throw;
            }
        });
    }

    // The connection's last error, when it is the one the failure reports, says whether a lock wait ran out.
    bool LockWaitRanOut(const QString& failure) const
    {
        const int code = sqlite3_errcode(raw_) & 0xff;
        return (code == SQLITE_BUSY || code == SQLITE_LOCKED) &&
               failure.contains(QString::fromUtf8(sqlite3_errmsg(raw_)), Qt::CaseInsensitive);
    }

    // The procedure a name calls, remembered by the name as written and the database a name without one
    // runs in (the registry does not change).
    const ProcedureDef* FindProcedure(const QString& name)
    {
        if (!procedures_)
            return nullptr;
        // A procedure called row after row (a check for every row of a list) is named by the same literal
        // each time: known by where its text lies, without hashing the name again.
        if (const ProcedureDef* const* last = lastProcedures_.Find(name, currentDatabase_))
            return *last;
        const QString key = name.contains(QLatin1Char('.')) ? name : currentDatabase_ + QLatin1String("..") + name;
        auto it = procedureByName_.constFind(key);
        if (it == procedureByName_.constEnd())
            it = procedureByName_.insert(key, procedures_->Find(name, currentDatabase_));
        lastProcedures_.Keep(name, currentDatabase_, it.value());
        return it.value();
    }

    void Close()
    {
        prepared_.Clear();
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
        CountStatement();
        if (!query.exec(sql)) {
            const QString failure = query.lastError().text();
            throw DbError(LockWaitRanOut(failure) ? kBusyText : failure, sql);
        }
    }

    // Runs a statement that no schema changes, prepared once; answers whether SQLite found the schema changed.
    bool Fixed(const QString& sql)
    {
        KeptStatement& kept = prepared_.Fixed(sql);
        sqlite3_stmt* statement = kept.Ready(raw_, sql, sql);
        CountStatement();
        const int stepped = sqlite3_step(statement);
        const QString error = stepped == SQLITE_ROW || stepped == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(raw_));
        sqlite3_reset(statement);
        if (!error.isNull())
            throw DbError(LockWaitRanOut(error) ? kBusyText : error, sql);
        return kept.SchemaChangedInRun();
    }

    bool TableExists(const QString& qualified) const
    {
        QSqlQuery query(Database());
        query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
        query.addBindValue(qualified);
        return query.exec() && query.next();
    }

    // A table's columns as the file declares them, asked once per table while the schema stands; null for a
    // table the file lacks.
    std::shared_ptr<const tsql::TableColumns> ColumnsOf(const QString& qualified)
    {
        const QString key = qualified.toUpper();
        if (auto it = columns_.constFind(key); it != columns_.constEnd())
            return it.value();
        sqlite3_stmt* listed = nullptr;
        if (sqlite3_prepare_v2(raw_, "SELECT name, type FROM pragma_table_info(?1)", -1, &listed, nullptr) != SQLITE_OK) {
            sqlite3_finalize(listed);
            return nullptr;
        }
        const QByteArray name = qualified.toUtf8();
        sqlite3_bind_text(listed, 1, name.constData(), int(name.size()), SQLITE_STATIC);
        auto table = std::make_shared<tsql::TableColumns>();
        while (sqlite3_step(listed) == SQLITE_ROW) {
            const auto text = [&](int column) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(listed, column)),
                                         sqlite3_column_bytes(listed, column));
            };
            const tsql::StoredType type = tsql::StoredTypeOf(DeclaredType(qualified, text(0), text(1)));
            table->names.append(text(0));
            table->types.append(type);
            table->byName.insert(text(0).toUpper(), type);
        }
        sqlite3_finalize(listed);
        std::shared_ptr<const tsql::TableColumns> found = table->names.isEmpty() ? nullptr : std::move(table);
        columns_.insert(key, found);
        return found;
    }

    // An older file's column converts as the same column of a new file: "REAL" and "DECIMAL REAL" say
    // neither money from decimal nor a decimal's digits, "TEXT" no text's length, and the upgrade leaves a
    // column's type as it is. A text column takes only a text type's length from the schema.
    QString DeclaredType(const QString& table, const QString& column, const QString& declared) const
    {
        if (!schemaType_ || !tsql::IsOlderTypeName(declared))
            return declared;
        const QString shipped = schemaType_(table, column);
        if (shipped.isEmpty() || (tsql::IsOlderTextTypeName(declared) && tsql::StoredTypeOf(shipped).kind != tsql::StoredAs::Text))
            return declared;
        return shipped;
    }

    // Runs a batch: the one kept for it when the caller has looked it up, or the one kept or translated now.
    // With visit given, the rows go to it instead of the outcome: as they are read when the batch is one
    // statement, after the run otherwise.
    Outcome Run(const QString& batch, const Params& params, std::shared_ptr<PreparedBatch> kept = nullptr,
                const RowVisitor* visit = nullptr)
    {
        // Held to the end of the run: a procedure or a schema change on the way may drop it from the cache.
        const std::shared_ptr<PreparedBatch> prepared =
            kept ? std::move(kept)
                 : prepared_.Batch(batch, currentDatabase_, [this](const QString& name) { return TableExists(name); },
                                   [this](const QString& name) { return functions_ && functions_->Find(name); },
                                   [this](const QString& name) { return ColumnsOf(name); });
        Outcome outcome;
        if (visit && prepared->steps.size() == 1 && prepared->steps[0].kind == tsql::Step::Sql) {
            RunStatement(prepared->steps[0], prepared->statements[0], params, batch, outcome, visit);
            return outcome;
        }
        for (qsizetype i = 0; i < prepared->steps.size(); ++i) {
            const tsql::Step& step = prepared->steps[i];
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
                RunStatement(step, prepared->statements[size_t(i)], params, batch, outcome);
                break;
            case tsql::Step::If: {
                Outcome condition;
                RunStatement(step, prepared->statements[size_t(i)], params, batch, condition);
                if (condition.rows.Number(0) == 0)
                    i = step.bodyEnd - 1;
                break;
            }
            }
        }
        if (visit)
            VisitRows(std::exchange(outcome.rows, {}), *visit);
        return outcome;
    }

    void RunStatement(const tsql::Step& step, KeptStatement& kept, const Params& params, const QString& batch,
                      Outcome& outcome, const RowVisitor* visit = nullptr)
    {
        CountStatementOfOne(batch);
        for (int index : step.params)
            if (index >= params.size())
                throw DbError(QStringLiteral("The statement has more '?' than values bound."), batch);
        sqlite3_stmt* statement = kept.Ready(raw_, step.sql, batch);
        if (!statement)
            return;  // a text without a statement does nothing
        // The statement is reset whatever happens, so it holds no lock between runs; the values bound stay
        // alive until then.
        struct Reset {
            sqlite3_stmt* statement;
            ~Reset() { sqlite3_reset(statement); }
        } reset{statement};
        if (sqlite3_bind_parameter_count(statement) != step.params.size())
            throw DbError(QStringLiteral("Parameter count mismatch"), batch);
        QVarLengthArray<QVariant, 48> bound;
        QVarLengthArray<QByteArray, 48> texts;
        for (int k = 0; k < step.params.size(); ++k) {
            const QVariant* value = &params[step.params[k]];
            texts.append(QByteArray());
            // Only a date or time is bound in another form than it comes in (the store's text): every other
            // value binds as it stands, without a copy.
            const int type = value->typeId();
            if (type == QMetaType::QDateTime && !value->isNull()) {
                // With its thousandths, as the hospital's driver sends a moment: the column's type rounds them
                // as it keeps them, instead of their being cut off here.
                bound.append(dates::ToStoreWithMilliseconds(*static_cast<const QDateTime*>(value->constData())));
                value = &bound.back();
            } else if (type == QMetaType::QDateTime || type == QMetaType::QDate || type == QMetaType::QTime) {
                bound.append(ToBound(*value));
                value = &bound.back();
            }
            // A text for a sized text column is held to its length here, where one that fits costs a comparison.
            if (const int length = step.textLengths[k]; length > 0) {
                QString cut;
                switch (FitBoundValue(*value, length, cut)) {
                case BoundText::AsItStands:
                    break;
                case BoundText::Cut:
                    bound.append(cut);
                    value = &bound.back();
                    break;
                case BoundText::Refused:
                    throw DbError(QLatin1String(kTextTruncated), batch);
                }
            }
            BindValue(statement, k + 1, *value, texts.back());
        }
        CountStatement();
        const int stepped = sqlite3_step(statement);
        if (kept.SchemaChangedInRun()) {
            prepared_.SchemaChanged();
            columns_.clear();
        }
        if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
            throw DbError(unknown_names::InServerWords(QString::fromUtf8(sqlite3_errmsg(raw_))), batch);
        if (sqlite3_column_count(statement) > 0 && visit)
            VisitRows(raw_, statement, stepped, batch, &kept.Names(), *visit);
        else if (sqlite3_column_count(statement) > 0)
            outcome.rows = ReadRows(raw_, statement, stepped, batch, &kept.Names());
        else
            outcome.affected = sqlite3_changes(raw_);
    }

    // The published parameters' rows go with the transaction they were published in: kept by its commit into the
    // level it commits to, undone by a rollback of any level they were published above.
    void PublishedKeptAt(int level) { publishedAt_ = std::min(publishedAt_, level); }
    void PublishedUndoneAbove(int level)
    {
        if (publishedAt_ > level)
            publishedAt_ = -1;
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
        Raw(QStringLiteral("DELETE FROM \"INFORMATION_SCHEMA.PARAMETERS\""));
        Raw(QStringLiteral("DELETE FROM \"SYS.PROCEDURES\""));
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
    const SchemaColumnType schemaType_;
    QString currentDatabase_;
    sqlite3* raw_ = nullptr;
    WriteTurns turns_;
    int busyTimeoutMs_ = kBusyTimeoutMs;
    // The transaction level the procedure parameters were published at; -1 while they are not.
    int publishedAt_ = -1;
    PreparedStatements prepared_;
    QHash<QString, const ProcedureDef*> procedureByName_;
    KeptByTextPlace<const ProcedureDef*, 8> lastProcedures_;
    // The columns of the tables written since the schema last changed, by their upper-case names.
    QHash<QString, std::shared_ptr<const tsql::TableColumns>> columns_;
    // The reading procedure running now; null when none.
    const ProcedureDef* reading_ = nullptr;
    // The procedure registered as one statement running now (null when none), and the statements it has run.
    const ProcedureDef* oneStatement_ = nullptr;
    int statementsOfOne_ = 0;
    // Set when a procedure registered as CallersRollBackWhole failed inside the open transaction.
    bool givenUp_ = false;
};

}  // namespace

quint64 EmbeddedStatementsRun()
{
    return statementsRun.load(std::memory_order_relaxed);
}

std::unique_ptr<Connection> OpenEmbedded(const QString& path, std::shared_ptr<const ProcedureRegistry> procedures,
                                         std::shared_ptr<const FunctionRegistry> functions, SchemaColumnType schemaType)
{
    return std::make_unique<EmbeddedConnection>(path, std::move(procedures), std::move(functions), std::move(schemaType));
}

}  // namespace db
