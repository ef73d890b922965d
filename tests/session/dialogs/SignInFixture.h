#pragma once
// What the sign-in window tests share: two more users of the ER, and typing into a window's boxes.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "tests/support/ErTest.h"

class SignInTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        AddUser(QStringLiteral("N0042"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("LOPEZ"),
                QStringLiteral("maria-code"));
        AddUser(QStringLiteral("SUP1"), QStringLiteral("GARCIA"), QStringLiteral("ROSA"), QStringLiteral("CRUZ"),
                QStringLiteral("sup-code"));
        GrantRights(QStringLiteral("SUP1"), QStringLiteral("|22|29"));
    }

    // One key press as the keyboard would send it to the control.
    static void Press(QWidget& control, Qt::Key key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&control, &press);
    }
    static void Type(QWidget& control, const QString& text)
    {
        for (QChar character : text)
            Press(control, Qt::Key(character.toUpper().unicode()), QString(character));
    }
};
