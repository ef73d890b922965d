#include "charges/dialogs/frmInputMarkUp.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "charges/ChargeGlobals.h"
#include "platform/ui/KeyFilters.h"
#include "session/checks/ValueConversions.h"
#include "session/core/FormInstance.h"
#include "platform/ui/EscapeKey.h"

namespace charges {

frmInputMarkUp::frmInputMarkUp()
{
    setObjectName(QStringLiteral("frmInputMarkUp"));
    setWindowTitle(QStringLiteral("Mark Up Amount"));
    // OK is the box's only button: its close box asks before the amount typed is dropped unused.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Mark Up Amount?"));
    txtMarkup = new QLineEdit(QStringLiteral("0.00"), this);
    txtMarkup->setObjectName(QStringLiteral("txtMarkup"));
    txtMarkup->selectAll();
    txtMarkup->installEventFilter(this);
    txtMarkup->setContextMenuPolicy(Qt::NoContextMenu);  // nothing pasted through the mouse either
    modGlobals::OnKeyPress(*txtMarkup, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdOK_Click();
            return;
        }
        modGlobals::FilterDigitKey(key);
    });
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(txtMarkup);
    layout->addWidget(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmInputMarkUp::cmdOK_Click()
{
    const QString text = txtMarkup->text().trimmed();
    Charges().InputMarkUpAmount = text.isEmpty() || text == QLatin1String(".") ? 0 : modGlobals::checks::LeadingNumber(text);
    accept();
}

// The box takes nothing pasted.
bool frmInputMarkUp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMarkup && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmInputMarkUp::Show()
{
    session::FormInstance<frmInputMarkUp>::ShowModal([](frmInputMarkUp&) {});
}

}  // namespace charges
