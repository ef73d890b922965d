#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// What the two sign-in windows (user validation and supervisor) share: the check of a user ID and
// access code with the server, the refusal text, and the keys the windows see before their boxes.
namespace modGlobals {

// The ER's department code, the one the login is checked for.
inline const QString ERDepartmentCode = QStringLiteral("33");

// Enciphers the access code as the log-in does (components::EncipheredAccessCode) and asks
// STATION..sp_Check_User_Department_Access whether the user may act for the ER. Sets ValidatedEmployeeName
// to "last, first middle" when yes and empties it when no; *name, when given, gets the same. A database
// error reaches the caller.
bool ValidateUser(const QString& userId, const QString& accessCode, QString* name = nullptr);

// "Unauthorized user for this department(ER-Emergency Room)", from the station's code and name.
QString UnauthorizedUserMessage();

// The window sees every key before its boxes: an apostrophe is dropped, Esc runs onEscape, Enter in the
// user ID box moves to the access-code box, Enter in the access-code box runs onConfirm.
class SignInKeys : public QObject {
public:
    SignInKeys(QLineEdit& userId, QLineEdit& accessCode, std::function<void()> onEscape, std::function<void()> onConfirm);
    // Another control of the window whose keys pass here first.
    void Watch(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& userId_;
    QLineEdit& accessCode_;
    std::function<void()> onEscape_;
    std::function<void()> onConfirm_;
};

}  // namespace modGlobals
