#pragma once
#include <functional>

// The windows Receivable Update opens that are not built in its own library: the receivable patient
// search, shown modally by "Search Patient" and unloaded when the window unloads. The program plugs them
// in (app/); unplugged, the command says its window is not available yet.
namespace receivables {

struct ReceivableUpdateLinks {
    std::function<void()> ShowSearch;
    std::function<void()> UnloadSearch;
};
ReceivableUpdateLinks& UpdateLinks();

}  // namespace receivables
