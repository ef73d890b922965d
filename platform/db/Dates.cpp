#include "platform/db/Dates.h"

#include <cstring>

#include "platform/db/AsciiText.h"

namespace db::dates {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

// Reads the text left to right; every reader answers false and leaves the position anywhere on a mismatch.
class Reader {
public:
    Reader(const char* text, qsizetype length) : p_(text), end_(text + length) {}

    bool AtEnd() const { return p_ == end_; }
    bool Take(char c)
    {
        if (p_ == end_ || *p_ != c)
            return false;
        ++p_;
        return true;
    }
    char Peek() const { return p_ == end_ ? '\0' : *p_; }
    // Exactly count digits.
    bool Digits(int count, int& value)
    {
        if (end_ - p_ < count)
            return false;
        value = 0;
        for (int i = 0; i < count; ++i, ++p_) {
            if (!IsDigit(*p_))
                return false;
            value = value * 10 + (*p_ - '0');
        }
        return true;
    }
    // One or two digits.
    bool ShortNumber(int& value)
    {
        if (p_ == end_ || !IsDigit(*p_))
            return false;
        value = *p_++ - '0';
        if (p_ != end_ && IsDigit(*p_))
            value = value * 10 + (*p_++ - '0');
        return true;
    }
    // One or more blanks.
    bool Blanks()
    {
        if (p_ == end_ || !IsBlank(*p_))
            return false;
        while (p_ != end_ && IsBlank(*p_))
            ++p_;
        return true;
    }
    // "AM" or "PM" in any letter case; pm is set for "PM".
    bool Meridiem(bool& pm)
    {
        if (end_ - p_ < 2 || Lower(p_[1]) != 'm')
            return false;
        const char first = Lower(p_[0]);
        if (first != 'a' && first != 'p')
            return false;
        pm = first == 'p';
        p_ += 2;
        return true;
    }
    // A month's three-letter English name in any letter case.
    bool MonthName(int& month)
    {
        static const char names[] = "janfebmaraprmayjunjulaugsepoctnovdec";
        if (end_ - p_ < 3)
            return false;
        const char word[3] = {Lower(p_[0]), Lower(p_[1]), Lower(p_[2])};
        for (int m = 0; m < 12; ++m) {
            if (std::memcmp(names + 3 * m, word, 3) == 0) {
                month = m + 1;
                p_ += 3;
                return true;
            }
        }
        return false;
    }

private:
    const char* p_;
    const char* end_;
};

bool Valid(const WallClock& w)
{
    return QDate::isValid(w.year, w.month, w.day) && w.hour >= 0 && w.hour < 24 && w.minute >= 0 && w.minute < 60 &&
           w.second >= 0 && w.second < 60;
}

// "h:mm[:ss]" of a 12-hour clock; the hour may be 0, which reads as 12 does.
bool To24Hours(WallClock& w, bool pm)
{
    if (w.hour > 12)
        return false;
    w.hour = w.hour % 12 + (pm ? 12 : 0);
    return true;
}

// "HH:mm" then ":ss" and ".zzz" as allowed, each field of two digits (three for the thousandths).
bool ReadIsoTime(Reader& r, WallClock& w, bool secondsNeeded, bool fractionAllowed)
{
    if (!r.Digits(2, w.hour) || !r.Take(':') || !r.Digits(2, w.minute))
        return false;
    if (r.AtEnd())
        return !secondsNeeded;
    if (!r.Take(':') || !r.Digits(2, w.second))
        return false;
    if (r.AtEnd())
        return true;
    return fractionAllowed && r.Take('.') && r.Digits(3, w.msec) && r.AtEnd();
}

// yyyy-MM-dd [HH:mm[:ss[.zzz]]], yyyy-MM-ddTHH:mm:ss[.zzz], yyyy/MM/dd [HH:mm:ss], yyyyMMdd.
bool ReadYearFirst(Reader& r, WallClock& w)
{
    if (!r.Digits(4, w.year))
        return false;
    const char separator = r.Peek();
    if (IsDigit(separator))
        return r.Digits(2, w.month) && r.Digits(2, w.day) && r.AtEnd();
    if (separator != '-' && separator != '/')
        return false;
    if (!r.Take(separator) || !r.Digits(2, w.month) || !r.Take(separator) || !r.Digits(2, w.day))
        return false;
    if (r.AtEnd())
        return true;
    if (separator == '/')
        return r.Take(' ') && ReadIsoTime(r, w, true, false);
    if (r.Take('T'))
        return ReadIsoTime(r, w, true, true);
    return r.Take(' ') && ReadIsoTime(r, w, false, true);
}

// M/d/yyyy [h:mm[:ss] AM|PM | H:mm[:ss]]; M-d-yyyy and M.d.yyyy without a time.
bool ReadMonthFirst(Reader& r, WallClock& w)
{
    if (!r.ShortNumber(w.month))
        return false;
    const char separator = r.Peek();
    if (separator != '/' && separator != '-' && separator != '.')
        return false;
    if (!r.Take(separator) || !r.ShortNumber(w.day) || !r.Take(separator) || !r.Digits(4, w.year))
        return false;
    if (r.AtEnd())
        return true;
    if (separator != '/' || !r.Take(' ') || !r.ShortNumber(w.hour) || !r.Take(':') || !r.Digits(2, w.minute))
        return false;
    if (r.Take(':') && !r.Digits(2, w.second))
        return false;
    if (r.AtEnd())
        return true;
    bool pm = false;
    return r.Take(' ') && r.Meridiem(pm) && r.AtEnd() && To24Hours(w, pm);
}

// The server's own print: "Dec 14 2026", "Dec 14 2026  7:46AM", "Dec 14 2026  7:46:05PM"; blanks of any width.
bool ReadMonthName(Reader& r, WallClock& w)
{
    if (!r.MonthName(w.month) || !r.Blanks() || !r.ShortNumber(w.day) || !r.Blanks() || !r.Digits(4, w.year))
        return false;
    if (r.AtEnd())
        return true;
    if (!r.Blanks() || !r.ShortNumber(w.hour) || !r.Take(':') || !r.Digits(2, w.minute))
        return false;
    if (r.Take(':') && !r.Digits(2, w.second))
        return false;
    bool pm = false;
    return r.Meridiem(pm) && r.AtEnd() && To24Hours(w, pm);
}

char* WriteNumber(char* out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
    return out + width;
}

}  // namespace

