#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/KeptByTextPlace.h"
#include "platform/db/LruCache.h"
#include "platform/db/Recordset.h"
#include "platform/db/TsqlTranslator.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// One translated statement, prepared on SQLite's handle on its first run and run again with new values.
// Values are bound and rows read straight on SQLite's statement: the Qt driver's per-value conversions
// cost more than SQLite's own work on the statements a save runs.
class KeptStatement {
public:
    // The statement of sql ready for values on the handle: the kept one, reset, or one prepared now (null
    // for a text that holds no statement). Throws DbError (quoting batch) when SQLite refuses it.
    sqlite3_stmt* Ready(sqlite3* handle, const QString& sql, const QString& batch);
    // After a run: whether the schema changed, by the statement itself or before it (SQLite then had to
    // prepare it again, and a '*' may now stand for other columns: the names kept are dropped).
    bool SchemaChangedInRun();
    // The field names of the last result, shared by the recordsets it makes.
    std::shared_ptr<const FieldNames>& Names() { return names_; }

private:
    void Learn(const QString& sql);

    bool learnt_ = false;  // what follows is known of the statement
    bool changesSchema_ = false;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
    int reprepares_ = 0;
    std::shared_ptr<const FieldNames> names_;
};

// A batch as translated for one current database, with a kept query for each of its statements.
struct PreparedBatch {
    bool namesCatalog = false;  // see PreparedStatements::NamesCatalog
    QList<tsql::Step> steps;
    std::vector<KeptStatement> statements;  // one per step
};

// The batches a connection has run, translated and prepared, so that a statement run again skips both.
// Cleared whenever the schema changes; the fixed statements (BEGIN, COMMIT, ...) are kept apart.
class PreparedStatements {
public:
    using TableExists = std::function<bool(const QString&)>;
    using FunctionExists = std::function<bool(const QString&)>;
    using TableColumnsOf = std::function<std::shared_ptr<const tsql::TableColumns>(const QString&)>;

    // The batch translated for the current database: the kept one, or one translated now and kept unless
    // its translation rested on a table being absent (a table made later must then be found).
    // The server's functions never change on a connection, so a translation that named one stays good.
    std::shared_ptr<PreparedBatch> Batch(const QString& batch, const QString& currentDatabase,
                                         const TableExists& tableExists, const FunctionExists& functionExists,
                                         const TableColumnsOf& tableColumns = {});
    // The batch kept for the current database; null when there is none.
    std::shared_ptr<PreparedBatch> Kept(const QString& batch, const QString& currentDatabase);
    // A statement that no schema changes: BEGIN, COMMIT, SAVEPOINT and the like, prepared once.
    KeptStatement& Fixed(const QString& sql);

    // Forgets every translation and query of a batch; the batches running now keep theirs to the end.
    void SchemaChanged()
    {
        batches_.Clear();
        recent_.Clear();
    }
    // Drops every query; the connection closes after.
    void Clear();

    // A statement that changes the schema.
    static bool ChangesSchema(const QString& sql);
    // A batch that reads the server's lists of procedures or of their parameters, which are published
    // for it. Asked once per batch kept, since the search of a long text is not free.
    static bool NamesCatalog(const QString& batch);

private:
    struct Key {
        QString batch;
        QString database;
        // Most statements are literals in the program, whose text lies in one place for every run: the
        // same place and length need no comparison of the characters.
        bool operator==(const Key& other) const
        {
            const bool sameBatch = (batch.constData() == other.batch.constData() && batch.size() == other.batch.size()) ||
                                   batch == other.batch;
            return sameBatch && database == other.database;
        }
    };
    // Every statement a save runs is looked up here, and hashing the whole of a long statement's text
    // cost more than SQLite's own work on some of them. Its length and both ends tell the statements
    // apart well enough; two that share them only share a bucket, and equality still compares all.
    friend size_t qHash(const Key& key, size_t seed)
    {
        constexpr qsizetype kEnd = 48;
        const QStringView batch(key.batch);
        if (batch.size() <= 2 * kEnd)
            return qHashMulti(seed, batch, key.database);
        return qHashMulti(seed, batch.size(), batch.first(kEnd), batch.last(kEnd), key.database);
    }

    // The batches last found, by where their text lies: nearly every statement is a literal of the program,
    // asked again and again in the same text. An entry may keep a batch the cache above has since dropped, a
    // few at most.
    KeptByTextPlace<std::shared_ptr<PreparedBatch>, 64> recent_;
    LruCache<Key, std::shared_ptr<PreparedBatch>> batches_{256};
    QHash<QString, std::shared_ptr<KeptStatement>> fixed_;
};

}  // namespace db
