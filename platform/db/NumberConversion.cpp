#include "platform/db/NumberConversion.h"

#include <QVariant>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/db/DbError.h"

namespace db {

namespace {

using tsql::StoredAs;
using tsql::StoredType;

constexpr ConvertedNumber kBadSyntax{ConvertedNumber::BadSyntax, 0, 0};
constexpr ConvertedNumber kOverflow{ConvertedNumber::Overflow, 0, 0};

ConvertedNumber WholeNumber(qint64 value) { return {ConvertedNumber::Whole, value, 0}; }
ConvertedNumber RealNumber(double value) { return {ConvertedNumber::Real, 0, value}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWholeKind(StoredAs kind)
{
    return kind == StoredAs::TinyInt || kind == StoredAs::SmallInt || kind == StoredAs::Int || kind == StoredAs::BigInt;
}

bool IsMoneyKind(StoredAs kind) { return kind == StoredAs::Money || kind == StoredAs::SmallMoney; }

struct WholeRange {
    qint64 low, high;
};

WholeRange RangeOf(StoredAs kind)
{
    switch (kind) {
    case StoredAs::TinyInt:
        return {0, 255};
    case StoredAs::SmallInt:
        return {-32768, 32767};
    case StoredAs::Int:
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    default:
        return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    }
}

// [sign] digits: the value, refused past the kind's range. A text that is no whole number at all is a syntax
// error even when it is also too long.
ConvertedNumber WholeText(const char* p, const char* end, StoredAs kind)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    if (p == end)
        return kBadSyntax;
    quint64 magnitude = 0;
    bool tooLong = false;
    for (; p < end; ++p) {
        if (!IsDigit(*p))
            return kBadSyntax;
        if (magnitude > (std::numeric_limits<quint64>::max() - 9) / 10)
            tooLong = true;
        else
            magnitude = magnitude * 10 + quint64(*p - '0');
    }
    const WholeRange range = RangeOf(kind);
    const quint64 limit = negative ? quint64(0) - quint64(range.low) : quint64(range.high);
    if (tooLong || magnitude > limit)
        return kOverflow;
    return WholeNumber(negative ? qint64(quint64(0) - magnitude) : qint64(magnitude));
}

// The bytes of a currency sign the server takes in front of money: "$", the cent, pound, currency and yen
// signs, and the signs of the currency block up to the peso.
int CurrencySignLength(const char* p, const char* end)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (p < end && *p == '$')
        return 1;
    if (end - p >= 2 && u[0] == 0xC2 && u[1] >= 0xA2 && u[1] <= 0xA5)
        return 2;
    if (end - p >= 3 && u[0] == 0xE2 && u[1] == 0x82 && u[2] >= 0xA0 && u[2] <= 0xB1)
        return 3;
    return 0;
}

// A decimal number's significant digits, rounded to its places: intDigits before the point, then exactly
// the places (when they are fixed) after it.
struct Digits {
    static constexpr int kMost = 38;  // the server's largest precision
    char digits[2 * kMost + 2];
    int intDigits = 0;
    int fracDigits = 0;
    bool negative = false;
};

// [sign] [digits] [. digits], at least one digit; with money, a currency sign before or after the sign and
// commas among the integer digits. Rounded half away from zero to `places` (< 0: as written, up to the
// most the server keeps); more than intLimit digits before the point is an overflow.
ConvertedNumber::Outcome ReadDecimal(const char* p, const char* end, bool money, int places, int intLimit, Digits& out)
{
    const auto sign = [&] {
        if (p < end && (*p == '+' || *p == '-') && !out.negative) {
            out.negative = *p++ == '-';
            return true;
        }
        return false;
    };
    const bool signFirst = sign();
    if (money) {
        p += CurrencySignLength(p, end);
        if (!signFirst)
            sign();
    }
    bool anyDigit = false;
    bool tooLong = false;
    for (; p < end; ++p) {
        if (IsDigit(*p)) {
            anyDigit = true;
            if (out.intDigits == 0 && *p == '0')
                continue;
            if (out.intDigits < intLimit)
                out.digits[out.intDigits++] = *p;
            else
                tooLong = true;
        } else if (!(money && *p == ',' && anyDigit)) {
            break;
        }
    }
    const int keep = places < 0 ? Digits::kMost : places;
    char next = '0';  // the first digit past the places, which rounds the last one kept
    if (p < end && *p == '.') {
        int read = 0;
        for (++p; p < end && IsDigit(*p); ++p, ++read) {
            anyDigit = true;
            if (read < keep)
                out.digits[out.intDigits + out.fracDigits++] = *p;
            else if (read == keep && places >= 0)
                next = *p;
        }
    }
    if (p != end || !anyDigit)
        return ConvertedNumber::BadSyntax;
    if (tooLong)
        return ConvertedNumber::Overflow;
    if (places >= 0)
        while (out.fracDigits < places)
            out.digits[out.intDigits + out.fracDigits++] = '0';
    if (next >= '5') {
        int at = out.intDigits + out.fracDigits - 1;
        for (; at >= 0 && out.digits[at] == '9'; --at)
            out.digits[at] = '0';
        if (at >= 0) {
            ++out.digits[at];
        } else {
            // 9.99 became 10.00: one more digit before the point.
            std::memmove(out.digits + 1, out.digits, size_t(out.intDigits + out.fracDigits));
            out.digits[0] = '1';
            ++out.intDigits;
        }
    }
    if (out.intDigits > intLimit)
        return ConvertedNumber::Overflow;
    return ConvertedNumber::Real;
}

double ValueOf(const Digits& number)
{
    char text[sizeof(number.digits) + 3];
    char* at = text;
    if (number.negative)
        *at++ = '-';
    if (number.intDigits == 0)
        *at++ = '0';
    std::memcpy(at, number.digits, size_t(number.intDigits));
    at += number.intDigits;
    if (number.fracDigits > 0) {
        *at++ = '.';
        std::memcpy(at, number.digits + number.intDigits, size_t(number.fracDigits));
        at += number.fracDigits;
    }
    double value = 0;
    std::from_chars(text, at, value);
    return value == 0 ? 0.0 : value;  // -0.004 at two places is 0, not -0
}

// Money is a whole number of ten-thousandths in 64 bits, small money in 32: their digits at 4 places
// compared with the largest such number.
bool WithinMoney(const Digits& number, StoredAs kind)
{
    const char* most = kind == StoredAs::Money ? (number.negative ? "9223372036854775808" : "9223372036854775807")
                                               : (number.negative ? "2147483648" : "2147483647");
    const int length = int(std::strlen(most));
    const int count = number.intDigits + number.fracDigits;
    return count < length || (count == length && std::memcmp(number.digits, most, size_t(length)) <= 0);
}

ConvertedNumber ExactText(const char* p, const char* end, StoredType type, bool money)
{
    Digits number;
    int places = type.scale;
    int intLimit = type.precision - type.scale;
    if (money) {
        places = 4;
        intLimit = type.kind == StoredAs::Money ? 15 : 6;
    } else if (type.precision == 0) {
        places = -1;
        intLimit = Digits::kMost;
    }
    const ConvertedNumber::Outcome outcome = ReadDecimal(p, end, money, places, intLimit, number);
    if (outcome != ConvertedNumber::Real)
        return {outcome, 0, 0};
    if (money && !WithinMoney(number, type.kind))
        return kOverflow;
    return RealNumber(ValueOf(number));
}

// [sign] digits [. digits] [e [sign] digits], at least one digit before the exponent.
ConvertedNumber FloatText(const char* p, const char* end, StoredAs kind)
{
    const char* start = p;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    const char* number = *start == '+' ? p : start;
    int mantissa = 0;
    for (; p < end && IsDigit(*p); ++p)
        ++mantissa;
    if (p < end && *p == '.')
        for (++p; p < end && IsDigit(*p); ++p)
            ++mantissa;
    if (mantissa == 0)
        return kBadSyntax;
    bool smallExponent = false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            smallExponent = *p++ == '-';
        const char* digits = p;
        while (p < end && IsDigit(*p))
            ++p;
        if (p == digits)
            return kBadSyntax;
    }
    if (p != end)
        return kBadSyntax;
    double value = 0;
    const auto [stop, error] = std::from_chars(number, end, value);
    (void)stop;
    if (error == std::errc::result_out_of_range) {
        if (!smallExponent)
            return kOverflow;
        value = 0;  // too small to tell from 0
    }
    if (kind == StoredAs::Real && std::fabs(value) > double(std::numeric_limits<float>::max()))
        return kOverflow;
    return RealNumber(value);
}

