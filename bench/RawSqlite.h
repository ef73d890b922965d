#pragma once
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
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
            const QVariant value = db::ToBound(params[step.params[k]]);
            // Whole numbers bind as numbers, as the program's driver binds them; everything else as text.
            if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(query, k + 1, value.toLongLong());
                continue;
            }
            bound.push_back(value.toString().toUtf8());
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

// The floor of a save: statements written as the system's others are, each translated once and prepared on a
// read-write SQLite handle of its own with the same functions and the program's durability, then run again
// and again with their values bound as text (a null string binds NULL).
class RawWriter {
public:
    explicit RawWriter(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(handle_, 15000);
        // The program's durability, set explicitly: a save is only done once it is on the disk.
        Exec("PRAGMA synchronous=FULL");
        db::RegisterTsqlFunctions(handle_, &database_);
    }
    ~RawWriter()
    {
        for (sqlite3_stmt* statement : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(handle_);
    }
    // With a floor's whole statement table prepared, numbered in the table's order.
    template <std::size_t N>
    RawWriter(const QString& path, const char* const (&statements)[N]) : RawWriter(path)
    {
        for (const char* sql : statements)
            Prepare(QString::fromLatin1(sql));
    }
    RawWriter(const RawWriter&) = delete;
    RawWriter& operator=(const RawWriter&) = delete;

    // Answers the statement's number for Run and Single: the statements are numbered in the order prepared.
    int Prepare(const QString& tsql)
    {
        const QByteArray sql = db::tsql::Translate(tsql).first().sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("cannot prepare %s: %s", sql.constData(), sqlite3_errmsg(handle_));
        statements_.push_back(statement);
        return int(statements_.size()) - 1;
    }
    void Run(int index, const QStringList& values)
    {
        Bind(index, values);
        if (sqlite3_step(statements_[std::size_t(index)]) != SQLITE_DONE)
            qFatal("step failed: %s", sqlite3_errmsg(handle_));
    }
    // The first column of the one row the statement answers.
    double Single(int index, const QStringList& values)
    {
        sqlite3_stmt* statement = statements_[std::size_t(index)];
        Bind(index, values);
        if (sqlite3_step(statement) != SQLITE_ROW)
            qFatal("no row: %s", sqlite3_errmsg(handle_));
        const double value = sqlite3_column_double(statement, 0);
        // A statement left open keeps its read snapshot, and a later write from that snapshot is refused.
        sqlite3_reset(statement);
        return value;
    }
    qint64 LastRowId() const { return sqlite3_last_insert_rowid(handle_); }
    void Exec(const char* sql) { sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); }
    void Exec(const QString& sql) { Exec(sql.toUtf8().constData()); }

private:
    void Bind(int index, const QStringList& values)
    {
        sqlite3_stmt* statement = statements_[std::size_t(index)];
        sqlite3_reset(statement);
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray text = values[i].toUtf8();
            if (values[i].isNull())
                sqlite3_bind_null(statement, i + 1);
            else
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }

    sqlite3* handle_ = nullptr;
    QString database_;
    std::vector<sqlite3_stmt*> statements_;
};

}  // namespace bench
