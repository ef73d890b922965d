#include "platform/db/PreparedStatements.h"

#include <sqlite3.h>

#include "platform/db/DbError.h"

namespace db {

void KeptStatement::Learn(const QString& sql)
{
    if (learnt_)
        return;
    mayKeep_ = PreparedStatements::MayKeep(sql);
    widens_ = !mayKeep_ && (sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
                            sql.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive));
    changesSchema_ = PreparedStatements::ChangesSchema(sql);
    learnt_ = true;
}

bool KeptStatement::Widens(const QString& sql)
{
    Learn(sql);
    return widens_;
}

void KeptStatement::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

sqlite3_stmt* KeptStatement::Ready(sqlite3* handle, const QString& sql, const QString& batch)
{
    Learn(sql);
    if (statement_ && mayKeep_) {
        sqlite3_reset(statement_.get());
        return statement_.get();
    }
    statement_.reset();
    names_.reset();
    sqlite3_stmt* statement = nullptr;
    const void* tail = nullptr;
    if (sqlite3_prepare16_v3(handle, sql.utf16(), int(sql.size() * sizeof(QChar)), mayKeep_ ? SQLITE_PREPARE_PERSISTENT : 0,
                             &statement, &tail) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)), batch);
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
    return changed || changesSchema_;
}

std::shared_ptr<PreparedBatch> PreparedStatements::Batch(const QString& batch, const QString& currentDatabase,
                                                         const TableExists& tableExists,
                                                         const FunctionExists& functionExists)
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
    std::shared_ptr<PreparedBatch>* kept = batches_.Find(Key{batch, currentDatabase});
    return kept ? *kept : nullptr;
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
    fixed_.clear();
}

bool PreparedStatements::MayKeep(const QString& sql)
{
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {  // a literal or a quoted name, its quote doubled inside
            for (++i; i < n; ++i) {
                if (sql[i] != c)
                    continue;
                if (i + 1 < n && sql[i + 1] == c)
                    ++i;
                else
                    break;
            }
        } else if (c == u'*') {
            qsizetype before = i - 1, after = i + 1;
            while (before >= 0 && sql[before].isSpace())
                --before;
            while (after < n && sql[after].isSpace())
                ++after;
            if (!(before >= 0 && sql[before] == u'(' && after < n && sql[after] == u')'))
                return false;
        }
    }
    return true;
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
