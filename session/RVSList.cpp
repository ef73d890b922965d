#include "session/RVSList.h"

#include <stdexcept>

#include "session/Errors.h"

namespace modGlobals {

namespace {
RVSPickList* g_rvsLookup = nullptr;
}

void SetRVSLookup(RVSPickList* component)
{
    g_rvsLookup = component;
}

void ShowRVSList()
{
    Trap([] {
        if (!g_rvsLookup)
            throw std::runtime_error("The RVS look-up is not available.");
        g_rvsLookup->List();
    });
}

}  // namespace modGlobals
