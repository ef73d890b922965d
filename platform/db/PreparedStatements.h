#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/LruCache.h"
#include "platform/db/Recordset.h"
#include "platform/db/TsqlTranslator.h"

struct sqlite3_stmt;

namespace db {

// One translated statement's query, prepared on its first run and run again with new values.
class KeptStatement {
public:
    // The query of sql ready for values, on the connection named: the kept one, or one prepared now.
    // Throws DbError (quoting batch) when SQLite refuses the statement.
    QSqlQuery& Ready(const QString& connection, const QString& sql, const QString& batch);
    // Whether sql is a query whose rows may widen (see PreparedStatements::MayKeep).
    bool Widens(const QString& sql);
    // After a run: whether the schema changed, by the statement itself or before it (SQLite then had to
    // prepare it again).
    bool SchemaChangedInRun();
    // The field names of the last result, shared by the recordsets it makes.
    std::shared_ptr<const FieldNames>& Names() { return names_; }

private:
    void Learn(const QString& sql);

    bool learnt_ = false;  // what follows is known of the statement
    bool mayKeep_ = true;
    bool widens_ = false;
    bool changesSchema_ = false;
    std::unique_ptr<QSqlQuery> query_;
    sqlite3_stmt* handle_ = nullptr;
    int reprepares_ = 0;
    std::shared_ptr<const FieldNames> names_;
};

// A batch as translated for one current database, with a kept query for each of its statements.
struct PreparedBatch {
    QList<tsql::Step> steps;
    std::vector<KeptStatement> statements;  // one per step
};

// The batches a connection has run, translated and prepared, so that a statement run again skips both.
// Cleared whenever the schema changes; the fixed statements (BEGIN, COMMIT, ...) are kept apart.
class PreparedStatements {
public:
    using TableExists = std::function<bool(const QString&)>;
    using FunctionExists = std::function<bool(const QString&)>;

    // The batch translated for the current database: the kept one, or one translated now and kept unless
    // its translation rested on a table being absent (a table made later must then be found).
    // The server's functions never change on a connection, so a translation that named one stays good.
    std::shared_ptr<PreparedBatch> Batch(const QString& batch, const QString& currentDatabase,
                                         const TableExists& tableExists, const FunctionExists& functionExists);
    // A statement that no schema changes: BEGIN, COMMIT, SAVEPOINT and the like, prepared once.
    KeptStatement& Fixed(const QString& sql);

    // Forgets every translation and query of a batch; the batches running now keep theirs to the end.
    void SchemaChanged() { batches_.Clear(); }
    // Drops every query; the connection closes after.
    void Clear();

    // A statement whose columns cannot grow when the schema does. A '*' widens when a table gains a
    // column: SQLite then prepares the statement again as it runs, and its row outgrows the one the Qt
    // driver sized before the run (which overruns it). Such a statement is prepared anew for each run, on
    // a schema known to be current.
    static bool MayKeep(const QString& sql);
    // A statement that changes the schema.
    static bool ChangesSchema(const QString& sql);

private:
    struct Key {
        QString batch;
        QString database;
        bool operator==(const Key& other) const { return batch == other.batch && database == other.database; }
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, key.batch, key.database); }

    LruCache<Key, std::shared_ptr<PreparedBatch>> batches_{256};
    QHash<QString, std::shared_ptr<KeptStatement>> fixed_;
};

}  // namespace db