const char* TypeName(StoredType type)
{
    switch (type.kind) {
    case StoredAs::TinyInt:
        return "tinyint";
    case StoredAs::SmallInt:
        return "smallint";
    case StoredAs::Int:
        return "int";
    case StoredAs::BigInt:
        return "bigint";
    case StoredAs::Bit:
        return "bit";
    case StoredAs::Money:
        return "money";
    case StoredAs::SmallMoney:
        return "smallmoney";
    case StoredAs::Float:
        return "float";
    case StoredAs::Real:
        return "real";
    default:
        return "numeric";
    }
}

}  // namespace

ConvertedNumber ConvertText(const char* utf8, qsizetype length, StoredType type)
{
    // Only blanks count as blanks: a tab or a line break around a number is part of a text that is none.
    const char* p = utf8;
    const char* end = utf8 + length;
    while (p < end && *p == ' ')
        ++p;
    while (end > p && end[-1] == ' ')
        --end;
    if (p == end)
        return type.kind == StoredAs::Decimal ? kBadSyntax : (type.kind == StoredAs::Float || type.kind == StoredAs::Real) ? RealNumber(0) : WholeNumber(0);
    switch (type.kind) {
    case StoredAs::Bit: {
        const auto word = [&](const char* w) { return end - p == qsizetype(std::strlen(w)) && qstrnicmp(p, w, size_t(end - p)) == 0; };
        if (word("TRUE"))
            return WholeNumber(1);
        if (word("FALSE"))
            return WholeNumber(0);
        const ConvertedNumber number = WholeText(p, end, StoredAs::BigInt);
        if (number.outcome == ConvertedNumber::BadSyntax)
            return number;
        // Any number but 0 is 1, however large.
        return WholeNumber(number.outcome == ConvertedNumber::Overflow || number.whole != 0 ? 1 : 0);
    }
    case StoredAs::Float:
    case StoredAs::Real:
        return FloatText(p, end, type.kind);
    case StoredAs::Decimal:
        return ExactText(p, end, type, false);
    case StoredAs::Money:
    case StoredAs::SmallMoney:
        return ExactText(p, end, type, true);
    default:
        return WholeText(p, end, type.kind);
    }
}

