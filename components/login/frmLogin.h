#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Quorix_User {

class clsCurrentuser;

// The login component's own window: user ID and access code, checked by the hospital server for the
// component's department. It also serves the signed-in user's re-entry of the access code.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    enum class Purpose {
        LogIn,        // anyone of the department signs in; three tries
        ConfirmUser,  // the signed-in user types the access code again; one try, no message
    };
    static constexpr int kTries = 3;

    frmLogin(clsCurrentuser& user, Purpose purpose, QWidget* parent = nullptr);

    QLabel* lblHeading;
    QLineEdit* txtUserID;
    QLineEdit* txtAccessCode;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();

private:
    clsCurrentuser& user_;
    Purpose purpose_;
    int triesLeft_ = kTries;
};

}  // namespace Quorix_User
