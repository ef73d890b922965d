#include "platform/db/SqliteFunctions.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "platform/db/Connection.h"
#include "platform/db/DateStyles.h"
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/db/StatementWatch.h"
#include "platform/db/FunctionRegistry.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/db/TsqlLike.h"
#include "platform/db/TsqlTranslator.h"

namespace db {

namespace {

QString ArgText(sqlite3_value* v)
{
    const unsigned char* text = sqlite3_value_text(v);
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_value_bytes(v)) : QString();
}

bool IsNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

void ResultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void ResultError(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

void ResultLatin1(sqlite3_context* ctx, const char* text, int length)
{
    sqlite3_result_text(ctx, text, length, SQLITE_TRANSIENT);
}

// Reads a value as a date, from its bytes (a number reads as its digits do).
bool ScanDate(sqlite3_value* v, dates::WallClock& out)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text && dates::Scan(text, sqlite3_value_bytes(v), out);
}

// A date argument: anything but NULL must read as a date. When it answers false the function's result is
// already set (NULL for NULL, the server's conversion error otherwise) and the caller returns at once.
bool ArgDate(sqlite3_context* ctx, sqlite3_value* v, dates::WallClock& out)
{
    if (IsNull(v)) {
        sqlite3_result_null(ctx);
        return false;
    }
    if (!ScanDate(v, out)) {
        ResultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string."));
        return false;
    }
    return true;
}

// The same as a QDateTime for the date arithmetic: in UTC, which has no daylight-saving hour to skip or repeat,
// so the wall clock counts as the server's does.
bool ArgDate(sqlite3_context* ctx, sqlite3_value* v, QDateTime& out)
{
    dates::WallClock w;
    if (!ArgDate(ctx, v, w))
        return false;
    out = QDateTime(w.Date(), w.Time(), Qt::UTC);
    return true;
}

void ResultStore(sqlite3_context* ctx, const dates::WallClock& value)
{
    char text[dates::kStoreLength];
    if (!dates::WriteStore(value, text))
        return ResultError(ctx, QStringLiteral("The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."));
    ResultLatin1(ctx, text, dates::kStoreLength);
}

QString NumberText(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    default:
        return ArgText(v);
    }
}

QString RightTrimmed(const QString& text)
{
    int end = int(text.size());
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

// Week boundaries on the server start on Sunday.
qint64 WeekIndex(const QDate& d) { return (d.toJulianDay() + 1) / 7; }

// ---- the functions ----

void GetDate(sqlite3_context* ctx, int, sqlite3_value**) { ResultText(ctx, dates::ToStore(ServerClock::Now())); }
void HostName(sqlite3_context* ctx, int, sqlite3_value**) { ResultText(ctx, WorkstationName()); }
void DbName(sqlite3_context* ctx, int, sqlite3_value**)
{
    const auto* name = static_cast<const QString*>(sqlite3_user_data(ctx));
    ResultText(ctx, name ? *name : QString());
}

void Len(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, int(RightTrimmed(NumberText(argv[0])).size()));
}

void Left(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]) || IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, NumberText(argv[0]).left(std::max(0, sqlite3_value_int(argv[1]))));
}

void Right(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]) || IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    ResultText(ctx, NumberText(argv[0]).right(std::max(0, sqlite3_value_int(argv[1]))));
}

void CharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (IsNull(argv[0]) || IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    const int from = argc > 2 ? std::max(1, sqlite3_value_int(argv[2])) - 1 : 0;
    sqlite3_result_int(ctx, int(NumberText(argv[1]).indexOf(NumberText(argv[0]), from, Qt::CaseInsensitive)) + 1);
}

