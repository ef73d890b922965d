#pragma once
#include <QString>
#include <array>
#include <type_traits>

#include "session/shared/Errors.h"

// How each patient and visit look-up fails and what it answers when it finds nothing: one row per
// look-up in LookupRules.cpp, so that all of them can be read (and tested) as one table.
namespace modGlobals {

enum class LookupErrors {
    Box,      // the standard error box, then the nothing-found value
    Silent,   // the nothing-found value, no box
    Caller,   // no trap: the error reaches the calling handler's own
    Ignored,  // each statement's error is skipped and the look-up goes on
};

struct LookupRule {
    const char* name;
    LookupErrors errors;
    const char* nothingFound;  // "" or "False"; nullptr for the two that answer nothing
};

inline constexpr int kLookupCount = 36;
const std::array<LookupRule, kLookupCount>& PatientLookupRules();
// The rule of the named look-up; a name missing from the table is a programming error (std::logic_error).
const LookupRule& PatientLookupRule(const char* name);

// Runs a look-up's body under its rule. A trapped error answers the nothing-found value (the empty text
// or false), never a value the body had half-made.
template <class Result, class Body>
Result RunLookup(const char* name, Body&& body)
{
    const LookupRule& rule = PatientLookupRule(name);
    if (rule.errors == LookupErrors::Caller || rule.errors == LookupErrors::Ignored)
        return body();
    try {
        return body();
    } catch (...) {
        if (rule.errors == LookupErrors::Box)
            ShowErrorMessage();
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    }
}

// For the look-ups whose errors are ignored statement by statement.
template <class Body>
void IgnoringErrors(Body&& body)
{
    try {
        body();
    } catch (...) {
        // What the statement would have added is left out.
    }
}

}  // namespace modGlobals
