#include "platform/db/SqliteFunctions.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <cstring>

#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/db/FunctionRegistry.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"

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

// A date argument: anything but NULL must read as a date. When it answers false the function's result is
// already set (NULL for NULL, the server's conversion error otherwise) and the caller returns at once.
bool ArgDate(sqlite3_context* ctx, sqlite3_value* v, QDateTime& out)
{
    if (IsNull(v)) {
        sqlite3_result_null(ctx);
        return false;
    }
    out = dates::Parse(ArgText(v));
    if (!out.isValid()) {
        ResultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string."));
        return false;
    }
    return true;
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

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString Pad(int value, int width, QChar fill = u'0') { return QStringLiteral("%1").arg(value, width, 10, fill); }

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
    ResultText(ctx, dates::ToStore(d));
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

void DatePart(sqlite3_context* ctx, int, sqlite3_value** argv)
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
    QDateTime d;
    if (!ArgDate(ctx, argv[0], d))
        return;
    sqlite3_result_int(ctx, Part == 0 ? d.date().year() : Part == 1 ? d.date().month() : d.date().day());
}

void Convert(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (IsNull(argv[0]))
        return sqlite3_result_null(ctx);
    const int style = sqlite3_value_int(argv[1]);
    const int length = sqlite3_value_int(argv[2]);
    QString text = NumberText(argv[0]);
    if (style >= 0 && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const QDateTime d = dates::Parse(text);
        if (d.isValid())
            text = FormatDateStyle(d, style);
    }
    ResultText(ctx, length > 0 ? text.left(length) : text);
}

void ToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QDateTime d;
    if (!ArgDate(ctx, argv[0], d))
        return;
    if (argc > 1)
        d = d.date().startOfDay();
    ResultText(ctx, dates::ToStore(d));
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
    sqlite3_result_int(ctx, !IsNull(argv[0]) && dates::Parse(ArgText(argv[0])).isValid() ? 1 : 0);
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

// The hospital server's collation: letter case and trailing blanks do not matter.
int CompareTsql(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const QString left = RightTrimmed(QString::fromUtf8(static_cast<const char*>(a), lengthA));
    const QString right = RightTrimmed(QString::fromUtf8(static_cast<const char*>(b), lengthB));
    return left.compare(right, Qt::CaseInsensitive);
}

// Date columns: two dates compare by their moment, whatever text form each is written in; a text that is
// no date sorts after every date, among the others as text.
bool IsStoreForm(const char* text, int length)
{
    return length == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' && text[16] == ':';
}

int CompareTsqlDate(void* any, int lengthA, const void* a, int lengthB, const void* b)
{
    const char* left = static_cast<const char*>(a);
    const char* right = static_cast<const char*>(b);
    if (IsStoreForm(left, lengthA) && IsStoreForm(right, lengthB))
        return std::memcmp(left, right, 19);
    const QDateTime dateA = dates::Parse(QString::fromUtf8(left, lengthA));
    const QDateTime dateB = dates::Parse(QString::fromUtf8(right, lengthB));
    if (dateA.isValid() && dateB.isValid())
        return dateA < dateB ? -1 : dateB < dateA ? 1 : 0;
    if (dateA.isValid() != dateB.isValid())
        return dateA.isValid() ? -1 : 1;
    return CompareTsql(any, lengthA, a, lengthB, b);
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

}  // namespace