void DateDiff(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QString part = ArgText(argv[0]);
    QDateTime a, b;
    if (!ArgDate(ctx, argv[1], a) || !ArgDate(ctx, argv[2], b))
        return;
    const QDate da = a.date(), dbb = b.date();
    const qint64 dayA = da.toJulianDay(), dayB = dbb.toJulianDay();
    qint64 result = 0;
    if (part == QLatin1String("year"))
        result = dbb.year() - da.year();
    else if (part == QLatin1String("quarter"))
        result = (dbb.year() * 4 + (dbb.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
    else if (part == QLatin1String("month"))
        result = (dbb.year() * 12 + dbb.month()) - (da.year() * 12 + da.month());
    else if (part == QLatin1String("day") || part == QLatin1String("dayofyear") || part == QLatin1String("weekday"))
        result = dayB - dayA;
    else if (part == QLatin1String("week"))
        result = WeekIndex(dbb) - WeekIndex(da);
    else if (part == QLatin1String("hour"))
        result = (dayB * 24 + b.time().hour()) - (dayA * 24 + a.time().hour());
    else if (part == QLatin1String("minute"))
        result = (dayB * 1440 + b.time().hour() * 60 + b.time().minute()) -
                 (dayA * 1440 + a.time().hour() * 60 + a.time().minute());
    else
        result = (dayB * 86400 + b.time().msecsSinceStartOfDay() / 1000) -
                 (dayA * 86400 + a.time().msecsSinceStartOfDay() / 1000);
    sqlite3_result_int64(ctx, result);
}

const QString kDateOverflow = QStringLiteral("Adding a value to a 'datetime' column caused an overflow.");

void DateAdd(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QString part = ArgText(argv[0]);
    QDateTime d;
    if (IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    if (!ArgDate(ctx, argv[2], d))
        return;
    // The server takes the count as an int and keeps its dates within the years 1753 to 9999; a count past
    // either fails there, so it must not wrap around here.
    const double count = std::trunc(sqlite3_value_double(argv[1]));
    if (!(std::fabs(count) <= 2147483647.0))
        return ResultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type int."));
    const qint64 n = qint64(count);
    // Days in one unit of the part, roughly: a count spanning more days than the server's dates do overflows.
    const double unitDays = part == QLatin1String("year")      ? 366
                            : part == QLatin1String("quarter") ? 92
                            : part == QLatin1String("month")   ? 31
                            : part == QLatin1String("week")    ? 7
                            : part == QLatin1String("hour")    ? 1.0 / 24
                            : part == QLatin1String("minute")  ? 1.0 / 1440
                            : part == QLatin1String("second")  ? 1.0 / 86400
                                                               : 1;
    if (std::fabs(count) * unitDays > 9999.0 * 366)
        return ResultError(ctx, kDateOverflow);
    if (part == QLatin1String("year"))
        d = d.addYears(int(n));
    else if (part == QLatin1String("quarter"))
        d = d.addMonths(int(n * 3));
    else if (part == QLatin1String("month"))
        d = d.addMonths(int(n));
    else if (part == QLatin1String("week"))
        d = d.addDays(n * 7);
    else if (part == QLatin1String("hour"))
        d = d.addSecs(n * 3600);
    else if (part == QLatin1String("minute"))
        d = d.addSecs(n * 60);
    else if (part == QLatin1String("second"))
        d = d.addSecs(n);
    else
        d = d.addDays(n);
    if (!d.isValid() || d.date().year() < 1753 || d.date().year() > 9999)
        return ResultError(ctx, kDateOverflow);
    ResultStore(ctx, dates::WallClock::Of(d));
}

int DatePartValue(const QString& part, const QDateTime& d)
{
    const QDate date = d.date();
    if (part == QLatin1String("year"))
        return date.year();
    if (part == QLatin1String("quarter"))
        return (date.month() - 1) / 3 + 1;
    if (part == QLatin1String("month"))
        return date.month();
    if (part == QLatin1String("dayofyear"))
        return date.dayOfYear();
    if (part == QLatin1String("day"))
        return date.day();
    if (part == QLatin1String("week"))
        return int(WeekIndex(date) - WeekIndex(QDate(date.year(), 1, 1))) + 1;
    if (part == QLatin1String("weekday"))
        return date.dayOfWeek() % 7 + 1;  // Sunday is 1
    if (part == QLatin1String("hour"))
        return d.time().hour();
    if (part == QLatin1String("minute"))
        return d.time().minute();
    return d.time().second();
}

void SqlDatePart(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    QDateTime d;
    if (!ArgDate(ctx, argv[1], d))
        return;
    sqlite3_result_int(ctx, DatePartValue(ArgText(argv[0]), d));
}

void DateName(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    QDateTime d;
    if (!ArgDate(ctx, argv[1], d))
        return;
    const QString part = ArgText(argv[0]);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (part == QLatin1String("month"))
        return ResultText(ctx, english.monthName(d.date().month()));
    if (part == QLatin1String("weekday"))
        return ResultText(ctx, english.dayName(d.date().dayOfWeek()));
    ResultText(ctx, QString::number(DatePartValue(part, d)));
}

template <int Part>
void DatePartOf(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    dates::WallClock d;
    if (!ArgDate(ctx, argv[0], d))
        return;
    sqlite3_result_int(ctx, Part == 0 ? d.year : Part == 1 ? d.month : d.day);
}

// A date in text prints in the style asked, straight from its bytes; anything else passes as text.
void Convert(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    const int style = sqlite3_value_int(argv[1]);
    const int length = sqlite3_value_int(argv[2]);
    dates::WallClock d;
    if (style >= 0 && sqlite3_value_type(argv[0]) == SQLITE_TEXT && ScanDate(argv[0], d)) {
        char text[kMaxDateStyleLength];
        const int printed = FormatDateStyle(d, style, text);
        if (printed >= 0)
            return ResultLatin1(ctx, text, length > 0 ? std::min(length, printed) : printed);
        return ResultLatin1(ctx, "", 0);
    }
    const QString text = NumberText(argv[0]);
    ResultText(ctx, length > 0 ? text.left(length) : text);
}

void ToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    dates::WallClock d;
    if (!ArgDate(ctx, argv[0], d))
        return;
    if (argc > 1)
        d.hour = d.minute = d.second = d.msec = 0;
    ResultStore(ctx, d);
}

// '+' whose operands only the row can tell apart: texts join; a number with a number, or with a
// text that reads as one, adds (the server converts the text to the number's type).
void Add(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]) || IsNull(argv[1]))
        return sqlite3_result_null(ctx);
    const bool textA = sqlite3_value_type(argv[0]) == SQLITE_TEXT;
    const bool textB = sqlite3_value_type(argv[1]) == SQLITE_TEXT;
    if (textA && textB)
        return ResultText(ctx, ArgText(argv[0]) + ArgText(argv[1]));
    auto number = [](sqlite3_value* v, bool& ok) {
        ok = true;
        if (sqlite3_value_type(v) != SQLITE_TEXT)
            return sqlite3_value_double(v);
        return ArgText(v).trimmed().toDouble(&ok);
    };
    bool okA = false, okB = false;
    const double a = number(argv[0], okA), b = number(argv[1], okB);
    if (!okA || !okB)
        return ResultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to a number.")
                                    .arg(okA ? ArgText(argv[1]) : ArgText(argv[0])));
    const bool whole = sqlite3_value_type(argv[0]) != SQLITE_FLOAT && sqlite3_value_type(argv[1]) != SQLITE_FLOAT &&
                       a == std::floor(a) && b == std::floor(b) && std::fabs(a + b) < 9e15;
    if (whole)
        return sqlite3_result_int64(ctx, qint64(a + b));
    sqlite3_result_double(ctx, a + b);
}