WallClock WallClock::Of(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
}

bool Scan(const char* text, qsizetype length, WallClock& out)
{
    while (length > 0 && IsBlank(*text)) {
        ++text;
        --length;
    }
    while (length > 0 && IsBlank(text[length - 1]))
        --length;
    if (length == 0)
        return false;
    WallClock w;
    Reader r(text, length);
    bool read = false;
    if (!IsDigit(text[0]))
        read = ReadMonthName(r, w);
    else if (length >= 5 && IsDigit(text[1]) && IsDigit(text[2]) && IsDigit(text[3]))
        read = ReadYearFirst(r, w);
    else
        read = ReadMonthFirst(r, w);
    if (!read || !Valid(w))
        return false;
    out = w;
    return true;
}

bool WriteStore(const WallClock& value, char* out)
{
    if (value.year < 0 || value.year > 9999)
        return false;
    char* p = WriteNumber(out, value.year, 4);
    *p++ = '-';
    p = WriteNumber(p, value.month, 2);
    *p++ = '-';
    p = WriteNumber(p, value.day, 2);
    *p++ = ' ';
    p = WriteNumber(p, value.hour, 2);
    *p++ = ':';
    p = WriteNumber(p, value.minute, 2);
    *p++ = ':';
    WriteNumber(p, value.second, 2);
    return true;
}

