#include "operating_room/OperatingRoomLinks.h"

#include "session/core/ProgramReset.h"

namespace operating_room {

OperatingRoomLinks& Links()
{
    static OperatingRoomLinks links;
    static OperatingRoomLinks& kept = session::ResetWithProgramState(links);
    return kept;
}

}  // namespace operating_room