void Concat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString text;
    for (int i = 0; i < argc; ++i)
        if (!IsNull(argv[i]))
            text += NumberText(argv[i]);
    ResultText(ctx, text);
}

void IsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]))
        return sqlite3_result_int(ctx, 0);
    bool ok = false;
    ArgText(argv[0]).trimmed().toDouble(&ok);
    sqlite3_result_int(ctx, ok ? 1 : 0);
}

void IsDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    dates::WallClock d;
    sqlite3_result_int(ctx, !IsNull(argv[0]) && ScanDate(argv[0], d) ? 1 : 0);
}

void Space(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    ResultText(ctx, QString(std::clamp(sqlite3_value_int(argv[0]), 0, 8000), u' '));
}

// The longest text these functions build, the server's longest ordinary text; a longer one fails before
// anything is allocated.
constexpr qint64 kLongestText = 8000;

void Replicate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    const QString text = ArgText(argv[0]);
    const qint64 count = std::clamp<qint64>(sqlite3_value_int64(argv[1]), 0, kLongestText);
    if (qint64(text.size()) * count > kLongestText)
        return ResultError(ctx, QStringLiteral("The result of REPLICATE would be longer than %1 characters.").arg(kLongestText));
    ResultText(ctx, text.repeated(count));
}

void Str(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    const qint64 wanted = argc > 1 ? sqlite3_value_int64(argv[1]) : 10;
    if (wanted > kLongestText)
        return ResultError(ctx, QStringLiteral("The length given to STR is longer than %1 characters.").arg(kLongestText));
    const int length = int(wanted);
    const int decimals = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    const QString text = QString::number(sqlite3_value_double(argv[0]), 'f', decimals);
    ResultText(ctx, text.size() > length ? QString(length, u'*') : text.rightJustified(length, u' '));
}

