#pragma once
#include <type_traits>

#include "session/core/Errors.h"

// How a look-up or check fails, as a row of its table names it, and the one runner that applies it.
namespace modGlobals {

enum class OnError {
    Caller,      // no trap: the error reaches the calling handler's own
    Box,         // the standard error box, then the nothing-found answer
    Silent,      // the nothing-found answer, no box
    BoxAndHold,  // the standard error box, then True: a guard that could not ask holds
};

// Runs a body under an error rule. A trapped error answers the nothing-found value (the empty text, 0 or
// False), or True for a guard that holds; never a value the body had half-made.
template <class Result, class Body>
Result RunUnderRule(OnError rule, Body&& body)
{
    if (rule == OnError::Caller)
        return body();
    try {
        return body();
    } catch (...) {
        if (rule != OnError::Silent)
            ShowErrorMessage();
        if constexpr (std::is_same_v<Result, bool>)
            return rule == OnError::BoxAndHold;
        else if constexpr (!std::is_void_v<Result>)
            return Result{};
    }
}

}  // namespace modGlobals
