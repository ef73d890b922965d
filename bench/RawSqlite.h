#pragma once
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <vector>

#include "platform/db/SqlValues.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"

// The floor the benchmarks measure against: a statement as the embedded server translates it, prepared and
// stepped on a read-only SQLite handle of its own with the same functions, every column of every row read.
namespace bench {

class RawSqlite {
public:
    explicit RawSqlite(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READONLY, nullptr);
        // The program's durability, set explicitly as every floor sets it (a reader is not slowed by it).
        sqlite3_exec(handle_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        db::RegisterTsqlFunctions(handle_, &database_);
    }
    ~RawSqlite() { sqlite3_close(handle_); }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    // Answers the rows read.
    int Run(const QString& tsql, const QVariantList& params = {})
    {
        const db::tsql::Step step = db::tsql::Translate(tsql).first();
        sqlite3_stmt* query = nullptr;
        const QByteArray sql = step.sql.toUtf8();
        if (sqlite3_prepare_v2(handle_, sql.constData(), int(sql.size()), &query, nullptr) != SQLITE_OK)
            qFatal("raw query: %s", sqlite3_errmsg(handle_));
        std::vector<QByteArray> bound;
        bound.reserve(std::size_t(step.params.size()));
        for (int k = 0; k < step.params.size(); ++k) {
            bound.push_back(db::ToBound(params[step.params[k]]).toString().toUtf8());
            sqlite3_bind_text(query, k + 1, bound.back().constData(), int(bound.back().size()), SQLITE_TRANSIENT);
        }
        int rows = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(query); ++c) {
                sqlite3_column_text(query, c);
                checksum_ += sqlite3_column_bytes(query, c);
            }
        }
        sqlite3_finalize(query);
        return rows;
    }

private:
    sqlite3* handle_ = nullptr;
    QString database_;
    qint64 checksum_ = 0;  // keeps the reads from being optimised away
};

}  // namespace bench
