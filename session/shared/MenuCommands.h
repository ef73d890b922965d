#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// What the main window's controls run, wired by control name, so that each subsystem wires its own
// commands with one line:
//   session::WireCommand("mnuPatientList", [] { ShowPatientList(); });
// Names: a menu item's control name ("mnuPackage(1)" for an element of a control array), a toolbar
// button as "Toolbar1." and its key ("Toolbar1.Open"), a timer's name for its tick ("tmrNotice"), and
// the toolbar control's members that start-up runs or sets ("tmrCheck_OPDCom_Timer", "lblCS_Visibility").
namespace session {

using Command = std::function<void()>;
using SwitchSetter = std::function<void(bool)>;

// Wires (or, with an empty command, unwires) what the control runs.
void WireCommand(const QString& control, Command command);
// The wired command; empty when none is wired.
Command WiredCommand(const QString& control);

// Runs what the control is wired to; with nothing wired, the notice that the window named by the caption
// is not in the program yet.
void RunWiredOrNotice(const QString& control, const QString& caption);

// Wires a toolbar control member that start-up sets on or off.
void WireSetter(const QString& member, SwitchSetter setter);
SwitchSetter WiredSetter(const QString& member);

// The names wired now: commands, and toolbar control members with a setter.
QStringList WiredCommandNames();
QStringList WiredSetterNames();

// Unwires everything (tests).
void UnwireAll();

}  // namespace session
