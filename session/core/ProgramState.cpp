#include "session/core/ProgramState.h"

#include <QCoreApplication>
#include <cstddef>
#include <vector>

#include "platform/db/DbError.h"

namespace session {

namespace {
ProgramState& Instance()
{
    static ProgramState state;
    return state;
}

std::vector<std::function<void()>>& ResetHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

ProgramState& App()
{
    return Instance();
}

void ResetProgramState()
{
    Instance() = ProgramState{};
    // By index: a reset (a window's destructor) may make a registry that registers its own reset.
    auto& hooks = ResetHooks();
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        const std::function<void()> reset = hooks[i];
        reset();
    }
}

void OnProgramStateReset(std::function<void()> reset)
{
    ResetHooks().push_back(std::move(reset));
}

QString ProgramFolder()
{
    const QString& folder = Instance().frame.ProgramFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

db::Connection& Db()
{
    if (!Instance().session.connection)
        throw db::DbError(QStringLiteral("Not connected to the hospital server."));
    return *Instance().session.connection;
}

}  // namespace session
