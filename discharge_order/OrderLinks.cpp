#include "discharge_order/OrderLinks.h"

#include "session/core/ProgramReset.h"

namespace discharge_order {

OrderLinks& Links()
{
    static OrderLinks links;
    static OrderLinks& kept = session::ResetWithProgramState(links);
    return kept;
}

}  // namespace discharge_order