std::u32string FoldedArg(sqlite3_value* value)
{
    return like::Folded(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// X LIKE Y [ESCAPE Z] arrives as like(Y, X[, Z]). The pattern is read once per statement and kept with it.
void SqlLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(ctx);
    if (const auto* kept = static_cast<const like::Pattern*>(sqlite3_get_auxdata(ctx, 0)))
        return sqlite3_result_int(ctx, like::Matches(*kept, FoldedArg(argv[1])));
    char32_t escape = 0;
    if (argc > 2) {
        const std::u32string e = FoldedArg(argv[2]);
        if (e.size() != 1)
            return ResultError(ctx, QStringLiteral("The invalid escape character was specified in a LIKE predicate."));
        escape = e[0];
    }
    like::Pattern pattern = like::Compile(FoldedArg(argv[0]), escape);
    const bool matched = like::Matches(pattern, FoldedArg(argv[1]));
    sqlite3_set_auxdata(ctx, 0, new like::Pattern(std::move(pattern)), [](void* kept) { delete static_cast<like::Pattern*>(kept); });
    sqlite3_result_int(ctx, matched);
}

// The hospital server's collation: letter case and trailing blanks do not matter. Plain ASCII compares
// byte by byte; from the first other character on, the texts compare as Unicode.
int CompareTsql(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* left = static_cast<const unsigned char*>(a);
    const auto* right = static_cast<const unsigned char*>(b);
    while (lengthA > 0 && left[lengthA - 1] == ' ')
        --lengthA;
    while (lengthB > 0 && right[lengthB - 1] == ' ')
        --lengthB;
    const int common = std::min(lengthA, lengthB);
    for (int i = 0; i < common; ++i) {
        if ((left[i] | right[i]) & 0x80) {
            const QString l = QString::fromUtf8(reinterpret_cast<const char*>(left), lengthA);
            const QString r = QString::fromUtf8(reinterpret_cast<const char*>(right), lengthB);
            return l.compare(r, Qt::CaseInsensitive);
        }
        const int x = left[i] >= 'A' && left[i] <= 'Z' ? left[i] + 32 : left[i];
        const int y = right[i] >= 'A' && right[i] <= 'Z' ? right[i] + 32 : right[i];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return lengthA == lengthB ? 0 : lengthA < lengthB ? -1 : 1;
}

// The texts a date column last met that are not in the store's form (a date written in the statement, most
// often), each read once instead of once per row. One per connection.
class DateTexts {
public:
    // Reads the text as a date; false when it is none.
    bool Read(const char* text, int length, qint64& order)
    {
        if (dates::IsStoreShaped(text, length) || length > kLongest)
            return ReadNow(text, length, order);
        for (const Entry& e : entries_) {
            if (e.length == length && std::memcmp(e.text, text, size_t(length)) == 0) {
                order = e.order;
                return e.isDate;
            }
        }
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % kEntries;
        e.length = length;
        std::memcpy(e.text, text, size_t(length));
        e.isDate = ReadNow(text, length, e.order);
        order = e.order;
        return e.isDate;
    }

private:
    static constexpr int kEntries = 4;
    static constexpr int kLongest = 40;
    struct Entry {
        int length = -1;
        char text[kLongest];
        bool isDate = false;
        qint64 order = 0;
    };

    static bool ReadNow(const char* text, int length, qint64& order)
    {
        dates::WallClock w;
        if (!dates::Scan(text, length, w))
            return false;
        order = w.Order();
        return true;
    }

    Entry entries_[kEntries];
    int next_ = 0;
};

// Date columns: two dates compare by their wall clock, whatever text form each is written in; a text that is
// no date sorts after every date, among the others as text. Two texts in the store's form compare by bytes.
int CompareTsqlDate(void* state, int lengthA, const void* a, int lengthB, const void* b)
{
    const char* left = static_cast<const char*>(a);
    const char* right = static_cast<const char*>(b);
    if (dates::IsStoreShaped(left, lengthA) && dates::IsStoreShaped(right, lengthB))
        return std::memcmp(left, right, dates::kStoreLength);
    auto* texts = static_cast<DateTexts*>(state);
    qint64 orderA = 0, orderB = 0;
    const bool dateA = texts->Read(left, lengthA, orderA);
    const bool dateB = texts->Read(right, lengthB, orderB);
    if (dateA && dateB)
        return orderA < orderB ? -1 : orderB < orderA ? 1 : 0;
    if (dateA != dateB)
        return dateA ? -1 : 1;
    return CompareTsql(nullptr, lengthA, a, lengthB, b);
}

struct Function {
    const char* name;
    int args;
    void (*body)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

// ---- the server's own scalar functions (DATABASE.dbo.fn_X) ----

struct ServerFunction {
    Connection* conn;
    const FunctionDef* def;
};

QVariant ArgValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    default:
        return ArgText(v);
    }
}

void ResultValue(sqlite3_context* ctx, const QVariant& answer)
{
    const QVariant value = ToBound(answer);
    if (value.isNull())
        return sqlite3_result_null(ctx);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_result_int64(ctx, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_result_double(ctx, value.toDouble());
    default:
        ResultText(ctx, value.toString());
    }
}

// The function's body reads the server's tables through the connection whose statement called it; what
// it throws becomes that statement's error.
void CallServerFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* function = static_cast<const ServerFunction*>(sqlite3_user_data(ctx));
    QVariantList args;
    for (int i = 0; i < argc; ++i)
        args.append(ArgValue(argv[i]));
    try {
        const ServerWork own;
        ResultValue(ctx, function->def->body(CallContext{*function->conn, args}));
    } catch (const DbError& e) {
        ResultError(ctx, e.ServerText());
    } catch (const std::exception& e) {
        ResultError(ctx, QString::fromUtf8(e.what()));
    } catch (...) {
        // Nothing may unwind through SQLite's own frames.
        ResultError(ctx, QStringLiteral("The function %1 failed.").arg(function->def->name));
    }
}

