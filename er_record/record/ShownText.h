#pragma once
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace er_record {

// Puts a stored text into a box only when the box shows something else. Setting a box lays its text out
// again and sends its cursor to the end, and a reload (the first activation, the complaints read again after
// the visit) mostly puts back what the box already shows; the text is the same either way.
inline void ShowText(QPlainTextEdit& box, const QString& text)
{
    if (box.toPlainText() != text)
        box.setPlainText(text);
}

inline void ShowText(QLineEdit& box, const QString& text)
{
    if (box.text() != text)
        box.setText(text);
}

// A day as the window shows it, "MM/dd/yyyy", as QDate::toString gives it (empty for no day), without going
// through the locale's format engine, which cost more than the rest of the box's load.
inline QString ShownDate(const QDate& day)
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

}  // namespace er_record
