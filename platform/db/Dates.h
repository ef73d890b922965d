#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// Dates as the embedded store keeps them ('yyyy-MM-dd HH:mm:ss') and as the hospital's
// statements write them in text ('MM/dd/yyyy', 'yyyyMMdd', ...).
namespace db::dates {

inline constexpr const char* kStoreFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr int kStoreLength = 19;

// A date and time as written, in no time zone: the server compares and prints the wall clock, so a
// workstation's daylight-saving rules never move a stored moment.
struct WallClock {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;

    QDate Date() const { return QDate(year, month, day); }
    QTime Time() const { return QTime(hour, minute, second, msec); }
    // A number that orders wall clocks as their moments do.
    qint64 Order() const
    {
        return ((((qint64(year) * 13 + month) * 32 + day) * 24 + hour) * 60 + minute) * 60000 + second * 1000 + msec;
    }
    static WallClock Of(const QDateTime& value);
};

// Reads any date form the server or a statement may hold, byte by byte: the store's form first, then
// the ISO forms, the workstation's month-first forms and the server's "Dec 14 2026  7:46AM".
// Blanks around the text do not count. False when the text is none of them or names no real day or time.
bool Scan(const char* text, qsizetype length, WallClock& out);
// The same of a text as it comes from a row.
bool Scan(const QString& text, WallClock& out);
// Shaped as the store's form (digits unchecked), which orders byte by byte.
inline bool IsStoreShaped(const char* text, qsizetype length)
{
    return length == kStoreLength && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' &&
           text[16] == ':';
}
// Writes the store's form into out (kStoreLength bytes); false for a year the form cannot hold.
bool WriteStore(const WallClock& value, char* out);
// The store's form with ".zzz" after it when the moment has thousandths: the longest is this.
inline constexpr int kStoreWithMillisecondsLength = kStoreLength + 4;
// Writes that form into out (kStoreWithMillisecondsLength bytes); answers its length, 0 for a year the form
// cannot hold.
int WriteStoreWithMilliseconds(const WallClock& value, char* out);

// The moment as the server's datetime keeps it, to 1/300 of a second: the thousandths end in 0, 3 or 7
// (.xx0 and .xx1 to .xx0, .xx2 to .xx4 to .xx3, .xx5 to .xx8 to .xx7, .xx9 up to the next .xx0), carried into
// the seconds and on to the next day.
WallClock RoundedToDatetime(const WallClock& value);
// The moment as the server's smalldatetime keeps it: to the minute, 29.999 seconds and more rounding up.
WallClock RoundedToSmallDatetime(const WallClock& value);

QString ToStore(const QDateTime& value);
// The store's form with the moment's thousandths, as a date bound to a statement goes to the server: the
// column's type rounds them as it keeps them.
QString ToStoreWithMilliseconds(const QDateTime& value);
// A day at midnight by the wall clock (a zone whose clocks skip midnight does not move it).
QString ToStore(const QDate& day);
// Reads any date form the server or a statement may hold, as a local date and time; invalid when it is none.
QDateTime Parse(const QString& text);
// A day in the workstation's month-first form, "MM/dd/yyyy", as QDate::toString writes it (empty for no day),
// without going through the locale's format engine, which costs more than a short load's reads.
QString MonthFirstText(const QDate& day);
// A moment as the workstation writes a date it is given as text: the day alone at midnight, else with its
// time ("7/25/2025 8:30:00 AM"); empty for none.
QString GeneralDateText(const QDateTime& moment);
QDateTime FromVariant(const QVariant& value);

// A person's age on a day: whole years by the calendar, the birthday reached or not; 0 before birth or
// for an invalid date.
int WholeYears(const QDate& birth, const QDate& on);

}  // namespace db::dates
