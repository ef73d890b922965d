#include "platform/db/SqliteRows.h"

#include <sqlite3.h>

#include <QVarLengthArray>

#include <vector>

#include "platform/db/AsciiText.h"
#include "platform/db/ColumnNames.h"
#include "platform/db/DbError.h"

namespace db {

void BindValue(sqlite3_stmt* statement, int index, const QVariant& value, QByteArray& text)
{
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString: {
        // Made UTF-8 here, as the file keeps it, rather than by SQLite from UTF-16 on every use.
        const QString* string = static_cast<const QString*>(value.constData());
        if (string->isNull()) {
            sqlite3_bind_null(statement, index);
            return;
        }
        // Most of a save's values are empty boxes: bound as they are, with no text made for them.
        if (string->isEmpty()) {
            sqlite3_bind_text(statement, index, "", 0, SQLITE_STATIC);
            return;
        }
        // A short ASCII text (a code, a name: nearly every value) is copied by SQLite from a buffer here,
        // into memory it keeps for the purpose, rather than made a text of its own first.
        char ascii[128];
        if (const qsizetype length = NarrowAscii(*string, ascii, sizeof ascii); length >= 0) {
            sqlite3_bind_text(statement, index, ascii, int(length), SQLITE_TRANSIENT);
            return;
        }
        text = string->toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_STATIC);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray* bytes = static_cast<const QByteArray*>(value.constData());
        if (bytes->isNull())
            sqlite3_bind_null(statement, index);
        else
            sqlite3_bind_blob(statement, index, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
        return;
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_bind_int(statement, index, value.toInt());
        return;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        return;
    case QMetaType::UInt:
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: {
        // The caller binds dates in the store's text form; one that comes unconverted binds as Qt writes it.
        const bool valid = value.typeId() == QMetaType::QDateTime ? value.toDateTime().isValid()
                           : value.typeId() == QMetaType::QDate   ? value.toDate().isValid()
                                                                  : value.toTime().isValid();
        if (!valid) {
            sqlite3_bind_null(statement, index);
            return;
        }
        break;
    }
    default:
        break;
    }
    text = value.toString().toUtf8();
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_STATIC);
}

bool BindsAsText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::QString:
        return !static_cast<const QString*>(value.constData())->isNull();
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return false;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid();
    case QMetaType::QDate:
        return value.toDate().isValid();
    case QMetaType::QTime:
        return value.toTime().isValid();
    default:
        return true;
    }
}

namespace {

// A value that is no text, as the Qt driver reads it.
QVariant StoredValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return QVariant(QMetaType::fromType<QString>());
    }
}

// Reads a statement's columns row by row. A text that repeats the one above it in its column (a section's
// name down a sorted list, an exam's name, a unit) shares the text read there instead of being converted
// and stored again: a long list holds few distinct texts in such columns, and the conversion and the
// storage were most of the reading.
class ColumnReader {
public:
    explicit ColumnReader(int width) : above_(width) {}

    QVariant Value(sqlite3_stmt* statement, int column)
    {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
            return QVariant(Text(statement, column));
        return StoredValue(statement, column);
    }

private:
    struct Above {
        QString text;
        bool read = false;
    };

