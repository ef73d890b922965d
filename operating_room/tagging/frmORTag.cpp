#include "operating_room/tagging/frmORTag.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "operating_room/tagging/ORTagging.h"
#include "patients/list/PatientPick.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/mainwindow/mdiERMenu.h"
#include "platform/ui/FormConstants.h"
#include "platform/ui/EscapeKey.h"

ER_PICK_OPENER(ORTag)

namespace operating_room {

namespace {

using ui::kNotification;

QLabel* ClickableLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    return label;
}

// Who signs in for the write; nobody when the sign-in was given up.
session::Signer Validated()
{
    return frmTransaction_UserValidation::Ask();
}

}  // namespace

frmORTag::frmORTag()
{
    setObjectName(QStringLiteral("frmORTag"));
    setWindowTitle(QString());
    auto* heading = new QLabel(QStringLiteral("Tag patient for operation"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    lblPxName = new QLabel(this);
    lblPxName->setObjectName(QStringLiteral("lblPxName"));
    txtRemarks = new QLineEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setMinimumWidth(360);
    cmdSave = ClickableLabel(QStringLiteral("Save"), QStringLiteral("cmdSave"), this);
    lblClose = ClickableLabel(QStringLiteral("Close"), QStringLiteral("lblClose"), this);
    cmdSave->installEventFilter(this);
    lblClose->installEventFilter(this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Patient:"), lblPxName);
    fields->addRow(QStringLiteral("Remarks:"), txtRemarks);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(cmdSave);
    commands->addSpacing(16);
    commands->addWidget(lblClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(commands);
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave the operation tag?"));
}

frmORTag& frmORTag::Instance() { return session::FormInstance<frmORTag>::Get(); }

void frmORTag::Open(const QString& admNum, const QString& patientName)
{
    session::FormInstance<frmORTag>::ShowModal([&](frmORTag& form) {
        form.AdmNum = admNum;
        form.lblPxName->setText(patientName);
    });
}

void frmORTag::cmdSave_Click()
{
    if (txtRemarks->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please provide remarks for the operation."));
        return;
    }
    if (!modGlobals::SavedBoxesFit(operating_room::ORTagBoxes(txtRemarks->text())))
        return;
    const session::Signer signer = Validated();
    if (!signer)
        return;
    // A failed save keeps the window and its remarks, and the visit's earlier tag; so does a visit revoked at
    // another workstation since the window opened, told in the guard's words.
    bool refused = false;
    const bool saved = modGlobals::Trap([&] {
        try {
            TagForOperation(session::Db(), {AdmNum, txtRemarks->text(), signer.EmployeeCode});
        } catch (const modGlobals::VisitRefused& refusal) {
            refusal.Show();
            refused = true;
        }
    });
    if (!saved || refused)
        return;
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Patient was successfully tagged for operation."));
    accept();
}

void frmORTag::lblClose_Click() { reject(); }

bool frmORTag::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == cmdSave)
            cmdSave_Click();
        else if (watched == lblClose)
            lblClose_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void mnuTagOR_Click()
{
    modGlobals::Trap([] {
        const session::StayValues patient = patients::PickedStay(session::openers::ORTag::Key());
        const session::mdiERMenu* menu = session::mdiERMenu::Instance();
        const QAction* command = menu ? menu->Menu(QStringLiteral("mnuTagOR")) : nullptr;
        if (command && command->text() == QLatin1String("Tag for Operation")) {
            frmORTag::Open(patient.IdNum, patient.PatientName);
            return;
        }
        if (!Validated())
            return;
        UntagForOperation(session::Db(), patient.IdNum);
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Patient was successfully untagged for operation."));
    });
}

}  // namespace operating_room
