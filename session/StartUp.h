#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

class QWidget;
namespace Quorix_User {
class clsCurrentuser;
}

// The first steps of the program's start-up, each a function the main window's start-up calls in turn.
namespace session {

// Holds the workstation's one-copy lock (a lock file in the user's temporary folder) while it lives.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = DefaultLockPath());
    // True when no other copy of the program holds the lock; this copy holds it from now on.
    bool Acquire();
    static QString DefaultLockPath();

private:
    QLockFile lock_;
};

// True when another copy of the program is running, after the message "Program is already loaded.".
bool RefuseSecondInstance(SingleInstance& instance);

// Makes the login component with the settings file of the program folder (or the one given), gives it
// the ER's department and the main window, and shows its log-in window. Null when nobody signed in: the
// program then ends without a message of its own.
std::shared_ptr<Quorix_User::clsCurrentuser> LogIn(QWidget* mainWindow, const QString& settingsFile = {});

// Keeps the signed-in component and its connection as the session's, and readies its shared classes.
void BeginSession(std::shared_ptr<Quorix_User::clsCurrentuser> user);

}  // namespace session