    // Whether the stored bytes read as the text made above: compared in place for ASCII, nearly every text.
    static bool ReadsAs(const char* bytes, int size, const QString& text)
    {
        const QChar* chars = text.constData();
        int i = 0;
        if (text.size() == size) {
            for (; i < size && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
                if (chars[i].unicode() != static_cast<unsigned char>(bytes[i]))
                    return false;
            if (i == size)
                return true;
        }
        for (; i < size; ++i)
            if (static_cast<unsigned char>(bytes[i]) >= 0x80)
                return QString::fromUtf8(bytes, size) == text;
        return false;  // ASCII of another length
    }

    const QString& Text(sqlite3_stmt* statement, int column)
    {
        // Read as bytes: the text as stored, without the terminating zero SQLite would first add to it. An
        // empty text stays an empty text, not a null one.
        const char* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const int bytes = sqlite3_column_bytes(statement, column);
        Above& above = above_[column];
        if (!above.read || !ReadsAs(text ? text : "", bytes, above.text)) {
            above.text = bytes == 0 ? QStringLiteral("") : QString::fromUtf8(text, bytes);
            above.read = true;
        }
        return above.text;
    }

    // Most results are a few columns wide: their memory is taken with the reader's own.
    QVarLengthArray<Above, 16> above_;
};

std::shared_ptr<const FieldNames> ColumnNames(sqlite3_stmt* statement)
{
    QStringList names;
    for (int i = 0, n = sqlite3_column_count(statement); i < n; ++i)
        names.append(ColumnNameShown(QString::fromUtf8(sqlite3_column_name(statement, i)).remove(u'"')));
    return std::make_shared<const FieldNames>(std::move(names));
}

// The names of the statement's columns: those its last run read, or read now.
std::shared_ptr<const FieldNames> NamesOf(sqlite3_stmt* statement, std::shared_ptr<const FieldNames>* names)
{
    const int width = sqlite3_column_count(statement);
    std::shared_ptr<const FieldNames> fields = names ? *names : nullptr;
    if (!fields || fields->Count() != width) {
        fields = ColumnNames(statement);
        if (names)
            *names = fields;
    }
    return fields;
}

// The row a statement stands on, its values read as text when asked: a number as Recordset::Text writes it.
class StatementRow final : public RowView {
public:
    StatementRow(sqlite3_stmt* statement, std::shared_ptr<const FieldNames> fields)
        : statement_(statement), fields_(std::move(fields))
    {
    }

    int FieldIndex(QStringView name) const override { return fields_->IndexOf(name); }
    bool IsNull(int index) const override { return sqlite3_column_type(statement_, Checked(index)) == SQLITE_NULL; }
    QStringView Text(int index) const override
    {
        QString& text = texts_.Column(Checked(index));
        switch (sqlite3_column_type(statement_, index)) {
        case SQLITE_NULL:
            text.clear();
            break;
        case SQLITE_TEXT: {
            const char* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, index));
            const int size = sqlite3_column_bytes(statement_, index);
            // Widened in place: catalogue texts are ASCII nearly always; any other goes through the decoder.
            text.resize(size);
            QChar* out = text.data();
            qsizetype i = 0;
            for (; i < size && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
                out[i] = QChar(char16_t(bytes[i]));
            if (i < size)
                text = QString::fromUtf8(bytes, size);
            break;
        }
        default:
            text = Recordset::ToText(StoredValue(statement_, index));
            break;
        }
        return text;
    }

private:
    // A column the row lacks is refused as a recordset refuses it.
    int Checked(int index) const
    {
        if (index < 0 || index >= fields_->Count())
            throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
        return index;
    }

    sqlite3_stmt* statement_;
    std::shared_ptr<const FieldNames> fields_;
    mutable TextBuffers texts_;
};

}  // namespace

Recordset ReadRows(sqlite3* handle, sqlite3_stmt* statement, int stepped, const QString& quoted,
                   std::shared_ptr<const FieldNames>* names)
{
    const int width = sqlite3_column_count(statement);
    std::shared_ptr<const FieldNames> fields = NamesOf(statement, names);
    // Made where the recordset keeps them, so they are neither moved nor allocated again.
    auto values = std::make_shared<RowValues>(width);
    ColumnReader reader(width);
    for (; stepped == SQLITE_ROW; stepped = sqlite3_step(statement))
        for (int i = 0; i < width; ++i)
            values->Append(reader.Value(statement, i));
    if (stepped != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)), quoted);
    return Recordset(std::move(fields), std::shared_ptr<const RowValues>(std::move(values)));
}

void VisitRows(sqlite3* handle, sqlite3_stmt* statement, int stepped, const QString& quoted,
               std::shared_ptr<const FieldNames>* names, const RowVisitor& visit)
{
    const StatementRow row(statement, NamesOf(statement, names));
    for (; stepped == SQLITE_ROW; stepped = sqlite3_step(statement))
        visit(row);
    if (stepped != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)), quoted);
}

}  // namespace db
