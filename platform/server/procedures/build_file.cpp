// BUILD_FILE procedures of the embedded hospital server.
#include "platform/server/Procedures.h"

namespace server {

void AddBuildFileProcedures(db::ProcedureRegistry& registry)
{
    (void)registry;
}

}  // namespace server
