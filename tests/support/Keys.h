#pragma once
// Typing into a window's controls as the keyboard would.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

// One key press sent to the control.
inline void Press(QWidget& control, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&control, &press);
}

// One key press per character of the text.
inline void Type(QWidget& control, const QString& text)
{
    for (QChar character : text)
        Press(control, Qt::Key(character.toUpper().unicode()), QString(character));
}
