#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace modGlobals {
class SignInKeys;
}

// "Supervisor Access Code Entry": a supervisor signs in to approve a revocation or an override. The
// outcome is SupervisorEmployeeCode and ValidationRemarks ("Allowed " after an approval). One
// program-wide instance (Instance); a caller may set lblHeading[1]'s text before Show.
class frmSupervisorAccessCode : public QDialog {
    Q_OBJECT
public:
    frmSupervisorAccessCode();

    static frmSupervisorAccessCode& Instance();
    // Loads the window, shows it modally and unloads it; the caller reads the dialog results afterwards.
    int Show();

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
};
