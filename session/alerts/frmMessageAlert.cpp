#include "session/alerts/frmMessageAlert.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/ui/BackColour.h"
#include "session/alerts/AlertValues.h"

namespace session {

frmMessageAlert::frmMessageAlert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessageAlert"));
    setWindowTitle(QStringLiteral("IMPORTANT MESSAGE"));
    ui::SetBackColour(*this, QColor(255, 255, 192));
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    lblMessage = new QLabel(QStringLiteral("The requests entered were not yet sent to the departments!\n"
                                           "Press Yes Button to send the requests now\n"
                                           "Press No Button to cancel the requests."),
                            this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    const char* captions[2] = {"YES", "NO"};
    auto* layout = new QGridLayout(this);
    layout->addWidget(Image1, 0, 0);
    layout->addWidget(lblMessage, 0, 1, 1, 2);
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        cmdOption[i]->setAutoDefault(false);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        layout->addWidget(cmdOption[i], 1, 1 + i);
    }
}

void frmMessageAlert::cmdOption_Click(int index)
{
    Alerts().SendUnsentRequests = index == 0;
    done(index == 0 ? Accepted : Rejected);
}

void frmMessageAlert::reject()
{
    Alerts().SendUnsentRequests = false;
    QDialog::reject();
}

}  // namespace session
