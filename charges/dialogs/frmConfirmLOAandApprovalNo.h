#pragma once
#include <QDialog>

#include "session/dialogs/DialogAnswers.h"
#include "session/shared/database/VisitGuard.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Confirm LOA and Approval Numbers": completes the LOA and HMO approval numbers of one ER or out-patient
// visit before its requests or charges go out. The caller sets the visit, then runs Show; afterwards it
// asks the database again (HasLOAAndApprovalNo) rather than trusting how the window closed.
class frmConfirmLOAandApprovalNo : public QDialog {
    Q_OBJECT
public:
    frmConfirmLOAandApprovalNo();

    static frmConfirmLOAandApprovalNo& Instance();
    // Loads the window for the visit, shows it modally and unloads it; the numbers it writes are logged
    // under the user who signed for the save that asked for them.
    static void Show(const QString& hospNum, const QString& idNum, const session::Signer& signer, const modGlobals::VisitGuard& guard = {});

    QString strLOAgetHospNum;
    QString strLOAgetIdNum;
    session::Signer signer;
    // What the save that opened the window checked of the visit, read again before the numbers are written.
    modGlobals::VisitGuard guard;

    QLineEdit* txtLOANum = nullptr;
    QLineEdit* txtHMOApprovalNum = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
};
