#pragma once
#include <QDialog>

#include "session/core/UnreadParts.h"
#include "session/dialogs/DialogAnswers.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace receivables {

// "Adjustment Slip Printing - " and the patient: the deposit adjustment remarks of a visit for the cash
// counter, kept on the visit's ER record, logged and printed. Loaded afresh at each showing; the caller
// gives the name and the visit.
class frmAdjustmentSlip : public QDialog {
    Q_OBJECT
public:
    frmAdjustmentSlip();

    static frmAdjustmentSlip& Instance();
    // Sets PXName and IDNo, shows the window modally and unloads it.
    static void Show(const QString& PXName, const QString& IDNo);

    QString PXName;
    QString IDNo;

    QGroupBox* fraRemarks;     // "Remarks"
    QPlainTextEdit* txtRemarks;
    QPushButton* cmdSavePrint;  // "&Save/Print"
    QPushButton* cmdClose;      // "&Close"

    void Form_Load();
    void LoadAdjustmentRemarks();
    void cmdSavePrint_Click();
    // The slip names the user who signed the remarks.
    void PrintAdjustmentSlip(const session::Signer& signer);

private:
    session::UnreadParts unread_;  // the stored remarks, when their read failed
    QString loaded_;  // the remarks as the window was filled with them (empty when they could not be read)
};

}  // namespace receivables
