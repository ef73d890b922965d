// tsql_stored(value, type): a value on its way into a column, converted as the hospital's server converts it
// to the column's type (tsql::StoredType's code). What the server would refuse fails the statement with
// the server's own message; what it takes goes in as SQLite's column affinity then stores it.
#include <sqlite3.h>

#include <QString>
#include <algorithm>

#include "platform/db/Dates.h"
#include "platform/db/NumberConversion.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/StoredTexts.h"
#include "platform/db/TsqlTranslator.h"

namespace db {

namespace {

using tsql::StoredAs;
using tsql::StoredType;

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void Refuse(sqlite3_context* ctx, const QString& message)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// "h:mm[:ss[.fff]]" with an optional "AM"/"PM" (a blank before it or not): the server takes a time of day
// alone as that time on its first day.
bool IsTimeOfDay(const char* p, const char* end)
{
    const auto digits = [&](int least, int most, int& value) {
        int count = 0;
        value = 0;
        while (p < end && *p >= '0' && *p <= '9' && count < most) {
            value = value * 10 + (*p++ - '0');
            ++count;
        }
        return count >= least;
    };
    int hour = 0, minute = 0, second = 0, fraction = 0;
    if (!digits(1, 2, hour) || p == end || *p++ != ':' || !digits(2, 2, minute))
        return false;
    if (p < end && *p == ':') {
        ++p;
        if (!digits(2, 2, second))
            return false;
        if (p < end && *p == '.') {
            ++p;
            if (!digits(1, 3, fraction))
                return false;
        }
    }
    if (p < end && *p == ' ')
        ++p;
    if (p == end)
        return hour < 24 && minute < 60 && second < 60;
    if (end - p != 2 || (p[1] != 'M' && p[1] != 'm'))
        return false;
    const char meridiem = p[0];
    return (meridiem == 'A' || meridiem == 'a' || meridiem == 'P' || meridiem == 'p') && hour <= 12 && minute < 60 && second < 60;
}

// Rounds the moment as the column's type keeps it; true when it had more than the type keeps, and so goes in
// as rounded.
bool RoundToKept(dates::WallClock& when, StoredAs kind)
{
    if (kind == StoredAs::DateTime && when.msec != 0) {
        when = dates::RoundedToDatetime(when);
        return true;
    }
    if (kind == StoredAs::SmallDateTime && (when.second != 0 || when.msec != 0)) {
        when = dates::RoundedToSmallDatetime(when);
        return true;
    }
    return false;
}

void StoreDate(sqlite3_context* ctx, sqlite3_value* value, StoredAs kind)
{
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return sqlite3_result_value(ctx, value);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int length = sqlite3_value_bytes(value);
    const char* begin = text;
    const char* end = text + length;
    while (begin < end && IsBlankByte(*begin))
        ++begin;
    while (end > begin && IsBlankByte(end[-1]))
        --end;
    // An empty text is kept as the program's saves have always sent it for "no date".
    if (begin == end)
        return sqlite3_result_value(ctx, value);
    dates::WallClock when;
    if (!dates::Scan(begin, end - begin, when)) {
        if (IsTimeOfDay(begin, end))
            return sqlite3_result_value(ctx, value);
        return Refuse(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string."));
    }
    // datetime and smalldatetime keep a moment only so finely; the rounding may carry it into the next day,
    // and past the type's last.
    const bool rounded = RoundToKept(when, kind);
    // Each type's days; the store's forms hold no year before 1 or after 9999.
    const QDate day = when.Date();
    const char* type = "datetime";
    QDate first(1753, 1, 1), last(9999, 12, 31);
    if (kind == StoredAs::SmallDateTime) {
        type = "smalldatetime";
        first = QDate(1900, 1, 1);
        last = QDate(2079, 6, 6);
    } else if (kind == StoredAs::Date || kind == StoredAs::DateTime2) {
        type = kind == StoredAs::Date ? "date" : "datetime2";
        first = QDate(1, 1, 1);
    }
    if (day < first || day > last)
        return Refuse(ctx, QStringLiteral("The conversion of a varchar data type to a %1 data type resulted in an out-of-range value.")
                               .arg(QLatin1String(type)));
    if (rounded) {
        char stored[dates::kStoreWithMillisecondsLength];
        if (const int written = dates::WriteStoreWithMilliseconds(when, stored))
            return sqlite3_result_text(ctx, stored, written, SQLITE_TRANSIENT);
    }
    // A date written as digits alone ("20261214") would be taken for a number by the column: it goes in in
    // the store's form.
    if (std::all_of(begin, end, [](char c) { return c >= '0' && c <= '9'; })) {
        char stored[dates::kStoreLength];
        if (dates::WriteStore(when, stored))
            return sqlite3_result_text(ctx, stored, dates::kStoreLength, SQLITE_TRANSIENT);
    }
    sqlite3_result_value(ctx, value);
}

void StoreNumber(sqlite3_context* ctx, sqlite3_value* value, StoredType type)
{
    ConvertedNumber number;
    ConvertedFrom from = ConvertedFrom::Text;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        from = ConvertedFrom::Whole;
        number = ConvertWhole(sqlite3_value_int64(value), type);
        break;
    case SQLITE_FLOAT:
        from = ConvertedFrom::Real;
        number = ConvertReal(sqlite3_value_double(value), type);
        break;
    default:
        number = ConvertText(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value), type);
        break;
    }
    switch (number.outcome) {
    case ConvertedNumber::Whole:
        return sqlite3_result_int64(ctx, number.whole);
    case ConvertedNumber::Real:
        return sqlite3_result_double(ctx, number.real);
    default: {
        const QString text = from == ConvertedFrom::Text
                                 ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value))
                                 : QString();
        return Refuse(ctx, ConversionRefusal(type, number.outcome, from, text));
    }
    }
}

void Stored(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* value = argv[0];
    const int held = sqlite3_value_type(value);
    if (held == SQLITE_NULL || held == SQLITE_BLOB)
        return sqlite3_result_value(ctx, value);
    const StoredType type = StoredType::FromCode(sqlite3_value_int(argv[1]));
    switch (type.kind) {
    case StoredAs::DateTime:
    case StoredAs::SmallDateTime:
    case StoredAs::Date:
    case StoredAs::DateTime2:
        return StoreDate(ctx, value, type.kind);
    case StoredAs::Any:
        return sqlite3_result_value(ctx, value);
    case StoredAs::Text:
        return StoreText(ctx, value, type.length);
    default:
        return StoreNumber(ctx, value, type);
    }
}

}  // namespace

void RegisterStoredValueCheck(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "tsql_stored", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, Stored,
                               nullptr, nullptr, nullptr);
}

}  // namespace db