// Runs the query of the file's own schema with the names bound to it: answers what `found` makes of the row
// it finds, NULL when it finds none.
template <typename Found>
void AnswerFromSchema(sqlite3_context* ctx, const char* query, std::initializer_list<const char*> names, Found found)
{
    sqlite3* handle = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* listed = nullptr;
    if (sqlite3_prepare_v2(handle, query, -1, &listed, nullptr) != SQLITE_OK) {
        sqlite3_finalize(listed);
        return sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
    }
    int place = 0;
    for (const char* name : names)
        sqlite3_bind_text(listed, ++place, name, -1, SQLITE_TRANSIENT);
    const int stepped = sqlite3_step(listed);
    if (stepped == SQLITE_ROW)
        sqlite3_result_int(ctx, found(listed));
    else if (stepped == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
    sqlite3_finalize(listed);
}

// COL_LENGTH's answer for a column declared so, in bytes as the server gives it: a text's declared length
// (twice it for NCHAR and NVARCHAR), -1 for a text of no limit (MAX, and the plain TEXT an older file declares
// for every text column, whose length it never kept); the fixed size of a number or a date.
int ServerColumnLength(const QString& declared)
{
    const tsql::StoredType type = tsql::StoredTypeOf(declared);
    switch (type.kind) {
    case tsql::StoredAs::Text:
        return declared.trimmed().startsWith(u'N', Qt::CaseInsensitive) ? 2 * type.length : type.length;
    case tsql::StoredAs::TinyInt:
    case tsql::StoredAs::Bit:
        return 1;
    case tsql::StoredAs::SmallInt:
        return 2;
    case tsql::StoredAs::Date:
        return 3;
    case tsql::StoredAs::Int:
    case tsql::StoredAs::SmallMoney:
    case tsql::StoredAs::SmallDateTime:
    case tsql::StoredAs::Real:
        return 4;
    case tsql::StoredAs::BigInt:
    case tsql::StoredAs::Money:
    case tsql::StoredAs::Float:
    case tsql::StoredAs::DateTime:
    case tsql::StoredAs::DateTime2:
        return 8;
    case tsql::StoredAs::Decimal: {
        // A decimal whose digits the file does not keep is taken as the server's default of 18.
        const int precision = type.precision == 0 ? 18 : type.precision;
        return precision <= 9 ? 5 : precision <= 19 ? 9 : precision <= 28 ? 13 : 17;
    }
    case tsql::StoredAs::Any:
        break;
    }
    return -1;
}

// information_schema.columns' CHARACTER_MAXIMUM_LENGTH of a column declared so: a text's most characters,
// -1 for a text of no limit, NULL for any other kind.
void CharacterLength(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* declared = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString type = QString::fromUtf8(declared ? declared : "");
    const tsql::StoredType stored = tsql::StoredTypeOf(type);
    if (stored.kind == tsql::StoredAs::Text)
        return sqlite3_result_int(ctx, stored.length);
    if (ServerColumnLength(type) == -1)
        return sqlite3_result_int(ctx, -1);
    sqlite3_result_null(ctx);
}

// COL_LENGTH(table, column): the column's length as the server gives it (ServerColumnLength), NULL when the
// table lacks the column or there is no such table. A column on file is found in the connection's own copy of
// the schema, which prepares nothing: the saves guard their newer columns with it on every run. Anything else
// (a view, a missing column or table, a name the store also gives the row number) is asked of the table's
// column list.
void ColumnLength(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* table = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const auto* column = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    if (!table || !column)
        return sqlite3_result_null(ctx);
    sqlite3* handle = sqlite3_context_db_handle(ctx);
    const bool rowNumber = sqlite3_stricmp(column, "rowid") == 0 || sqlite3_stricmp(column, "oid") == 0 ||
                           sqlite3_stricmp(column, "_rowid_") == 0;
    const char* declared = nullptr;
    if (!rowNumber &&
        sqlite3_table_column_metadata(handle, nullptr, table, column, &declared, nullptr, nullptr, nullptr, nullptr) == SQLITE_OK)
        return sqlite3_result_int(ctx, ServerColumnLength(QString::fromUtf8(declared ? declared : "")));
    AnswerFromSchema(ctx, "SELECT type FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE", {table, column},
                     [](sqlite3_stmt* row) {
                         return ServerColumnLength(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))));
                     });
}

