#include "session/shared/lists/RVSList.h"

#include <stdexcept>

#include "components/codes/RVSQuorix.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace modGlobals {

void ShowRVSList()
{
    Trap([] {
        const auto& component = session::App().components.RVSLookup;
        if (!component)
            throw std::runtime_error("The RVS look-up is not available.");
        component->List();
    });
}

}  // namespace modGlobals
