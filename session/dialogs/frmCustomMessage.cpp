#include "session/dialogs/frmCustomMessage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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
    return QDialog::eventFilter(watched, event);
}
