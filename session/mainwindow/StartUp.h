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

// Holds the one-copy lock of the signed-on user while it lives: a lock file named with the user, in the
// user's own runtime folder (else the temporary folder), so that on a shared machine one person's
// running copy never refuses another's.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = DefaultLockPath());
    // True when no other copy of the program holds the lock; this copy holds it from now on.
    bool Acquire();
    static QString DefaultLockPath();
    // The lock file of that operating-system user in that folder.
    static QString LockPathFor(const QString& folder, const QString& user);

private:
    QLockFile lock_;
};

// True when another copy of the program is running, after the message "Program is already loaded.".
bool RefuseSecondInstance(SingleInstance& instance);

// Gives the login component the ER's department and the main window, and shows its log-in window.
// Answers whether somebody signed in; when nobody did, the program ends without a message of its own.
bool LogIn(Quorix_User::clsCurrentuser& user, QWidget* mainWindow);
// The same with a login component made from the settings file of the program folder (or the one
// given); null when nobody signed in.
std::shared_ptr<Quorix_User::clsCurrentuser> LogIn(QWidget* mainWindow, const QString& settingsFile = {});

// Keeps the signed-in component and its connection as the session's.
void BeginSession(std::shared_ptr<Quorix_User::clsCurrentuser> user);

// The main window's run: its start-up, then, when that succeeds, the event loop until the window
// closes. Answers the program's exit code. Every program-wide value is let go before it returns, on
// every path, while the application still lives.
int RunProgram();

}  // namespace session
