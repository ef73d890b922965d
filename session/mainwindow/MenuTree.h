#pragma once
#include <vector>

// The main window's menu tree as data: the menu bar is built from it, in its order.
namespace session {

struct MenuEntry {
    const char* control;  // the item's name; an element of a control array carries its index: "mnuPackage(1)"
    const char* parent;   // the menu it stands in; "" for the menu bar
    const char* caption;
    bool visible;         // as the window is built
    bool enabled;
};

// Every entry, parents before their items, each menu's items in their order. An entry that is some
// other entry's parent is a submenu; every other entry is a command.
const std::vector<MenuEntry>& MenuTree();

}  // namespace session
