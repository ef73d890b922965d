#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

namespace reports {

// A report column's date pattern ("MM/dd/yyyy hh:mm AP") read once for the whole column: each row's
// moment is then written field by field, where QDateTime::toString read the pattern again for every
// value and took most of a long report's rows. Writes what QDateTime::toString writes; a pattern with
// anything beyond numeric fields, AM/PM and plain separators (names of days and months, quoted text,
// milliseconds, time zones) is left to QDateTime::toString whole.
class DatePattern {
public:
    explicit DatePattern(const QString& pattern);

    QString Write(const QDateTime& moment) const;

private:
    enum class Field { Literal, Day, Month, Year2, Year4, Hour, Hour24, Minute, Second, AmPm, amPm };
    struct Piece {
        Field field = Field::Literal;
        int width = 1;   // 2: zero-padded to two digits
        QChar literal;
    };

    QString pattern_;
    std::vector<Piece> pieces_;
    bool compiled_ = false;
    bool twelveHour_ = false;
};

}  // namespace reports
