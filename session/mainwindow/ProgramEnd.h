#pragma once

// Thrown where the program ends at once, without the main window's unload (a component that cannot
// be created). The program's entry point catches it and leaves with the exit code.
namespace session {

struct ProgramEnd {
    int exitCode = 1;
};

}  // namespace session
