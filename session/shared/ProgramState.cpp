#include "session/shared/ProgramState.h"

#include <QCoreApplication>

#include "platform/db/DbError.h"

namespace session {

namespace {
ProgramState& Instance()
{
    static ProgramState state;
    return state;
}
}  // namespace

ProgramState& App()
{
    return Instance();
}

void ResetProgramState()
{
    Instance() = ProgramState{};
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
