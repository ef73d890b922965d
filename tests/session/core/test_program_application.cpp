// The program's application object is the last trap: a failure that a command lets through, delivered as
// any click is, shows the standard error box and the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"

namespace {

using ProgramApplicationTest = ErTest;

void ClickAsTheUserDoes(QPushButton& button)
{
    const QPointF at = button.rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
}

TEST_F(ProgramApplicationTest, AFailureNoHandlerTrapsShowsTheErrorBoxAndTheProgramGoesOn)
{
    QPushButton command(QStringLiteral("Command"));
    command.resize(120, 30);
    command.show();
    int clicks = 0;
    QObject::connect(&command, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw db::DbError(QStringLiteral("The hospital server is not answering."), QStringLiteral("EXEC STATION..sp_Any"));
    });
    Ui().Answer(ui::Button::Ok);
    ClickAsTheUserDoes(command);
    ASSERT_EQ(BoxTexts(), QStringList{QStringLiteral("The hospital server is not answering.\n\nPlease notify your IT department.")});
    EXPECT_EQ(Ui().Boxes()[0].title, QStringLiteral("Notification"));

    // The button, and the program, still take clicks.
    ClickAsTheUserDoes(command);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(BoxTexts().size(), 1);
}

}  // namespace
