#include "platform/db/PreparedStatements.h"

#include <sqlite3.h>

#include "platform/db/DbError.h"
#include "platform/db/UnknownNames.h"

namespace db {

void KeptStatement::Learn(const QString& sql)
{
    if (learnt_)
        return;
    changesSchema_ = PreparedStatements::ChangesSchema(sql);
    learnt_ = true;
}

void KeptStatement::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

sqlite3_stmt* KeptStatement::Ready(sqlite3* handle, const QString& sql, const QString& batch)
{
    Learn(sql);
    // Every statement is kept, a '*' too: SQLite prepares it again as it runs once the schema has changed
    // (another workstation's new column included), and its rows are read by the width it then has.
    if (statement_) {
        sqlite3_reset(statement_.get());
        return statement_.get();
    }
    statement_.reset();
    names_.reset();
    sqlite3_stmt* statement = nullptr;
    const void* tail = nullptr;
    if (sqlite3_prepare16_v3(handle, sql.utf16(), int(sql.size() * sizeof(QChar)), SQLITE_PREPARE_PERSISTENT,
                             &statement, &tail) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw DbError(unknown_names::InServerWords(QString::fromUtf8(sqlite3_errmsg(handle))), batch);
    }
    const qsizetype used = static_cast<const QChar*>(tail) - reinterpret_cast<const QChar*>(sql.utf16());
    if (tail && !QStringView(sql).mid(used).trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        throw DbError(QStringLiteral("Unable to execute multiple statements at a time"), batch);
    }
    statement_.reset(statement);
    reprepares_ = statement ? sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
    return statement;
}

bool KeptStatement::SchemaChangedInRun()
{
    if (!statement_)
        return changesSchema_;
    const int reprepares = sqlite3_stmt_status(statement_.get(), SQLITE_STMTSTATUS_REPREPARE, 0);
    const bool changed = reprepares != reprepares_;
    reprepares_ = reprepares;
    if (changed)
        names_.reset();
    return changed || changesSchema_;
}

std::shared_ptr<PreparedBatch> PreparedStatements::Batch(const QString& batch, const QString& currentDatabase,
                                                         const TableExists& tableExists,
                                                         const FunctionExists& functionExists,
                                                         const TableColumnsOf& tableColumns)
{
    const Key key{batch, currentDatabase};
    if (std::shared_ptr<PreparedBatch>* kept = batches_.Find(key))
        return *kept;
    bool restsOnAbsence = false;
    tsql::Context context;
    context.currentDatabase = currentDatabase;
    context.tableExists = [&](const QString& name) {
        const bool exists = tableExists(name);
        restsOnAbsence = restsOnAbsence || !exists;
        return exists;
    };
    context.functionExists = functionExists;
    context.tableColumns = tableColumns;
    auto prepared = std::make_shared<PreparedBatch>();
    prepared->namesCatalog = NamesCatalog(batch);
    prepared->steps = tsql::Translate(batch, context);
    prepared->statements.resize(size_t(prepared->steps.size()));
    if (!restsOnAbsence)
        batches_.Insert(key, prepared);
    return prepared;
}

std::shared_ptr<PreparedBatch> PreparedStatements::Kept(const QString& batch, const QString& currentDatabase)
{
    if (const std::shared_ptr<PreparedBatch>* recent = recent_.Find(batch, currentDatabase))
        return *recent;
    std::shared_ptr<PreparedBatch>* kept = batches_.Find(Key{batch, currentDatabase});
    if (!kept)
        return nullptr;
    recent_.Keep(batch, currentDatabase, *kept);
    return *kept;
}

KeptStatement& PreparedStatements::Fixed(const QString& sql)
{
    std::shared_ptr<KeptStatement>& kept = fixed_[sql];
    if (!kept)
        kept = std::make_shared<KeptStatement>();
    return *kept;
}

void PreparedStatements::Clear()
{
    batches_.Clear();
    recent_.Clear();
    fixed_.clear();
}

bool PreparedStatements::NamesCatalog(const QString& batch)
{
    return batch.contains(QLatin1String("information_schema"), Qt::CaseInsensitive) ||
           batch.contains(QLatin1String("sys.procedures"), Qt::CaseInsensitive);
}

bool PreparedStatements::ChangesSchema(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : {"CREATE", "ALTER", "DROP"}) {
        const QLatin1String w(word);
        if (text.startsWith(w, Qt::CaseInsensitive) && (text.size() == w.size() || text[w.size()].isSpace()))
            return true;
    }
    return false;
}

}  // namespace db