ConvertedNumber ConvertWhole(qint64 value, StoredType type)
{
    if (IsWholeKind(type.kind)) {
        const WholeRange range = RangeOf(type.kind);
        return value < range.low || value > range.high ? kOverflow : WholeNumber(value);
    }
    if (type.kind == StoredAs::Bit)
        return WholeNumber(value != 0 ? 1 : 0);
    if (type.kind == StoredAs::Float || type.kind == StoredAs::Real)
        return RealNumber(double(value));
    char text[24];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    return ExactText(text, written.ptr, type, IsMoneyKind(type.kind));
}

ConvertedNumber ConvertReal(double value, StoredType type)
{
    if (!std::isfinite(value))
        return kOverflow;
    if (IsWholeKind(type.kind)) {
        // A float loses its fraction on the way to a whole number.
        const double whole = std::trunc(value);
        const WholeRange range = RangeOf(type.kind);
        // 2^63 is a double; the largest qint64 is not.
        if (whole < double(range.low) || whole >= double(range.high) + (type.kind == StoredAs::BigInt ? 0.0 : 1.0))
            return kOverflow;
        return WholeNumber(qint64(whole));
    }
    switch (type.kind) {
    case StoredAs::Bit:
        return WholeNumber(value != 0 ? 1 : 0);
    case StoredAs::Float:
        return RealNumber(value);
    case StoredAs::Real:
        return std::fabs(value) > double(std::numeric_limits<float>::max()) ? kOverflow : RealNumber(value);
    default:
        break;
    }
    // Rounded as its shortest decimal form reads, so 2.675 is 2.68 at two places as the user sees it.
    char text[72];
    const auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return std::fabs(value) < 1 ? RealNumber(0) : kOverflow;  // hundreds of digits either way
    return ExactText(text, written.ptr, type, IsMoneyKind(type.kind));
}

