#pragma once
#include <QString>
#include <array>
#include <utility>

#include "session/shared/ErrorRule.h"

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

// The shared error rule a look-up runs under: one whose errors are ignored statement by statement traps
// nothing around its body.
constexpr OnError RuleFor(LookupErrors errors)
{
    switch (errors) {
    case LookupErrors::Box:
        return OnError::Box;
    case LookupErrors::Silent:
        return OnError::Silent;
    case LookupErrors::Caller:
    case LookupErrors::Ignored:
        break;
    }
    return OnError::Caller;
}

// Runs a look-up's body under its rule (see RunUnderRule).
template <class Result, class Body>
Result RunLookup(const char* name, Body&& body)
{
    return RunUnderRule<Result>(RuleFor(PatientLookupRule(name).errors), std::forward<Body>(body));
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
