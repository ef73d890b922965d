#pragma once
// What the sign-in window tests share: two more users of the ER, and typing into a window's boxes.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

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
};