QString FormatDateStyle(const QDateTime& value, int style)
{
    const QDate d = value.date();
    const QTime t = value.time();
    const QString yyyy = Pad(d.year(), 4), yy = Pad(d.year() % 100, 2), mm = Pad(d.month(), 2), dd = Pad(d.day(), 2);
    const QString mon = QLatin1String(kMonths[d.month() - 1]);
    const QString hms = QStringLiteral("%1:%2:%3").arg(Pad(t.hour(), 2), Pad(t.minute(), 2), Pad(t.second(), 2));
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const QString ampm = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    switch (style) {
    case 0: case 100:
        return QStringLiteral("%1 %2 %3 %4:%5%6").arg(mon, Pad(d.day(), 2, u' '), yyyy, Pad(hour12, 2, u' '), Pad(t.minute(), 2), ampm);
    case 9: case 109:
        return QStringLiteral("%1 %2 %3 %4:%5:%6:%7%8")
            .arg(mon, Pad(d.day(), 2, u' '), yyyy, Pad(hour12, 2, u' '), Pad(t.minute(), 2), Pad(t.second(), 2), Pad(t.msec(), 3), ampm);
    case 1: return mm + u'/' + dd + u'/' + yy;
    case 101: return mm + u'/' + dd + u'/' + yyyy;
    case 2: return yy + u'.' + mm + u'.' + dd;
    case 102: return yyyy + u'.' + mm + u'.' + dd;
    case 3: return dd + u'/' + mm + u'/' + yy;
    case 103: return dd + u'/' + mm + u'/' + yyyy;
    case 4: return dd + u'.' + mm + u'.' + yy;
    case 104: return dd + u'.' + mm + u'.' + yyyy;
    case 5: return dd + u'-' + mm + u'-' + yy;
    case 105: return dd + u'-' + mm + u'-' + yyyy;
    case 6: return dd + u' ' + mon + u' ' + yy;
    case 106: return dd + u' ' + mon + u' ' + yyyy;
    case 7: return mon + u' ' + dd + QStringLiteral(", ") + yy;
    case 107: return mon + u' ' + dd + QStringLiteral(", ") + yyyy;
    case 8: case 108: return hms;
    case 10: return mm + u'-' + dd + u'-' + yy;
    case 110: return mm + u'-' + dd + u'-' + yyyy;
    case 11: return yy + u'/' + mm + u'/' + dd;
    case 111: return yyyy + u'/' + mm + u'/' + dd;
    case 12: return yy + mm + dd;
    case 112: return yyyy + mm + dd;
    case 13: case 113: return dd + u' ' + mon + u' ' + yyyy + u' ' + hms + u':' + Pad(t.msec(), 3);
    case 14: case 114: return hms + u':' + Pad(t.msec(), 3);
    case 20: case 120: return yyyy + u'-' + mm + u'-' + dd + u' ' + hms;
    case 21: case 121: return yyyy + u'-' + mm + u'-' + dd + u' ' + hms + u'.' + Pad(t.msec(), 3);
    case 22:
        return mm + u'/' + dd + u'/' + yy + u' ' +
               QStringLiteral("%1:%2:%3 %4").arg(Pad(hour12, 2), Pad(t.minute(), 2), Pad(t.second(), 2), ampm);
    case 23: return yyyy + u'-' + mm + u'-' + dd;
    case 126: return yyyy + u'-' + mm + u'-' + dd + u'T' + hms + u'.' + Pad(t.msec(), 3);
    default: return {};
    }
}

void RegisterTsqlFunctions(sqlite3* handle, const QString* currentDatabase)
{
    static const Function functions[] = {
        {"getdate", 0, GetDate, false},          {"host_name", 0, HostName, false},
        {"tsql_len", 1, Len, true},              {"tsql_left", 2, Left, true},
        {"tsql_right", 2, Right, true},          {"tsql_charindex", 2, CharIndex, true},
        {"tsql_charindex", 3, CharIndex, true},  {"tsql_datediff", 3, DateDiff, true},
        {"tsql_dateadd", 3, DateAdd, true},      {"tsql_datepart", 2, DatePart, true},
        {"tsql_datename", 2, DateName, true},    {"year", 1, DatePartOf<0>, true},
        {"month", 1, DatePartOf<1>, true},       {"day", 1, DatePartOf<2>, true},
        {"tsql_convert", 3, Convert, true},      {"tsql_todate", 1, ToDate, true},
        {"tsql_todate", 2, ToDate, true},        {"concat", -1, Concat, true},          {"tsql_add", 2, Add, true},
        {"isnumeric", 1, IsNumeric, true},       {"isdate", 1, IsDate, true},
        {"space", 1, Space, true},               {"replicate", 2, Replicate, true},
        {"tsql_str", 1, Str, true},              {"tsql_str", 2, Str, true},
        {"tsql_str", 3, Str, true},
    };
    for (const Function& f : functions)
        sqlite3_create_function_v2(handle, f.name, f.args, SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   nullptr, f.body, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "db_name", 0, SQLITE_UTF8, const_cast<QString*>(currentDatabase), DbName,
                               nullptr, nullptr, nullptr);
    sqlite3_create_collation_v2(handle, "TSQL", SQLITE_UTF8, nullptr, CompareTsql, nullptr);
    sqlite3_create_collation_v2(handle, "TSQLDATE", SQLITE_UTF8, nullptr, CompareTsqlDate, nullptr);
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
