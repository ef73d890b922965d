// STATION procedures of the embedded hospital server.
#include "platform/server/Procedures.h"

namespace server {

void AddStationProcedures(db::ProcedureRegistry& registry)
{
    (void)registry;
}

}  // namespace server
