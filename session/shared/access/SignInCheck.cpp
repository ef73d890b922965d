#include "session/shared/access/SignInCheck.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/modEncryption.h"

ER_DIALOG_OPENER(SignInCheck)

namespace modGlobals {

bool ValidateUser(const QString& userId, const QString& accessCode, QString* name)
{
    auto& dialogs = session::App().dialogs(session::dialog_openers::SignInCheck::Key());
    // The same rule as the log-in's; a code the server could not be sent as typed is refused here.
    const QString enciphered = components::EncipheredAccessCode(modEncryption::SessionKey(), accessCode);
    // The user ID travels as a bound value, so no typed or pasted text can change the check.
    db::Recordset rs = enciphered.isEmpty() ? db::Recordset()
                                            : session::Db()
                                                  .Call(QStringLiteral("STATION..sp_Check_User_Department_Access"),
                                                        {userId.trimmed(), enciphered, ERDepartmentCode})
                                                  .rows;
    const QString signer = rs.Eof() ? QString()
                                    : rs.Text(QStringLiteral("LastName")) + QStringLiteral(", ") + rs.Text(QStringLiteral("FirstName")) +
                                          QLatin1Char(' ') + rs.Text(QStringLiteral("MiddleName"));
    dialogs.ValidatedEmployeeName = signer;
    if (name)
        *name = signer;
    return !rs.Eof();
}

QString UnauthorizedUserMessage()
{
    const auto& values = session::App().session;
    return QStringLiteral("Unauthorized user for this department(") + values.StationCode.trimmed() + QLatin1Char('-') +
           values.StationName.trimmed() + QLatin1Char(')');
}

SignInKeys::SignInKeys(QLineEdit& userId, QLineEdit& accessCode, std::function<void()> onEscape,
                       std::function<void()> onConfirm)
    : QObject(&userId), userId_(userId), accessCode_(accessCode), onEscape_(std::move(onEscape)),
      onConfirm_(std::move(onConfirm))
{
    Watch(userId);
    Watch(accessCode);
}

void SignInKeys::Watch(QWidget& control)
{
    control.installEventFilter(this);
}

bool SignInKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text() == QLatin1String("'"))
        return true;
    if (key->key() == Qt::Key_Escape) {
        onEscape_();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (watched == &userId_) {
            accessCode_.setFocus();
            return true;
        }
        if (watched == &accessCode_) {
            onConfirm_();
            return true;
        }
    }
    return false;
}

}  // namespace modGlobals

