#include "session/shared/database/LoadedRecord.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <algorithm>
#include <optional>

#include "platform/db/Catalogue.h"
#include "platform/db/CatalogueMemory.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/db/SqlValues.h"

namespace modGlobals {

namespace {

// One value as the user sees it, in one form whatever the server or the window gave: nothing for NULL or blanks,
// a moment in the store's form with its thousandths, a picture by its digest, any other text without its
// surrounding blanks.
QString Seen(const QVariant& value)
{
    if (value.isNull())
        return {};
    const auto moment = [](const QDateTime& at) { return at.isValid() ? QStringLiteral("d:") + db::dates::ToStoreWithMilliseconds(at) : QString(); };
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return QStringLiteral("b:") + QString::fromLatin1(QCryptographicHash::hash(value.toByteArray(), QCryptographicHash::Sha1).toHex());
    case QMetaType::QDateTime:
        return moment(value.toDateTime());
    case QMetaType::QDate:
        return moment(value.toDate().startOfDay());
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    db::dates::WallClock clock;
    if (!text.isEmpty() && text.front().isDigit() && db::dates::Scan(text, clock))
        return moment(QDateTime(clock.Date(), clock.Time()));
    return text;
}

// A row by the columns compared, in one text; empty when every one of them is empty.
QString RowSeen(const QVariantMap& row, const QStringList& columns)
{
    QStringList cells;
    bool any = false;
    for (const QString& column : columns) {
        const QString seen = Seen(row.value(column));
        any = any || !seen.isEmpty();
        cells << column + QLatin1Char('=') + seen;
    }
    return any ? cells.join(QChar(u'\x1f')) : QString();
}

QString Upper(const QString& column)
{
    return column.trimmed().toUpper();
}

// The columns a part reads: those named that the server keeps, or the whole row.
QStringList ReadColumns(db::Connection& conn, const LoadedRows& part)
{
    QStringList kept;
    for (const QString& column : part.columns)
        if (db::ServerHasColumn(conn, part.table, column.trimmed()))
            kept << column.trimmed();
    return kept;
}

// The columns a loaded part and its rows now are compared by: those of the loaded rows that are read now (those
// read now when nothing was loaded).
QStringList ComparedColumns(const LoadedRows& loaded, const QList<QVariantMap>& now)
{
    QStringList columns;
    for (const QVariantMap& row : loaded.rows)
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (!columns.contains(it.key()))
                columns << it.key();
    if (columns.isEmpty() && !now.isEmpty())
        columns = now.first().keys();
    else if (!now.isEmpty())
        columns.removeIf([&now](const QString& column) { return !now.first().contains(column); });
    columns.sort();
    return columns;
}

// The rows by what they show, sorted; rows that show nothing are left out.
QStringList Seen(const QList<QVariantMap>& rows, const QStringList& columns)
{
    QStringList seen;
    for (const QVariantMap& row : rows)
        if (QString text = RowSeen(row, columns); !text.isEmpty())
            seen << text;
    seen.sort();
    return seen;
}

}  // namespace

LoadedRows LoadedRows::Shown(const QString& table, const QString& where, const QVariantList& key, const QVariantMap& values)
{
    LoadedRows part{table, where, key, {}, {}, {}, true};
    QVariantMap row;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        part.columns << it.key();
        row.insert(Upper(it.key()), it.value());
    }
    part.rows << row;
    return part;
}

namespace {

using KeptColumns = QList<std::pair<int, QString>>;

// How a part is read: its statement, and the columns its rows keep by their place, named in capitals (known
// after the first read). Made once per connection and part: which columns the file keeps cannot change while
// it lives.
struct ReadShape {
    QString statement;
    std::optional<KeptColumns> kept;
};

QHash<QString, ReadShape>& Shapes(db::Connection& conn)
{
    static const char madeKey = 0;
    return conn.Catalogue().MadeBy<QHash<QString, ReadShape>>(&madeKey, [] { return QHash<QString, ReadShape>{}; });
}

QString ShapeKey(const LoadedRows& part)
{
    return part.table + u'\x1f' + part.where + u'\x1f' + part.columns.join(u'\x1f') + u'\x1e' + part.leftOut.join(u'\x1f') +
           (part.counted ? QStringLiteral("\x1e#") : QString());
}

ReadShape ShapeOf(db::Connection& conn, const LoadedRows& part, const QString& key)
{
    QHash<QString, ReadShape>& shapes = Shapes(conn);
    if (const auto found = shapes.constFind(key); found != shapes.constEnd())
        return *found;
    QString statement;
    if (part.counted) {
        statement = QStringLiteral("SELECT COUNT(*) AS LoggedRows FROM %1 WITH (UPDLOCK, HOLDLOCK) WHERE %2").arg(part.table, part.where);
    } else {
        const QStringList columns = part.columns.isEmpty() ? QStringList{QStringLiteral("*")} : ReadColumns(conn, part);
        statement = QStringLiteral("SELECT %1 FROM %2 WITH (UPDLOCK, HOLDLOCK) WHERE %3")
                        .arg(columns.isEmpty() ? QStringLiteral("NULL AS Nothing") : columns.join(QStringLiteral(", ")), part.table, part.where);
    }
    const ReadShape shape{statement, std::nullopt};
    shapes.insert(key, shape);
    return shape;
}

// In the order of their names, so that a row's map is built by adding each column at its end.
void SortByName(KeptColumns& kept)
{
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
}

// A row of the kept columns, each added at the end of the map (the columns come in the order of their names).
template <class ValueAt>
QVariantMap RowOf(const KeptColumns& kept, ValueAt&& valueAt)
{
    QVariantMap row;
    for (const auto& [i, column] : kept)
        row.insert(row.cend(), column, valueAt(i));
    return row;
}

// The columns a read of the part keeps, worked out from its first read and kept with its shape.
KeptColumns KeptOf(db::Connection& conn, const LoadedRows& part, const QString& key, const ReadShape& shape, const db::Recordset& rs)
{
    if (shape.kept)
        return *shape.kept;
    QStringList leftOut;
    for (const QString& column : part.leftOut)
        leftOut << Upper(column);
    KeptColumns kept;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString column = Upper(rs.FieldName(i));
        if (column != QLatin1String("NOTHING") && !leftOut.contains(column))
            kept.append({i, column});
    }
    SortByName(kept);
    Shapes(conn)[key].kept = kept;
    return kept;
}

}  // namespace

