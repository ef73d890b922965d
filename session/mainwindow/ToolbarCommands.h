#pragma once
#include <QString>
#include <vector>

// What the main toolbar's buttons and their drop-down items do, as one table: the right each tests and
// its effect. The windows they open belong to other subsystems, which wire them by name (MenuCommands.h):
// a button's own name ("Toolbar1.Result") opens its window once this table's checks have passed.
namespace session {

class mdiERMenu;

enum class ToolbarEffect {
    Nothing,          // "Com", and any key not in the table
    OpenWired,        // runs what the button is wired to (its owner tests its own rights)
    ResultEntry,      // the pending-return check, then the current visit's result entry
    ReportsMenu,      // pops up the reports menu at the mouse
    AskExit,          // "Do wish to Exit?"; Yes ends the program
    RunMenuCommand,   // runs the main menu command named by the row
};

struct ToolbarCommand {
    const char* control;    // "Toolbar1.<key>" or, for a drop-down item, "Toolbar1.<button>.<item>"
    const char* right;      // tested first (the logged-in user's); "" none
    ToolbarEffect effect;
    const char* command;    // the wired command a RunMenuCommand row runs
};

const std::vector<ToolbarCommand>& ToolbarCommands();

// Runs the toolbar control's command; answers false for a name the table does not hold.
bool RunToolbarCommand(mdiERMenu& window, const QString& control);

}  // namespace session
