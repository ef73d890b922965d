#pragma once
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

}  // namespace er_record
