#pragma once
#include <functional>

// What the discharge order asks of the windows around it, plugged in by the program at start-up (app/), so
// this library does not depend on theirs. A link nobody plugged does nothing.
namespace discharge_order {

struct OrderLinks {
    // Rebuilds the chart's pending-requests grid before a send (the send's own test asks the server).
    std::function<void()> ReloadPendingRequests;
};

// The program-wide links; empty at first and again after each ResetProgramState.
OrderLinks& Links();

}  // namespace discharge_order
