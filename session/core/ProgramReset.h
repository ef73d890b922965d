#pragma once
#include <functional>

// Starting the program's state afresh, apart from the values themselves, so that a registry (wired
// commands, links, hooks, window instances) resets with the rest without including every value.
namespace session {

// Starts every program-wide value afresh (start-up's end and each test), the subsystems' own values and
// every registry that registered its reset.
void ResetProgramState();
// A subsystem keeps its program-wide values in its own header and registers here, once, how to start
// them afresh, so that ResetProgramState resets them with the others.
void OnProgramStateReset(std::function<void()> reset);

// For a value kept in a function-local static: registers, once, that it starts afresh as a new T.
//   static Links links;
//   static Links& kept = session::ResetWithProgramState(links);
template <class T>
T& ResetWithProgramState(T& value)
{
    OnProgramStateReset([&value] { value = T{}; });
    return value;
}

}  // namespace session
