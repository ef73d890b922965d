#pragma once
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "tests/support/Keys.h"

// The focus coming back to an entry grid's edit box as the window system gives it back when the window is
// active again (a pick list or a question just closed), after the grid has already laid the box on its cell.
inline void FocusComesBack(QLineEdit& box)
{
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&box, &back);
}

// What a user does on the cell the grid just moved to: types the text key by key, then presses Enter.
inline void TypeOverCell(QLineEdit& box, const QString& text)
{
    FocusComesBack(box);
    Type(box, text);
    Press(box, Qt::Key_Return);
}
