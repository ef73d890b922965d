#include "session/mainwindow/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include "components/login/CurrentUser.h"
#include "platform/ui/MsgBox.h"
#include "session/mainwindow/ProgramEnd.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/SignInCheck.h"

namespace session {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath)
{
    // A lock left by a copy that died is taken over at once; a live copy's lock never goes stale.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::Acquire()
{
    return lock_.isLocked() || lock_.tryLock(0);
}

QString SingleInstance::LockPathFor(const QString& folder, const QString& user)
{
    QString safeUser = user;
    safeUser.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QDir(folder).filePath(QStringLiteral("ERModule-%1.lock").arg(safeUser));
}

QString SingleInstance::DefaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return LockPathFor(folder, user);
}

bool RefuseSecondInstance(SingleInstance& instance)
{
    if (instance.Acquire())
        return false;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Program is already loaded."));
    return true;
}

bool LogIn(Quorix_User::clsCurrentuser& user, QWidget* mainWindow)
{
    user.PasswordDeptCode = modGlobals::ERDepartmentCode;
    user.hwndParentForm = mainWindow;
    user.QUORIXClasses.UseClasses = true;
    user.ShowMain();
    return user.Connected();
}

std::shared_ptr<Quorix_User::clsCurrentuser> LogIn(QWidget* mainWindow, const QString& settingsFile)
{
    const QString file = settingsFile.isEmpty() ? Quorix_User::LoginSettings::FileIn(session::ProgramFolder()) : settingsFile;
    auto user = std::make_shared<Quorix_User::clsCurrentuser>(Quorix_User::LoginSettings::Load(file));
    return LogIn(*user, mainWindow) ? user : nullptr;
}

void BeginSession(std::shared_ptr<Quorix_User::clsCurrentuser> user)
{
    App().session.connection = &user->SQLConnection();
    App().session.CurrentUser = std::move(user);
}

int RunProgram()
{
    int code = 0;
    {
        mdiERMenu window;
        bool started = false;
        try {
            started = window.Form_Load();
        } catch (const ProgramEnd& end) {
            code = end.exitCode;
        } catch (const std::exception& error) {
            // Start-up has no recovery of its own: the error is told and the program ends.
            modGlobals::ShowErrorMessage(modGlobals::ErrorDescription(error));
            code = 1;
        }
        if (started) {
            // The main window takes the whole screen, the chart and its button bar need it; the geometry
            // first, for a desktop without a window manager to maximize it.
            if (const QScreen* screen = window.screen())
                window.setGeometry(screen->availableGeometry());
            window.showMaximized();
            code = QApplication::exec();
        }
    }
    // The session's connection has to close while the application lives: torn down after it, on the
    // program's way out, it would crash the program.
    ResetProgramState();
    return code;
}

}  // namespace session
