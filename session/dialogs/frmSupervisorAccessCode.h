#pragma once
#include <QDialog>

#include "session/dialogs/DialogAnswers.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace modGlobals {
class SignInKeys;
}

// "Supervisor Access Code Entry": a supervisor signs in to approve a revocation or an override. The
// approval goes back to the caller (Ask), and is also left in SupervisorEmployeeCode and ValidationRemarks
// ("Allowed "), which no window reads (a DialogKey guards them). One program-wide instance (Instance); a
// caller may set lblHeading[1]'s text before Ask.
class frmSupervisorAccessCode : public QDialog {
    Q_OBJECT
public:
    frmSupervisorAccessCode();

    static frmSupervisorAccessCode& Instance();
    // Loads the window, shows it modally and unloads it: the approval, empty when none was given.
    static session::Approval Ask();
    // Empties the approval left program-wide, as a window does before the action that may ask for one.
    static void ForgetApproval();

    QLabel* lblHeading[2];
    QLineEdit* txtUserID;
    QLineEdit* txtAccessCode;
    QPushButton* cmdOption[2];  // 0 "&Ok", 1 "&Close"

    void Form_Load();
    void cmdOption_Click(int index);
    void txtAccessCode_Enter();
    void Form_Escape();

private:
    modGlobals::SignInKeys* keys_;
    session::Approval* answer_ = nullptr;  // the caller's, while it asks
};
