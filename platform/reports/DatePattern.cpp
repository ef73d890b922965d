#include "platform/reports/DatePattern.h"

namespace reports {

namespace {

qsizetype RunOf(const QString& text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && text.at(end) == text.at(at))
        ++end;
    return end - at;
}

void AppendNumber(QString& out, int value, int width)
{
    if (width == 2 && value < 10)
        out += u'0';
    out += QString::number(value);
}

}  // namespace

DatePattern::DatePattern(const QString& pattern) : pattern_(pattern)
{
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        const qsizetype run = RunOf(pattern, i);
        Piece piece;
        if (c == u'A' || c == u'a') {
            // "AP" and "ap" as one field; a lone A or a, or the mixed cases, are left to Qt.
            const QChar p = c == u'A' ? u'P' : u'p';
            if (run != 1 || i + 1 >= pattern.size() || pattern.at(i + 1) != p)
                return;
            piece.field = c == u'A' ? Field::AmPm : Field::amPm;
            twelveHour_ = true;
            pieces_.push_back(piece);
            i += 2;
            continue;
        }
        if (c.isLetter() || c == u'\'') {
            const int width = int(run);
            switch (c.unicode()) {
            case u'd': piece.field = Field::Day; break;
            case u'M': piece.field = Field::Month; break;
            case u'h': piece.field = Field::Hour; break;
            case u'H': piece.field = Field::Hour24; break;
            case u'm': piece.field = Field::Minute; break;
            case u's': piece.field = Field::Second; break;
            case u'y':
                if (width != 2 && width != 4)
                    return;
                piece.field = width == 2 ? Field::Year2 : Field::Year4;
                break;
            default:
                return;
            }
            if (piece.field != Field::Year2 && piece.field != Field::Year4 && width > 2)
                return;
            piece.width = width;
            pieces_.push_back(piece);
            i += run;
            continue;
        }
        piece.literal = c;
        pieces_.push_back(piece);
        ++i;
    }
    compiled_ = true;
}

QString DatePattern::Write(const QDateTime& moment) const
{
    const QDate date = moment.date();
    if (!compiled_ || date.year() < 1 || date.year() > 9999)
        return moment.toString(pattern_);
    const QTime time = moment.time();
    QString out;
    out.reserve(pattern_.size() + 4);
    for (const Piece& piece : pieces_) {
        switch (piece.field) {
        case Field::Literal: out += piece.literal; break;
        case Field::Day: AppendNumber(out, date.day(), piece.width); break;
        case Field::Month: AppendNumber(out, date.month(), piece.width); break;
        case Field::Year2: AppendNumber(out, date.year() % 100, 2); break;
        case Field::Year4:
            out += date.year() >= 1000 ? QString::number(date.year()) : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        case Field::Hour: {
            int hour = time.hour();
            if (twelveHour_)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            AppendNumber(out, hour, piece.width);
            break;
        }
        case Field::Hour24: AppendNumber(out, time.hour(), piece.width); break;
        case Field::Minute: AppendNumber(out, time.minute(), piece.width); break;
        case Field::Second: AppendNumber(out, time.second(), piece.width); break;
        case Field::AmPm: out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); break;
        case Field::amPm: out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"); break;
        }
    }
    return out;
}

}  // namespace reports
