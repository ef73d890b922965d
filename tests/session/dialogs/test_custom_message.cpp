// The plain message window.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/Modal.h"
#include "session/dialogs/frmCustomMessage.h"
#include "tests/support/ErTest.h"

namespace {

using CustomMessageTest = ErTest;

TEST_F(CustomMessageTest, ShowsTheCallersTextAndOkClosesIt)
{
    Ui().OnModal(QStringLiteral("frmCustomMessage"), [](QDialog& window) {
        auto& message = static_cast<frmCustomMessage&>(window);
        EXPECT_EQ(message.windowTitle(), "Message");
        EXPECT_EQ(message.txtMessage->toPlainText(), "Please enter the final diagnosis.");
        EXPECT_EQ(message.Command1->text(), "OK");
        message.Command1->click();
    });
    frmCustomMessage message;
    message.txtMessage->setPlainText(QStringLiteral("Please enter the final diagnosis."));
    EXPECT_EQ(ui::RunModal(message), QDialog::Accepted);
}

TEST_F(CustomMessageTest, FocusOnTheTextMovesToOk)
{
    frmCustomMessage message;
    message.show();
    QApplication::setActiveWindow(&message);
    message.txtMessage->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), message.Command1);
}

}  // namespace
