#include "session/dialogs/frmCustomMessage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The window is as tall as the caller's text, within the screen (a longer one scrolls): at one size for
// every notice, a line or two of text left most of the window blank.
void FitMessageToText(QDialog& window, QPlainTextEdit& box, const QLabel& picture)
{
    if (QLayout* whole = window.layout())
        whole->activate();
    const int margin = int(box.document()->documentMargin());
    const QFontMetrics metrics = box.fontMetrics();
    const int width = qMax(box.contentsRect().width() - 2 * margin - box.verticalScrollBar()->sizeHint().width(), 1);
    const int lines = qMax(1, metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, box.toPlainText()).height() /
                                  qMax(1, metrics.height()));
    int wanted = qMax(lines * metrics.lineSpacing(), picture.sizeHint().height()) + 2 * margin + 2 * box.frameWidth() + 2;
    if (const QScreen* shown = window.screen())
        wanted = qMin(wanted, shown->availableGeometry().height() * 2 / 3);
    box.setFixedHeight(wanted);
    window.resize(window.width(), window.sizeHint().height());
}

}  // namespace

frmCustomMessage::frmCustomMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCustomMessage"));
    setWindowTitle(QStringLiteral("Message"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Image1->setAlignment(Qt::AlignTop);

    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setFrameShape(QFrame::NoFrame);
    // On the window's background, so it reads as a message rather than a box to type in.
    QPalette palette = txtMessage->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    txtMessage->setPalette(palette);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    Image1->installEventFilter(this);
    txtMessage->installEventFilter(this);
    installEventFilter(this);  // its showing, when the caller's text is in

    auto* body = new QHBoxLayout;
    body->addWidget(Image1);
    body->addWidget(txtMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(420, 220);
    Command1->setFocus();
}

bool frmCustomMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == txtMessage || watched == Image1))
        Command1->setFocus();
    else if (event->type() == QEvent::Show && watched == this)
        FitMessageToText(*this, *txtMessage, *Image1);
    return QDialog::eventFilter(watched, event);
}
