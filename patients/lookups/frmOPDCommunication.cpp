#include "patients/lookups/frmOPDCommunication.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "patients/lookups/LinkedWindows.h"
#include "patients/search/MasterSearchData.h"
#include "patients/lookups/OPDCommunicationData.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/MdiHost.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"

namespace {

constexpr int kOPDHospNumColumn = 2;
constexpr int kOPDIdNumColumn = 3;
constexpr int kColumns = 9;
const QList<int> kOPDTwips = {0, 0, 1000, 1000, 2150, 2150, 2150};

}  // namespace

frmOPDCommunication::frmOPDCommunication()
{
    setObjectName(QStringLiteral("frmOPDCommunication"));
    setWindowTitle(QStringLiteral("OPD Communication"));
    setAttribute(Qt::WA_DeleteOnClose);

    txtLabelTop = new QLabel(QStringLiteral("PATIENT/S FROM OPD"), this);
    txtLabelTop->setObjectName(QStringLiteral("txtLabelTop"));
    QFont heading = txtLabelTop->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    txtLabelTop->setFont(heading);
    flxOPDPxList = modGlobals::NewListGrid(this, QStringLiteral("flxOPDPxList"));
    cmdAccept = modGlobals::CommandButton(QStringLiteral("Accept"), QStringLiteral("cmdAccept"), this);
    cmdRevoke = modGlobals::CommandButton(QStringLiteral("Revoke"), QStringLiteral("cmdRevoke"), this);
    cmdClose = modGlobals::CommandButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtLabelTop);
    layout->addWidget(flxOPDPxList, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdAccept, cmdRevoke, cmdClose}));
    resize(880, 360);

    connect(cmdAccept, &QPushButton::clicked, this, &frmOPDCommunication::cmdAccept_Click);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmOPDCommunication::cmdRevoke_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOPDCommunication::cmdClose_Click);
    connect(flxOPDPxList, &QTableWidget::cellDoubleClicked, this, [this] { cmdAccept_Click(); });
}

frmOPDCommunication& frmOPDCommunication::Instance()
{
    return session::FormInstance<frmOPDCommunication>::Get();
}

void frmOPDCommunication::Open()
{
    const bool open = session::FormInstance<frmOPDCommunication>::Loaded();
    frmOPDCommunication& window = Instance();
    window.LoadOPDReferrals();
    if (!open)
        session::ShowMdiChild(&window);
    else if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    else
        window.activateWindow();
}

void frmOPDCommunication::LoadOPDReferrals()
{
    flxOPDPxList->setUpdatesEnabled(false);
    const bool rows = modGlobals::LoadMarkedList(*flxOPDPxList, kColumns, kOPDTwips, &patients::WaitingOPDReferrals);
    flxOPDPxList->setColumnHidden(0, true);
    flxOPDPxList->setColumnHidden(1, true);
    if (rows)
        flxOPDPxList->setCurrentCell(0, kOPDHospNumColumn);
    // With nobody waiting there is no row to accept or revoke.
    cmdAccept->setEnabled(rows);
    cmdRevoke->setEnabled(rows);
    flxOPDPxList->setUpdatesEnabled(true);
}

void frmOPDCommunication::cmdAccept_Click()
{
    const int row = flxOPDPxList->currentRow();
    if (!cmdAccept->isEnabled() || row < 0)
        return;
    const QString hospNum = modGlobals::CellText(*flxOPDPxList, row, kOPDHospNumColumn);
    const QString opdIdNum = modGlobals::CellText(*flxOPDPxList, row, kOPDIdNumColumn);
    // The referral goes to the registration it opens, with its numbers; the current patient stays the
    // Patient List's pick whole, since the menu commands act on it (a referred patient is not a visit of
    // the ER yet).
    session::App().patient.MasterSearchHospNum = hospNum;
    session::App().patient.OPDCommunicationIdNum = opdIdNum;
    bool registered = false;
    if (modGlobals::Trap([&] { registered = patients::IsRegisteredInER(hospNum); })) {
        if (registered) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("Patient is already registered."));
        } else {
            session::App().patient.FromOPDCommunication = true;
            patients::OpenRegistrationFromOPD(hospNum, opdIdNum);
        }
    }
    cmdClose_Click();
}

void frmOPDCommunication::cmdRevoke_Click()
{
    const int row = flxOPDPxList->currentRow();
    if (!cmdRevoke->isEnabled() || row < 0)
        return;
    if (!frmTransaction_UserValidation::Ask()) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), QStringLiteral("Invalid user information."));
        return;
    }
    const ui::Button answer = ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                                         QStringLiteral("Registration for this patient will be revoked. \n"
                                                        "Are you sure you want to proceed?"));
    if (answer == ui::Button::Yes) {
        const QString hospNum = modGlobals::CellText(*flxOPDPxList, row, kOPDHospNumColumn);
        const QString opdIdNum = modGlobals::CellText(*flxOPDPxList, row, kOPDIdNumColumn);
        // The revocation is committed, or rolled back, before any message is shown.
        if (modGlobals::Trap([&] { patients::RevokeOPDReferral(hospNum, opdIdNum); }))
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Successfully revoked."));
    }
    cmdClose_Click();
}

void frmOPDCommunication::cmdClose_Click()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}
