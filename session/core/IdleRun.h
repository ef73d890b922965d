#pragma once
#include <functional>

namespace session {

// Runs the step when the program is next idle (the event loop's next pass), unless the program's state is
// reset before then (its end, a test's): what the step would make, a window built ahead say, would outlive
// the state it was made for.
void RunWhenIdle(std::function<void()> step);

}  // namespace session
