#include "session/mainwindow/ToolbarCommands.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "platform/ui/MsgBox.h"
#include "session/checks/RequestChecks.h"
#include "session/shared/MenuCommands.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/UserRights.h"
#include "session/settings/clsParameters.h"

ER_PICK_OPENER(ToolbarCommands)

namespace session {

namespace {

// Whether the logged-in user holds the right; a refusal says so.
bool Granted(const QString& code)
{
    return code.isEmpty() || modGlobals::UserMay(code);
}

QString CaptionOf(mdiERMenu& window, const QString& control)
{
    QString caption = control;
    if (const QAction* button = window.ToolButton(control.section(u'.', 1)))
        caption = button->text();
    if (const QAction* item = window.Menu(control))
        caption = item->text();
    return caption.remove(u'&');
}

void ResultEntry(mdiERMenu& window)
{
    const ProgramState& app = App();
    // That check tells the user about the pending returns itself.
    // The returns of the visit the command opens on, not of whichever chart was opened last.
    if (session::Switches().CheckPendingReturnDcrOrder() && modGlobals::HasPendingReturnRequests(app.patient.CurrentPatient(session::openers::ToolbarCommands::Key()).IdNum))
        return;
    if (app.patient.CurrentPatient(session::openers::ToolbarCommands::Key()).IdNum.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("Please select patient to update record."));
        return;
    }
    RunWiredOrNotice(QStringLiteral("Toolbar1.Result"), CaptionOf(window, QStringLiteral("Toolbar1.Result")));
}

void AskExit(mdiERMenu& window)
{
    if (ui::MsgBox(ui::Icon::Critical, ui::Buttons::YesNo, QStringLiteral("Message"), QStringLiteral("Do wish to Exit?")) ==
        ui::Button::Yes)
        window.close();
}

}  // namespace

const std::vector<ToolbarCommand>& ToolbarCommands()
{
    using enum ToolbarEffect;
    static const std::vector<ToolbarCommand> commands = {
        {"Toolbar1.Open", "", OpenWired, nullptr},
        // The registration command tests right "14" itself, before it opens anything.
        {"Toolbar1.Register", "", OpenWired, nullptr},
        {"Toolbar1.Result", "15", ResultEntry, nullptr},
        {"Toolbar1.Report", "", ReportsMenu, nullptr},
        {"Toolbar1.Exit", "", AskExit, nullptr},
        {"Toolbar1.Com", "", Nothing, nullptr},
        // Registration's own command: a new window shown modally without a search; it tests right "14".
        {"Toolbar1.Register.Register", "", OpenWired, nullptr},
        {"Toolbar1.Register.Edit", "14", RunMenuCommand, "mnuEdit"},
        {"Toolbar1.Register.NewPatient", "14", RunMenuCommand, "mnuEdit"},
        {"Toolbar1.Exit.Exit", "", AskExit, nullptr},
    };
    return commands;
}

bool RunToolbarCommand(mdiERMenu& window, const QString& control)
{
    const ToolbarCommand* row = nullptr;
    for (const ToolbarCommand& command : ToolbarCommands())
        if (control == QLatin1String(command.control))
            row = &command;
    if (!row)
        return false;
    if (!Granted(QString::fromLatin1(row->right)))
        return true;
    switch (row->effect) {
    case ToolbarEffect::Nothing: break;
    case ToolbarEffect::OpenWired: RunWiredOrNotice(control, CaptionOf(window, control)); break;
    case ToolbarEffect::ResultEntry: ResultEntry(window); break;
    case ToolbarEffect::ReportsMenu:
        if (QMenu* reports = window.Submenu(QStringLiteral("mnuReports")))
            reports->popup(QCursor::pos());
        break;
    case ToolbarEffect::AskExit: AskExit(window); break;
    case ToolbarEffect::RunMenuCommand: window.Click(QString::fromLatin1(row->command)); break;
    }
    return true;
}

}  // namespace session