QString ConversionRefusal(StoredType type, ConvertedNumber::Outcome outcome, ConvertedFrom from, QStringView text)
{
    const QLatin1String name(TypeName(type));
    if (from != ConvertedFrom::Text) {
        if (type.kind == StoredAs::Decimal)
            return QStringLiteral("Arithmetic overflow error converting %1 to data type numeric.")
                .arg(from == ConvertedFrom::Whole ? QLatin1String("int") : QLatin1String("float"));
        return QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(name);
    }
    const QString quoted = text.toString();
    if (outcome == ConvertedNumber::Overflow) {
        switch (type.kind) {
        case StoredAs::TinyInt:
            return QStringLiteral("The conversion of the varchar value '%1' overflowed an INT1 column. Use a larger integer column.").arg(quoted);
        case StoredAs::SmallInt:
            return QStringLiteral("The conversion of the varchar value '%1' overflowed an INT2 column. Use a larger integer column.").arg(quoted);
        case StoredAs::Int:
            return QStringLiteral("The conversion of the varchar value '%1' overflowed an int column.").arg(quoted);
        case StoredAs::Decimal:
            return QStringLiteral("Arithmetic overflow error converting varchar to data type numeric.");
        case StoredAs::Money:
        case StoredAs::SmallMoney:
            return QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(name);
        default:
            break;  // bigint, float and real say it as they say a text that is no number
        }
    }
    switch (type.kind) {
    case StoredAs::TinyInt:
    case StoredAs::SmallInt:
    case StoredAs::Int:
    case StoredAs::Bit:
        return QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.").arg(quoted, name);
    case StoredAs::Money:
    case StoredAs::SmallMoney:
        return QStringLiteral("Cannot convert a char value to %1. The char value has incorrect syntax.").arg(name);
    default:
        return QStringLiteral("Error converting data type varchar to %1.").arg(name);
    }
}

double ServerNumber(const QString& text, StoredType type)
{
    const QByteArray utf8 = text.toUtf8();
    const ConvertedNumber number = ConvertText(utf8.constData(), utf8.size(), type);
    if (!number.Taken())
        throw DbError(ConversionRefusal(type, number.outcome, ConvertedFrom::Text, text));
    return number.outcome == ConvertedNumber::Whole ? double(number.whole) : number.real;
}

void RefuseNonFiniteNumbers(const QVariantList& params, const QString& statement)
{
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& value = params[i];
        if ((value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) && !std::isfinite(value.toDouble()))
            throw DbError(QStringLiteral("The incoming tabular data stream (TDS) remote procedure call (RPC) protocol stream is "
                                         "incorrect. Parameter %1 (\"@P%1\"): The supplied value is not a valid instance of data "
                                         "type float. Check the source data for invalid values. An example of an invalid value is "
                                         "data of numeric type with scale greater than precision.")
                              .arg(i + 1),
                          statement);
    }
}

}  // namespace db
