#include "session/StartUp.h"

#include <QDir>

#include "components/CurrentUser.h"
#include "platform/ui/MsgBox.h"
#include "session/ProgramState.h"
#include "session/SignInCheck.h"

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

QString SingleInstance::DefaultLockPath()
{
    return QDir::temp().filePath(QStringLiteral("ERModule.lock"));
}

bool RefuseSecondInstance(SingleInstance& instance)
{
    if (instance.Acquire())
        return false;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Program is already loaded."));
    return true;
}

std::shared_ptr<Quorix_User::clsCurrentuser> LogIn(QWidget* mainWindow, const QString& settingsFile)
{
    const QString file = settingsFile.isEmpty() ? Quorix_User::LoginSettings::FileIn(session::ProgramFolder()) : settingsFile;
    auto user = std::make_shared<Quorix_User::clsCurrentuser>(Quorix_User::LoginSettings::Load(file));
    user->PasswordDeptCode = modGlobals::ERDepartmentCode;
    user->hwndParentForm = mainWindow;
    user->QUORIXClasses.UseClasses = true;
    user->ShowMain();
    return user->Connected() ? user : nullptr;
}

void BeginSession(std::shared_ptr<Quorix_User::clsCurrentuser> user)
{
    user->QUORIXClasses.UseClasses = true;
    user->QUORIXClasses.initwithdb();
    App().session.connection = &user->SQLConnection();
    App().session.CurrentUser = std::move(user);
}

}  // namespace session