int WriteStoreWithMilliseconds(const WallClock& value, char* out)
{
    if (!WriteStore(value, out))
        return 0;
    if (value.msec == 0)
        return kStoreLength;
    out[kStoreLength] = '.';
    WriteNumber(out + kStoreLength + 1, value.msec, 3);
    return kStoreWithMillisecondsLength;
}

namespace {

// The moment moved on by milliseconds within a day's length, the day changing when the time passes midnight.
WallClock MovedOn(const WallClock& value, int milliseconds)
{
    constexpr qint64 kDay = 24 * 60 * 60 * 1000;
    const qint64 time = ((qint64(value.hour) * 60 + value.minute) * 60 + value.second) * 1000 + value.msec + milliseconds;
    const QDate date = value.Date().addDays(time / kDay);
    const qint64 of = time % kDay;
    return {date.year(), date.month(), date.day(), int(of / 3600000), int(of / 60000 % 60), int(of / 1000 % 60), int(of % 1000)};
}

}  // namespace

WallClock RoundedToDatetime(const WallClock& value)
{
    // By the last digit of the thousandths: the step to the nearest 1/300 s as the server reads it.
    static constexpr int kStep[10] = {0, -1, 1, 0, -1, 2, 1, 0, -1, 1};
    const int step = kStep[value.msec % 10];
    return step == 0 ? value : MovedOn(value, step);
}

WallClock RoundedToSmallDatetime(const WallClock& value)
{
    const int past = value.second * 1000 + value.msec;
    return past == 0 ? value : MovedOn(value, (past >= 29999 ? 60000 : 0) - past);
}

QString ToStoreWithMilliseconds(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    char text[kStoreWithMillisecondsLength];
    const int length = WriteStoreWithMilliseconds(WallClock::Of(value), text);
    if (length == 0)
        return value.toString(QLatin1String(kStoreFormat));
    return QString::fromLatin1(text, length);
}

QString ToStore(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    char text[kStoreLength];
    if (!WriteStore(WallClock::Of(value), text))
        return value.toString(QLatin1String(kStoreFormat));
    return QString::fromLatin1(text, kStoreLength);
}

QString ToStore(const QDate& day)
{
    if (!day.isValid())
        return {};
    char text[kStoreLength];
    if (!WriteStore({day.year(), day.month(), day.day()}, text))
        return ToStore(day.startOfDay());
    return QString::fromLatin1(text, kStoreLength);
}

bool Scan(const QString& text, WallClock& out)
{
    // A date read from a row is short ASCII text: narrowed on the stack, not made UTF-8 in memory of its own.
    char narrow[64];
    if (const qsizetype length = NarrowAscii(text, narrow, sizeof narrow); length >= 0)
        return Scan(narrow, length, out);
    const QByteArray utf8 = text.toUtf8();
    return Scan(utf8.constData(), utf8.size(), out);
}

QDateTime Parse(const QString& input)
{
    WallClock w;
    if (!Scan(input, w))
        return {};
    return QDateTime(w.Date(), w.Time());
}

QString GeneralDateText(const QDateTime& moment)
{
    if (!moment.isValid())
        return QString();
    return moment.time() == QTime(0, 0) ? moment.toString(QStringLiteral("M/d/yyyy")) : moment.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

QString MonthFirstText(const QDate& day)
{
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return day.toString(QStringLiteral("MM/dd/yyyy"));
    const auto digits = [](QChar* out, int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            out[i] = QChar(u'0' + value % 10);
    };
    QString text(10, u'/');
    QChar* out = text.data();
    digits(out, day.month(), 2);
    digits(out + 3, day.day(), 2);
    digits(out + 6, day.year(), 4);
    return text;
}

QDateTime FromVariant(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::QString:
        return Parse(*static_cast<const QString*>(value.constData()));
    default:
        return Parse(value.toString());
    }
}

int WholeYears(const QDate& birth, const QDate& on)
{
    if (!birth.isValid() || !on.isValid() || on < birth)
        return 0;
    int years = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    return years;
}

}  // namespace db::dates
