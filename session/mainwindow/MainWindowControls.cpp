#include "session/mainwindow/MainWindowControls.h"

#include <QHash>

#include "session/mainwindow/MenuTree.h"

namespace session {

const std::vector<TimerDesign>& Timers()
{
    // Start-up turns some on; the alert polls of the subsystems turn on the others.
    static const std::vector<TimerDesign> timers = {
        {"Timer1", 1000},         {"TimerDischargeNotice", 1000}, {"tmrButton", 50},
        {"tmrComm", 5000},        {"tmrDCRInstructions", 60000},  {"tmrLBAbnormal", 30000},
        {"tmrMerlin", 15000},     {"tmrNotice", 60000},           {"tmrPlayPanicValue", 5000},
        {"tmrTotalCurrent", 60000},
    };
    return timers;
}

const std::vector<ButtonDesign>& ToolbarButtons()
{
    static const std::vector<ButtonDesign> buttons = {
        {"Open", "Patient List", QStyle::SP_FileDialogDetailedView},
        {"Register", "ER Registration", QStyle::SP_FileDialogNewFolder},
        {"Result", "Result Entry", QStyle::SP_DialogApplyButton},
        {"Report", "View Reports", QStyle::SP_FileDialogContentsView},
        {"Exit", "Exit Application", QStyle::SP_DialogCloseButton},
        {"Com", "ER Com.", QStyle::SP_MessageBoxInformation},
    };
    return buttons;
}

const std::vector<ToolbarMember>& ToolbarMembers()
{
    static const std::vector<ToolbarMember> members = {
        {"lblCS_Visibility", MemberKind::Setter},
        {"ForLabRelease_Timer_Enable", MemberKind::Setter},
        {"tmrCheck_OPDCom_Timer", MemberKind::Command},
        {"cmdOPDCom", MemberKind::Command},  // the "OPD" button: opens the patients sent from the outpatient department
    };
    return members;
}

ControlKind KindOfControl(const QString& name)
{
    static const QHash<QString, ControlKind> kinds = [] {
        QHash<QString, ControlKind> table;
        for (const MenuEntry& entry : MenuTree())
            table.insert(QString::fromLatin1(entry.control), ControlKind::MenuItem);
        for (const MenuEntry& entry : MenuTree()) {
            const QString parent = QString::fromLatin1(entry.parent);
            if (table.contains(parent))
                table.insert(parent, ControlKind::Submenu);
        }
        for (const ButtonDesign& button : ToolbarButtons())
            table.insert(QStringLiteral("Toolbar1.") + QString::fromLatin1(button.key), ControlKind::ToolbarButton);
        for (const TimerDesign& timer : Timers())
            table.insert(QString::fromLatin1(timer.name), ControlKind::Timer);
        for (const ToolbarMember& member : ToolbarMembers())
            table.insert(QString::fromLatin1(member.name),
                         member.kind == MemberKind::Setter ? ControlKind::MemberSetter : ControlKind::MemberCommand);
        table.insert(QStringLiteral("txtPanic"), ControlKind::PanicText);
        return table;
    }();
    return kinds.value(name, ControlKind::Unknown);
}

}  // namespace session
