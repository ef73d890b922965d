#include "platform/db/PreparedStatements.h"

#include <sqlite3.h>

#include <QSqlError>
#include <QSqlResult>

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

QSqlQuery& KeptStatement::Ready(const QString& connection, const QString& sql, const QString& batch)
{
    Learn(sql);
    if (query_ && mayKeep_)
        return *query_;
    query_ = std::make_unique<QSqlQuery>(QSqlDatabase::database(connection, false));
    query_->setForwardOnly(true);
    if (!query_->prepare(sql)) {
        const QString text = query_->lastError().databaseText();
        query_.reset();
        throw DbError(text, batch);
    }
    const QVariant handle = query_->result()->handle();
    handle_ = handle.isValid() ? *static_cast<sqlite3_stmt* const*>(handle.constData()) : nullptr;
    reprepares_ = handle_ ? sqlite3_stmt_status(handle_, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
    names_.reset();
    return *query_;
}

bool KeptStatement::SchemaChangedInRun()
{
    if (!handle_)
        return changesSchema_;
    const int reprepares = sqlite3_stmt_status(handle_, SQLITE_STMTSTATUS_REPREPARE, 0);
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
    prepared->steps = tsql::Translate(batch, context);
    prepared->statements.resize(size_t(prepared->steps.size()));
    if (!restsOnAbsence)
        batches_.Insert(key, prepared);
    return prepared;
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
