#include "charges/dialogs/frmConfirmLOAandApprovalNo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "charges/posting/ApprovalNumbers.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

namespace {
using frmConfirmLOAandApprovalNoForm = session::FormInstance<frmConfirmLOAandApprovalNo>;
}

frmConfirmLOAandApprovalNo::frmConfirmLOAandApprovalNo()
{
    setObjectName(QStringLiteral("frmConfirmLOAandApprovalNo"));
    setWindowTitle(QStringLiteral("Confirm LOA and Approval Numbers"));
    txtLOANum = new QLineEdit(this);
    txtLOANum->setObjectName(QStringLiteral("txtLOANum"));
    txtHMOApprovalNum = new QLineEdit(this);
    txtHMOApprovalNum->setObjectName(QStringLiteral("txtHMOApprovalNum"));
    for (QLineEdit* box : {txtLOANum, txtHMOApprovalNum}) {
        box->setMaxLength(30);
        box->setMinimumWidth(220);
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("LOA No.:"), txtLOANum);
    boxes->addRow(QStringLiteral("Aprroval No.:"), txtHMOApprovalNum);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::OnEscape(*this, *cmdCancel);
}

frmConfirmLOAandApprovalNo& frmConfirmLOAandApprovalNo::Instance()
{
    return ::frmConfirmLOAandApprovalNoForm::Get();
}

void frmConfirmLOAandApprovalNo::Show(const QString& hospNum, const QString& idNum, const session::Signer& signer,
                                      const modGlobals::VisitGuard& guard)
{
    ::frmConfirmLOAandApprovalNoForm::ShowModal([&](frmConfirmLOAandApprovalNo& form) {
        form.strLOAgetHospNum = hospNum;
        form.strLOAgetIdNum = idNum;
        form.signer = signer;
        form.guard = guard;
        form.Form_Load();
    });
}

void frmConfirmLOAandApprovalNo::Form_Load()
{
    modGlobals::Trap([this] {
        const charges::VisitLoa loa = charges::ReadVisitLoa(strLOAgetHospNum, strLOAgetIdNum);
        txtLOANum->setText(loa.LOANum);
        txtHMOApprovalNum->setText(loa.HMOApprovalNum);
    });
}

void frmConfirmLOAandApprovalNo::cmdOK_Click()
{
    // Stored as typed, as the visit's numbers are read back elsewhere.
    const charges::VisitLoa loa{txtLOANum->text(), txtHMOApprovalNum->text()};
    if (loa.LOANum.isEmpty() || loa.HMOApprovalNum.isEmpty()) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Information"), QStringLiteral("Please complete HMO LOA and Approval number."));
        return;
    }
    if (!modGlobals::SavedBoxesFit(charges::LoaBoxes(loa, QStringLiteral("LOA No."), QStringLiteral("Aprroval No."))))
        return;
    bool refused = false;
    const bool saved = modGlobals::Trap([&] {
        try {
            charges::SaveVisitLoa(strLOAgetHospNum, strLOAgetIdNum, loa, signer.EmployeeCode, guard);
        } catch (const modGlobals::VisitRefused& refusal) {
            // The visit changed at another workstation: nothing was written, and the save that asked stops.
            refusal.Show();
            refused = true;
        }
    });
    if (refused)
        reject();
    else if (saved)
        accept();
}

void frmConfirmLOAandApprovalNo::cmdCancel_Click()
{
    reject();
}
