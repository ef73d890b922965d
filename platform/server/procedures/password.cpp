// PASSWORD procedures of the embedded hospital server.
#include "platform/server/Procedures.h"

namespace server {

void AddPasswordProcedures(db::ProcedureRegistry& registry)
{
    (void)registry;
}

}  // namespace server