QString LockedRead(db::Connection& conn, const LoadedRows& part)
{
    return ShapeOf(conn, part, ShapeKey(part)).statement;
}

WrittenRows::WrittenRows(db::Connection& conn, const LoadedRows& part)
{
    // Worked out once per connection and part, as the locked read is.
    static const char madeKey = 0;
    QHash<QString, QList<std::pair<int, QString>>>& made =
        conn.Catalogue().MadeBy<QHash<QString, QList<std::pair<int, QString>>>>(&madeKey, [] { return QHash<QString, QList<std::pair<int, QString>>>{}; });
    const QString key = part.table + u'\x1f' + part.columns.join(u'\x1f');
    if (const auto found = made.constFind(key); found != made.constEnd()) {
        kept_ = *found;
        return;
    }
    const QStringList kept = ReadColumns(conn, part);
    for (int i = 0; i < part.columns.size(); ++i)
        if (kept.contains(part.columns[i].trimmed()))
            kept_.append({i, Upper(part.columns[i])});
    SortByName(kept_);
    made.insert(key, kept_);
}

QVariantMap WrittenRows::Row(const QVariantList& values) const
{
    return RowOf(kept_, [&values](int i) { return db::ToBound(values.value(i)); });
}

namespace {

// Whether the rows read are the expected ones value for value, in the same order, compared as they are read so
// that no row is built for it: the common case, where nobody changed the record.
bool ReadsAsExpected(db::Recordset& rs, const KeptColumns& kept, const QList<QVariantMap>& expected)
{
    int r = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++r) {
        if (r >= expected.size() || expected[r].size() != kept.size())
            return false;
        auto cell = expected[r].cbegin();
        for (const auto& [i, column] : kept) {
            if (cell.key() != column || cell.value() != rs.Value(i))
                return false;
            ++cell;
        }
    }
    return r == expected.size();
}

// The part's rows as stored now, read under the update lock; nothing when they are, value for value, the
// expected rows.
std::optional<QList<QVariantMap>> RowsUnlessAsExpected(db::Connection& conn, const LoadedRows& part, const QList<QVariantMap>* expected)
{
    const QString key = ShapeKey(part);
    const ReadShape shape = ShapeOf(conn, part, key);
    db::Recordset rs = conn.Open(shape.statement, part.key);
    const KeptColumns kept = KeptOf(conn, part, key, shape, rs);
    if (expected) {
        if (ReadsAsExpected(rs, kept, *expected))
            return std::nullopt;
        rs.MoveFirst();
    }
    QList<QVariantMap> rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << RowOf(kept, [&rs](int i) { return rs.Value(i); });
    return rows;
}

}  // namespace

QList<QVariantMap> StoredRows(db::Connection& conn, const LoadedRows& part)
{
    return *RowsUnlessAsExpected(conn, part, nullptr);
}

LoadedRecord ReadLoadedRecord(db::Connection& conn, QList<LoadedRows> parts)
{
    for (LoadedRows& part : parts) {
        try {
            part.rows = StoredRows(conn, part);
            part.compared = true;
        } catch (const std::exception&) {
            part.rows.clear();
            part.compared = false;
        }
    }
    return {parts};
}

bool StillAsLoaded(db::Connection& conn, const LoadedRecord& loaded)
{
    for (const LoadedRows& part : loaded.parts) {
        if (!part.compared)
            continue;
        // Read the same way and unchanged, the rows are equal value for value: the forms a value may take
        // need telling apart only when they are not.
        const std::optional<QList<QVariantMap>> changed = RowsUnlessAsExpected(conn, part, &part.rows);
        if (!changed)
            continue;
        const QList<QVariantMap>& now = *changed;
        const QStringList columns = ComparedColumns(part, now);
        if (Seen(part.rows, columns) != Seen(now, columns))
            return false;
    }
    return true;
}

ListNow CompareList(db::Connection& conn, const LoadedRows& loaded)
{
    ListNow result;
    if (!loaded.compared) {
        StoredRows(conn, loaded);  // read all the same: a table that cannot be read fails the save
        result.lost = true;
        return result;
    }
    const std::optional<QList<QVariantMap>> changed = RowsUnlessAsExpected(conn, loaded, &loaded.rows);
    if (!changed)
        return result;
    const QList<QVariantMap>& now = *changed;
    const QStringList columns = ComparedColumns(loaded, now);
    QStringList unmatched = Seen(loaded.rows, columns);
    for (const QVariantMap& row : now) {
        const QString seen = RowSeen(row, columns);
        if (seen.isEmpty())
            continue;
        if (!unmatched.removeOne(seen))
            result.added << row;
    }
    result.lost = !unmatched.isEmpty();
    return result;
}

bool SameStoredValue(const QVariant& loaded, const QVariant& now)
{
    return Seen(loaded) == Seen(now);
}

}  // namespace modGlobals
