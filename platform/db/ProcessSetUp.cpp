#include "platform/db/ProcessSetUp.h"

#include <QtGlobal>
#include <ctime>

#include "platform/db/FreedMemory.h"

namespace db {

void ReadLocalZoneOnce()
{
#if defined(Q_OS_UNIX)
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
#endif
}

void SetUpProcess()
{
    ReadLocalZoneOnce();
    KeepFreedMemoryForReuse();
}

}  // namespace db
