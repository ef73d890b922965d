#include "operating_room/OperatingRoomGlobals.h"

#include "session/core/ProgramReset.h"

namespace operating_room {

OperatingRoomValues& OperatingRoom()
{
    static OperatingRoomValues values;
    static OperatingRoomValues& kept = session::ResetWithProgramState(values);
    return kept;
}

}  // namespace operating_room
