#include "receivables/frmAdjustmentSlip.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "receivables/AdjustmentRemarksSave.h"
#include "receivables/ReceivablesData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/PatientLookups.h"
#include "platform/ui/MsgBox.h"
#include "session/reports/Reports.h"
#include "platform/ui/EscapeKey.h"
#include "session/shared/database/VisitGuard.h"

namespace receivables {

namespace {

using frmAdjustmentSlipForm = session::FormInstance<frmAdjustmentSlip>;

}  // namespace

frmAdjustmentSlip::frmAdjustmentSlip()
{
    setObjectName(QStringLiteral("frmAdjustmentSlip"));
    setWindowTitle(QStringLiteral("Adjustment Slip Printing"));
    fraRemarks = new QGroupBox(QStringLiteral("Remarks"), this);
    fraRemarks->setObjectName(QStringLiteral("fraRemarks"));
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    (new QVBoxLayout(fraRemarks))->addWidget(txtRemarks);
    cmdSavePrint = new QPushButton(QStringLiteral("&Save/Print"), this);
    cmdSavePrint->setObjectName(QStringLiteral("cmdSavePrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { cmdSavePrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSavePrint);
    buttons->addWidget(cmdClose);
    auto* root = new QVBoxLayout(this);
    root->addWidget(fraRemarks, 1);
    root->addLayout(buttons);
    resize(480, 260);
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Adjustment Slip Printing?"));
}

frmAdjustmentSlip& frmAdjustmentSlip::Instance() { return frmAdjustmentSlipForm::Get(); }

void frmAdjustmentSlip::Show(const QString& PXName, const QString& IDNo)
{
    frmAdjustmentSlipForm::ShowModal([&](frmAdjustmentSlip& form) {
        form.PXName = PXName;
        form.IDNo = IDNo;
        form.Form_Load();
    });
}

void frmAdjustmentSlip::Form_Load()
{
    setWindowTitle(QStringLiteral("Adjustment Slip Printing - ") + PXName);
    unread_.Clear();
    unread_.Read(QStringLiteral("Remarks"), [this] { LoadAdjustmentRemarks(); });
}

void frmAdjustmentSlip::LoadAdjustmentRemarks()
{
    loaded_.clear();
    loaded_ = data::ReadAdjustmentRemarks(IDNo);
    txtRemarks->setPlainText(loaded_);
    txtRemarks->moveCursor(QTextCursor::End);
}

void frmAdjustmentSlip::cmdSavePrint_Click()
{
    // The remarks stored are written over whole: what the box shows after a failed read is not them.
    if (unread_.Refuses())
        return;
    if (!modGlobals::SavedBoxesFit(AdjustmentRemarksBoxes(txtRemarks->toPlainText())))
        return;
    const session::Signer signer = frmTransaction_UserValidation::Ask();
    if (!signer.Signed())
        return;
    // The remarks and their log row are written together; on a failure the window stays with what was typed.
    bool saved = false;
    modGlobals::TrapVisitRefusal([&] {
        try {
            SaveAdjustmentRemarks(session::Db(), {IDNo, txtRemarks->toPlainText(), signer.EmployeeCode, loaded_});
            saved = true;
        } catch (const AdjustmentRemarksRefused& refused) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), refused.Text());
        }
    });
    if (!saved)
        return;
    // The remarks stand: a print failure is shown and the window closes all the same.
    modGlobals::Trap([&] { PrintAdjustmentSlip(signer); });
    accept();
}

void frmAdjustmentSlip::PrintAdjustmentSlip(const session::Signer& signer)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("AdjustmentSlip.RPT")),
                                  {modGlobals::GetInpatientAccount(IDNo), PXName, txtRemarks->toPlainText(),
                                   signer.EmployeeName});
    modGlobals::ShowReportViewer(false, QStringLiteral("Deposit Adjustment Slip"), false, true, 125);
}

}  // namespace receivables
