#pragma once
#include <sqlite3.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/db/SqlValues.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"

namespace bench {

// The floor the benchmarks measure against: the raw work on the same file. Each statement is translated as
// the embedded server translates it and prepared once, on a read-only SQLite handle of its own with the
// same functions, and kept, as the program keeps its statements; every column of every row is read as its
// type stores it (a number as a number, text as text).
class RawSqlite {
public:
    explicit RawSqlite(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READONLY, nullptr);
        // The program's durability, set explicitly as every floor sets it (a reader is not slowed by it).
        sqlite3_exec(handle_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        db::RegisterTsqlFunctions(handle_, &database_);
    }
    ~RawSqlite()
    {
        for (const Prepared& prepared : prepared_)
            sqlite3_finalize(prepared.statement);
        sqlite3_close(handle_);
    }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    // Answers the rows read.
    int Run(const QString& tsql, const QVariantList& params = {})
    {
        const Prepared& prepared = Prepare(tsql);
        sqlite3_stmt* query = prepared.statement;
        for (int k = 0; k < prepared.params.size(); ++k) {
            const QVariant value = db::ToBound(params[prepared.params[k]]);
            // Whole numbers bind as numbers, as the program's driver binds them; everything else as text.
            if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(query, k + 1, value.toLongLong());
                continue;
            }
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(query, k + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        int rows = 0;
        const int columns = sqlite3_column_count(query);
        while (sqlite3_step(query) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(query, c)) {
                case SQLITE_INTEGER:
                    checksum_ += sqlite3_column_int64(query, c);
                    break;
                case SQLITE_FLOAT:
                    checksum_ += qint64(sqlite3_column_double(query, c));
                    break;
                case SQLITE_TEXT:
                    checksum_ += *sqlite3_column_text(query, c) + sqlite3_column_bytes(query, c);
                    break;
                case SQLITE_BLOB:
                    sqlite3_column_blob(query, c);
                    checksum_ += sqlite3_column_bytes(query, c);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_reset(query);
        return rows;
    }

private:
    struct Prepared {
        sqlite3_stmt* statement = nullptr;
        QList<int> params;  // the argument each placeholder takes, in order
    };

    const Prepared& Prepare(const QString& tsql)
    {
        auto found = prepared_.constFind(tsql);
        if (found != prepared_.constEnd())
            return *found;
        const db::tsql::Step step = db::tsql::Translate(tsql).first();
        Prepared prepared;
        const QByteArray sql = step.sql.toUtf8();
        if (sqlite3_prepare_v3(handle_, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &prepared.statement, nullptr) !=
            SQLITE_OK)
            qFatal("raw query: %s", sqlite3_errmsg(handle_));
        prepared.params = step.params;
        return *prepared_.insert(tsql, prepared);
    }

    sqlite3* handle_ = nullptr;
    QString database_;
    QHash<QString, Prepared> prepared_;
    qint64 checksum_ = 0;  // keeps the reads from being optimised away
};

// A text a floor binds again and again (a save's constant, a value of the whole save), converted to UTF-8
// once and bound in place thereafter. A null text binds NULL.
class Utf8 {
public:
    Utf8() = default;
    Utf8(const QString& text) : bytes_(text.toUtf8()), null_(text.isNull()) {}
    Utf8(const char* text) : bytes_(QByteArray::fromRawData(text, qsizetype(std::strlen(text)))), null_(false) {}
    bool IsNull() const { return null_; }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    bool null_ = true;
};

// One value of a floor's statement, bound the shortest way SQLite's interface offers: a number as a number,
// a text as its UTF-8 bytes in place (a literal's own, a Utf8 converted once, or a line's text converted as
// it is bound, which any program binding it must do), bytes as a blob, NULL as NULL.
class Bound {
public:
    Bound(std::nullptr_t) {}
    Bound(int number) : kind_(Kind::Integer), integer_(number) {}
    Bound(qint64 number) : kind_(Kind::Integer), integer_(number) {}
    Bound(double number) : kind_(Kind::Real), real_(number) {}
    Bound(const char* literal) : kind_(Kind::Text), data_(literal), size_(int(std::strlen(literal))) {}
    Bound(const Utf8& text) : kind_(text.IsNull() ? Kind::Null : Kind::Text), data_(text.Bytes().constData()), size_(int(text.Bytes().size())) {}
    Bound(const QString& text) : kind_(text.isNull() ? Kind::Null : Kind::Text), owned_(text.toUtf8())
    {
        data_ = owned_.constData();
        size_ = int(owned_.size());
    }
    Bound(Utf8&& text) = delete;  // a temporary's bytes would be gone before the step
    // Bytes bound in place as a blob: the caller keeps them until the statement has stepped.
    static Bound Blob(const QByteArray& bytes)
    {
        Bound blob(nullptr);
        blob.kind_ = Kind::Blob;
        blob.data_ = bytes.constData();
        blob.size_ = int(bytes.size());
        return blob;
    }
    // A value of any kind, as the program's driver binds it: bytes as a blob, whole numbers as numbers, dates
    // in the store's text form, the rest as text.
    static Bound Of(const QVariant& value)
    {
        const QVariant bound = db::ToBound(value);
        if (bound.isNull())
            return nullptr;
        switch (bound.typeId()) {
        case QMetaType::QByteArray: {
            Bound blob(nullptr);
            blob.kind_ = Kind::Blob;
            blob.owned_ = bound.toByteArray();
            blob.data_ = blob.owned_.constData();
            blob.size_ = int(blob.owned_.size());
            return blob;
        }
        case QMetaType::Int:
        case QMetaType::LongLong:
            return bound.toLongLong();
        case QMetaType::Double:
            return bound.toDouble();
        default:
            return bound.toString();
        }
    }

    Bound(const Bound& other) { *this = other; }
    Bound& operator=(const Bound& other)
    {
        kind_ = other.kind_;
        integer_ = other.integer_;
        real_ = other.real_;
        owned_ = other.owned_;
        size_ = other.size_;
        data_ = other.owned_.isNull() ? other.data_ : owned_.constData();
        return *this;
    }

    // The bytes stay where they are until the statement has stepped: they are bound without a copy.
    void BindTo(sqlite3_stmt* statement, int place) const
    {
        switch (kind_) {
        case Kind::Null:
            sqlite3_bind_null(statement, place);
            break;
        case Kind::Integer:
            sqlite3_bind_int64(statement, place, integer_);
            break;
        case Kind::Real:
            sqlite3_bind_double(statement, place, real_);
            break;
        case Kind::Text:
            sqlite3_bind_text(statement, place, data_, size_, SQLITE_STATIC);
            break;
        case Kind::Blob:
            sqlite3_bind_blob(statement, place, data_, size_, SQLITE_STATIC);
            break;
        }
    }

private:
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind_ = Kind::Null;
    qint64 integer_ = 0;
    double real_ = 0;
    QByteArray owned_;  // a line's text or bytes, converted as it is bound
    const char* data_ = nullptr;
    int size_ = 0;
};

// The floor of a save: statements written as the system's others are, each translated once and prepared on a
// read-write SQLite handle of its own with the same functions and the program's durability, then run again
// and again with their values bound natively (Bound).
class RawWriter {
public:
    using Values = std::initializer_list<Bound>;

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
    // With a floor's whole statement table prepared, numbered in the table's order; the set-up statements run
    // first (tables of the handle's own that the statements then name).
    template <std::size_t N>
    RawWriter(const QString& path, const char* const (&statements)[N], const QStringList& setUp = {}) : RawWriter(path)
    {
        for (const QString& statement : setUp)
            Exec(statement);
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
    void Run(int index, Values values) { Run(index, values.begin(), values.size()); }
    void Run(int index, const std::vector<Bound>& values) { Run(index, values.data(), values.size()); }
    // The first column of the one row the statement answers.
    double Single(int index, Values values)
    {
        sqlite3_stmt* statement = Bind(index, values.begin(), values.size());
        ++statementsRun_;
        if (sqlite3_step(statement) != SQLITE_ROW)
            qFatal("no row: %s", sqlite3_errmsg(handle_));
        const double value = sqlite3_column_double(statement, 0);
        // A statement left open keeps its read snapshot, and a later write from that snapshot is refused.
        sqlite3_reset(statement);
        return value;
    }
    // The first column of the one row the statement answers, as text; empty when it answers none.
    QByteArray Text(int index, Values values)
    {
        sqlite3_stmt* statement = Bind(index, values.begin(), values.size());
        ++statementsRun_;
        QByteArray text;
        if (sqlite3_step(statement) == SQLITE_ROW)
            text = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), sqlite3_column_bytes(statement, 0));
        sqlite3_reset(statement);
        return text;
    }
    // Steps through every row the statement answers, reading each column as text (a byte array as bytes);
    // answers the row count.
    int All(int index, Values values)
    {
        sqlite3_stmt* statement = Bind(index, values.begin(), values.size());
        ++statementsRun_;
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                if (sqlite3_column_type(statement, column) == SQLITE_BLOB)
                    sqlite3_column_blob(statement, column);
                else
                    sqlite3_column_text(statement, column);
            ++rows;
        }
        sqlite3_reset(statement);
        return rows;
    }
    // Every statement run through this writer, as the embedded server counts its own.
    quint64 StatementsRun() const { return statementsRun_; }
    qint64 LastRowId() const { return sqlite3_last_insert_rowid(handle_); }
    void Exec(const char* sql)
    {
        ++statementsRun_;
        sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr);
    }
    void Exec(const QString& sql) { Exec(sql.toUtf8().constData()); }

private:
    void Run(int index, const Bound* values, std::size_t count)
    {
        sqlite3_stmt* statement = Bind(index, values, count);
        ++statementsRun_;
        if (sqlite3_step(statement) != SQLITE_DONE)
            qFatal("step failed: %s", sqlite3_errmsg(handle_));
        sqlite3_reset(statement);
    }
    sqlite3_stmt* Bind(int index, const Bound* values, std::size_t count)
    {
        sqlite3_stmt* statement = statements_[std::size_t(index)];
        if (int(count) != sqlite3_bind_parameter_count(statement))
            qFatal("%d values for the %d of %s", int(count), sqlite3_bind_parameter_count(statement), sqlite3_sql(statement));
        for (std::size_t i = 0; i < count; ++i)
            values[i].BindTo(statement, int(i) + 1);
        return statement;
    }

    sqlite3* handle_ = nullptr;
    QString database_;
    std::vector<sqlite3_stmt*> statements_;
    quint64 statementsRun_ = 0;
};

}  // namespace bench
