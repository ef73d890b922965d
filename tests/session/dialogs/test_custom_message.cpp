// The plain message window.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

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

// The window is as tall as its text: the whole text shows, with hardly any blank under it, for a
// one-line notice and for a long one alike.
TEST_F(CustomMessageTest, TheWindowIsAsTallAsItsText)
{
    const QString line = QStringLiteral("ICD/RVS succesfully updated.");
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << QStringLiteral("Line %1 of a notice that a case-rate check can give.").arg(i);
    for (const QString& text : {line, lines.join(u'\n')}) {
        frmCustomMessage message;
        message.txtMessage->setPlainText(text);
        message.show();
        QCoreApplication::processEvents();
        const QFontMetrics metrics = message.txtMessage->fontMetrics();
        const int textHeight = int(text.count(u'\n') + 1) * metrics.lineSpacing();
        const int blank = message.txtMessage->viewport()->height() - textHeight;
        EXPECT_EQ(message.txtMessage->verticalScrollBar()->maximum(), 0) << text.toStdString();
        // At most what the picture beside the text (32 pixels high) and the text's margins take.
        EXPECT_LE(blank, qMax(32, metrics.lineSpacing()) + 2 * int(message.txtMessage->document()->documentMargin()))
            << text.toStdString() << ": " << blank << " pixels blank";
        EXPECT_TRUE(message.Command1->isVisible());
    }
}

}  // namespace
