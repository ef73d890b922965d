#include "session/shared/MenuCommands.h"

#include <QHash>

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramReset.h"

namespace session {

namespace {

QHash<QString, Command>& Commands()
{
    static QHash<QString, Command> commands;
    static QHash<QString, Command>& kept = ResetWithProgramState(commands);
    return kept;
}

QHash<QString, SwitchSetter>& Setters()
{
    static QHash<QString, SwitchSetter> setters;
    static QHash<QString, SwitchSetter>& kept = ResetWithProgramState(setters);
    return kept;
}

}  // namespace

void WireCommand(const QString& control, Command command)
{
    if (command)
        Commands().insert(control, std::move(command));
    else
        Commands().remove(control);
}

Command WiredCommand(const QString& control)
{
    return Commands().value(control);
}

void RunWiredOrNotice(const QString& control, const QString& caption)
{
    if (Command command = WiredCommand(control))
        command();
    else
        ui::NotAvailableYet(caption);
}

void WireSetter(const QString& member, SwitchSetter setter)
{
    if (setter)
        Setters().insert(member, std::move(setter));
    else
        Setters().remove(member);
}

SwitchSetter WiredSetter(const QString& member)
{
    return Setters().value(member);
}

QStringList WiredCommandNames()
{
    return Commands().keys();
}

QStringList WiredSetterNames()
{
    return Setters().keys();
}

void UnwireAll()
{
    Commands().clear();
    Setters().clear();
}

}  // namespace session
