#include "platform/db/DateStyles.h"

#include <cstdlib>

namespace db {

namespace {

// Each style as a pattern: Y year, y two-digit year, M month, D day, d day blank-padded, N month's name,
// H hour, h 12-hour blank-padded, g 12-hour zero-padded, I minute, S second, F thousandths, A AM/PM;
// any other character stands for itself.
struct Style {
    int number;
    const char* pattern;
};

constexpr Style kStyles[] = {
    {0, "N d Y h:IA"},        {100, "N d Y h:IA"},         {9, "N d Y h:I:S:FA"},     {109, "N d Y h:I:S:FA"},
    {1, "M/D/y"},             {101, "M/D/Y"},              {2, "y.M.D"},              {102, "Y.M.D"},
    {3, "D/M/y"},             {103, "D/M/Y"},              {4, "D.M.y"},              {104, "D.M.Y"},
    {5, "D-M-y"},             {105, "D-M-Y"},              {6, "D N y"},              {106, "D N Y"},
    {7, "N D, y"},            {107, "N D, Y"},             {8, "H:I:S"},              {108, "H:I:S"},
    {10, "M-D-y"},            {110, "M-D-Y"},              {11, "y/M/D"},             {111, "Y/M/D"},
    {12, "yMD"},              {112, "YMD"},                {13, "D N Y H:I:S:F"},     {113, "D N Y H:I:S:F"},
    {14, "H:I:S:F"},          {114, "H:I:S:F"},            {20, "Y-M-D H:I:S"},       {120, "Y-M-D H:I:S"},
    {21, "Y-M-D H:I:S.F"},    {121, "Y-M-D H:I:S.F"},      {22, "M/D/y g:I:S A"},     {23, "Y-M-D"},
    {126, "Y-M-DTH:I:S.F"},
};

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

class Writer {
public:
    explicit Writer(char* out) : start_(out), p_(out) {}
    int Length() const { return int(p_ - start_); }
    void Char(char c) { *p_++ = c; }
    void Text(const char* text)
    {
        while (*text)
            *p_++ = *text++;
    }
    // At least width digits, filled on the left; a year wider than four keeps all its digits.
    void Number(int value, int width, char fill = '0')
    {
        char digits[12];
        int count = 0;
        const bool negative = value < 0;
        unsigned magnitude = negative ? 0u - unsigned(value) : unsigned(value);
        do {
            digits[count++] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        for (int i = count + (negative ? 1 : 0); i < width; ++i)
            *p_++ = fill;
        if (negative)
            *p_++ = '-';
        while (count > 0)
            *p_++ = digits[--count];
    }

private:
    char* start_;
    char* p_;
};

}  // namespace

int FormatDateStyle(const dates::WallClock& value, int style, char* out)
{
    const char* pattern = nullptr;
    for (const Style& s : kStyles)
        if (s.number == style)
            pattern = s.pattern;
    if (!pattern || value.month < 1 || value.month > 12 || value.year < -99999 || value.year > 99999)
        return -1;
    const int hour12 = value.hour % 12 == 0 ? 12 : value.hour % 12;
    Writer w(out);
    for (const char* p = pattern; *p; ++p) {
        switch (*p) {
        case 'Y': w.Number(value.year, 4); break;
        case 'y': w.Number(std::abs(value.year % 100), 2); break;
        case 'M': w.Number(value.month, 2); break;
        case 'D': w.Number(value.day, 2); break;
        case 'd': w.Number(value.day, 2, ' '); break;
        case 'N': w.Text(kMonths[value.month - 1]); break;
        case 'H': w.Number(value.hour, 2); break;
        case 'h': w.Number(hour12, 2, ' '); break;
        case 'g': w.Number(hour12, 2); break;
        case 'I': w.Number(value.minute, 2); break;
        case 'S': w.Number(value.second, 2); break;
        case 'F': w.Number(value.msec, 3); break;
        case 'A': w.Text(value.hour < 12 ? "AM" : "PM"); break;
        default: w.Char(*p);
        }
    }
    return w.Length();
}

QString FormatDateStyle(const QDateTime& value, int style)
{
    char text[kMaxDateStyleLength];
    const int length = value.isValid() ? FormatDateStyle(dates::WallClock::Of(value), style, text) : -1;
    return length < 0 ? QString() : QString::fromLatin1(text, length);
}

}  // namespace db
