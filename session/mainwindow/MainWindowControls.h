#pragma once
#include <QString>
#include <QStyle>
#include <vector>

// The main window's controls besides its menus, as data: the timers, the toolbar's buttons and the
// members of the toolbar control that start-up sets or runs. With the menu tree (MenuTree.h) they are
// every name a menu rule or a wired command may use; a name outside them would be ignored at run time,
// so the tests check every name against them.
namespace session {

struct TimerDesign {
    const char* name;
    int interval;  // milliseconds; every timer starts off
};

struct ButtonMenuItem {
    const char* key;  // named "Toolbar1.<button>.<key>"
    const char* caption;
};

struct ButtonDesign {
    const char* key;  // wired as "Toolbar1." and the key
    const char* caption;
    const char* toolTip;
    QStyle::StandardPixmap icon;
    std::vector<ButtonMenuItem> items;  // its drop-down menu; none when empty
};

// A toolbar control member is either switched on or off (a setter) or run once (a command).
enum class MemberKind { Setter, Command };

struct ToolbarMember {
    const char* name;
    MemberKind kind;
};

// The main window's own timers (AlertTimers.h holds them with the toolbar control's).
const std::vector<TimerDesign>& Timers();
const std::vector<ButtonDesign>& ToolbarButtons();
const std::vector<ToolbarMember>& ToolbarMembers();

// The alert buttons on the toolbar, each opening a window of another subsystem when clicked, and the
// caption of that window.
struct AlertButtonDesign {
    const char* name;
    const char* window;
};
const std::vector<AlertButtonDesign>& AlertButtons();

// Commands of the main window that no menu entry, button or other procedure runs: a subsystem still
// wires them by name, so that they are there to be offered.
const std::vector<const char*>& UnboundCommands();

// What a control name stands for in the main window.
enum class ControlKind {
    Unknown,
    Submenu,        // a menu-tree entry that holds items
    MenuItem,       // any other menu-tree entry
    ToolbarButton,  // "Toolbar1.<key>"
    ToolbarMenuItem,  // "Toolbar1.<button>.<item>"
    AlertButton,
    Timer,
    MemberSetter,
    MemberCommand,
    PanicText,      // the toolbar's panic-value box, clickable
    UnboundCommand,  // a command that no control runs
};

ControlKind KindOfControl(const QString& name);

}  // namespace session
