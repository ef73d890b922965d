#pragma once
#include <QString>

namespace server {

// The statement behind SCHEDULE..sp_ListORSchedule_Request; the station is bound once.
QString ListORScheduleRequestsStatement();

}  // namespace server