// OBJECT_ID(name): 1 when the file holds a table or view of that name, NULL when it does not.
void ObjectHeld(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!name)
        return sqlite3_result_null(ctx);
    AnswerFromSchema(ctx, "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE", {name},
                     [](sqlite3_stmt*) { return 1; });
}

}  // namespace

void RegisterTsqlFunctions(sqlite3* handle, const QString* currentDatabase)
{
    static const Function functions[] = {
        {"getdate", 0, GetDate, false},          {"host_name", 0, HostName, false},
        {"tsql_len", 1, Len, true},              {"tsql_left", 2, Left, true},
        {"tsql_right", 2, Right, true},          {"tsql_charindex", 2, CharIndex, true},
        {"tsql_charindex", 3, CharIndex, true},  {"tsql_datediff", 3, DateDiff, true},
        {"tsql_dateadd", 3, DateAdd, true},      {"tsql_datepart", 2, SqlDatePart, true},
        {"tsql_datename", 2, DateName, true},    {"year", 1, DatePartOf<0>, true},
        {"month", 1, DatePartOf<1>, true},       {"day", 1, DatePartOf<2>, true},
        {"tsql_convert", 3, Convert, true},      {"tsql_todate", 1, ToDate, true},
        {"tsql_todate", 2, ToDate, true},        {"concat", -1, Concat, true},          {"tsql_add", 2, Add, true},
        {"isnumeric", 1, IsNumeric, true},       {"isdate", 1, IsDate, true},
        {"space", 1, Space, true},               {"replicate", 2, Replicate, true},
        {"tsql_str", 1, Str, true},              {"tsql_str", 2, Str, true},
        {"tsql_str", 3, Str, true},              {"like", 2, SqlLike, true},
        {"like", 3, SqlLike, true},                 {"tsql_col_length", 2, ColumnLength, false},
        {"tsql_object_id", 1, ObjectHeld, false},
        {"tsql_character_length", 1, CharacterLength, true},
    };
    for (const Function& f : functions)
        sqlite3_create_function_v2(handle, f.name, f.args, SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   nullptr, f.body, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "db_name", 0, SQLITE_UTF8, const_cast<QString*>(currentDatabase), DbName,
                               nullptr, nullptr, nullptr);
    RegisterStoredValueCheck(handle);
    sqlite3_create_collation_v2(handle, "TSQL", SQLITE_UTF8, nullptr, CompareTsql, nullptr);
    sqlite3_create_collation_v2(handle, "TSQLDATE", SQLITE_UTF8, new DateTexts, CompareTsqlDate,
                                [](void* state) { delete static_cast<DateTexts*>(state); });
}

void RegisterServerFunctions(sqlite3* handle, Connection& conn, const FunctionRegistry& functions)
{
    for (const FunctionDef* def : functions.All()) {
        const QByteArray name = ProcedureRegistry::NormalName(def->name).toUtf8();
        sqlite3_create_function_v2(handle, name.constData(), def->arguments, SQLITE_UTF8, new ServerFunction{&conn, def},
                                   CallServerFunction, nullptr, nullptr,
                                   [](void* function) { delete static_cast<ServerFunction*>(function); });
    }
}

}  // namespace db
