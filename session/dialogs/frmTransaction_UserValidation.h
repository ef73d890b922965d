#pragma once
#include <QDialog>

#include "platform/ui/MsgBox.h"
#include "session/dialogs/DialogAnswers.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace modGlobals {
class SignInKeys;
}

// "Access Code Entry": before a write or a revocation the person at the keyboard signs in again, and in
// cancellation mode gives a reason. The outcome goes back to the caller (Ask, AskToCancel), and is also left
// in ValidatedEmployeeCode, ValidatedEmployeeName and ValidationRemarks, which no window reads (a DialogKey
// guards them). One program-wide instance (Instance), built on first use and kept: each showing starts in
// posting mode with its boxes empty, as a freshly loaded one.
class frmTransaction_UserValidation : public QDialog {
    Q_OBJECT
public:
    frmTransaction_UserValidation();

    static frmTransaction_UserValidation& Instance();
    // Loads the window, shows it modally and empties it again: who signed, empty when nobody did.
    static session::Signer Ask();
    // The same in cancellation mode (PostOrCancel 1: the reason asked for as well).
    static session::Signer AskToCancel();
    // A signer the window did not ask for (the user signed in, where no validation is asked) left where
    // the window leaves the one who signed.
    static void KeepAsValidated(const session::Signer& signer);

    // 1: cancellation mode (Reason frame and OK button shown); 0: posting mode. Back to 0 after each showing.
    int PostOrCancel = 0;

    QLabel* lblHeading[2];
    QLineEdit* txtUserID;
    QLineEdit* txtAccessCode;
    QGroupBox* fraRemarks;
    QPlainTextEdit* txtRemarks;
    QToolButton* cmdRemarks;
    QPushButton* cmdOK;

    void Form_Load();
    void Form_Unload();
    void cmdOK_Click();
    void cmdRemarks_Click();
    void Form_Escape();

private:
    void ShowOnce();  // one showing, modal, from a fresh load to its unload
    modGlobals::SignInKeys* keys_;
    session::Signer answer_;  // of the showing under way
};

// Shows the dialog until somebody signs in, asking after each empty sign-in, under the title and icon
// given, whether to try again: No gives up (nobody signed).
session::Signer SignedInOrGivenUp(ui::Icon icon, const QString& title, const QString& question);
