#include "platform/ui/EscapeKey.h"
#include "session/alerts/frmDcrMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace session {

frmDcrMessage::frmDcrMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDcrMessage"));
    setWindowTitle(QStringLiteral("Discharge Notice"));
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    lblMessage = new QLabel(QStringLiteral("PLEASE CHECK PATIENTS FOR DISCHARGE!"), this);
    QFont font = lblMessage->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    lblMessage->setFont(font);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(lblMessage);
    ui::OnEscape(*this, [this] { close(); });
}

}  // namespace session
