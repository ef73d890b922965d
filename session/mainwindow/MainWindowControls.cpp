#include "session/mainwindow/MainWindowControls.h"

#include <QHash>

#include "session/alerts/AlertTimers.h"
#include "session/mainwindow/MenuTree.h"

namespace session {

const std::vector<TimerDesign>& Timers()
{
    static const std::vector<TimerDesign> timers = [] {
        std::vector<TimerDesign> own;
        for (const AlertTimer& timer : AlertTimers())
            if (timer.owner == TimerOwner::MainWindow)
                own.push_back({timer.name, timer.interval});
        return own;
    }();
    return timers;
}

const std::vector<ButtonDesign>& ToolbarButtons()
{
    static const std::vector<ButtonDesign> buttons = {
        {"Open", "Patient List", "Patient List", QStyle::SP_FileDialogDetailedView, {}},
        {"Register", "ER Registration", "Register Patient", QStyle::SP_FileDialogNewFolder,
         {{"Register", "New Registration"}, {"Edit", "Edit Patient"}, {"NewPatient", "Manual Patient Master Record Creation"}}},
        {"Result", "Result Entry", "Result Entry", QStyle::SP_DialogApplyButton, {}},
        {"Report", "View Reports", "View Reports", QStyle::SP_FileDialogContentsView, {}},
        {"Exit", "Exit Application", "Exit Application", QStyle::SP_DialogCloseButton, {{"Exit", "Exit Application"}}},
        {"Com", "ER Com.", "", QStyle::SP_MessageBoxInformation, {}},
    };
    return buttons;
}

const std::vector<ToolbarMember>& ToolbarMembers()
{
    static const std::vector<ToolbarMember> members = {
        {"lblCS_Visibility", MemberKind::Setter},
        {"cmdDcrInstructions_Visibility", MemberKind::Setter},
        {"ForLabRelease_Timer_Enable", MemberKind::Setter},
        {"tmrCheck_OPDCom_Timer", MemberKind::Command},
        {"cmdOPDCom", MemberKind::Command},  // the "OPD" button: opens the patients sent from the outpatient department
    };
    return members;
}

const std::vector<AlertButtonDesign>& AlertButtons()
{
    static const std::vector<AlertButtonDesign> buttons = {
        {"cmdCommunication", "Verified Results"},
        {"cmdPanicLab", "Laboratory Results with Panic Values"},
        {"cmdDcrInstructions", "Discharge Instructions"},
        {"cmdLabHasResults", "Laboratory Result Release"},
        // Hidden when the main window is made, and nothing shows it.
        {"cmdLBAbnormal", "Patients w/ Abnormal Laboratory Results"},
    };
    return buttons;
}

const std::vector<const char*>& UnboundCommands()
{
    // The radiology examination inquiries, one per section; the discharge instruction sheet's further forms.
    static const std::vector<const char*> commands = {"ShowXrayInquiry", "ShowUltrasoundInquiry", "ShowCTInquiry",
                                                      "DcrInstructionMedicationSheet", "DcrInstructionMedicationSheetNYB"};
    return commands;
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
        for (const ButtonDesign& button : ToolbarButtons()) {
            const QString name = QStringLiteral("Toolbar1.") + QString::fromLatin1(button.key);
            table.insert(name, ControlKind::ToolbarButton);
            for (const ButtonMenuItem& item : button.items)
                table.insert(name + u'.' + QString::fromLatin1(item.key), ControlKind::ToolbarMenuItem);
        }
        for (const AlertButtonDesign& button : AlertButtons())
            table.insert(QString::fromLatin1(button.name), ControlKind::AlertButton);
        for (const TimerDesign& timer : Timers())
            table.insert(QString::fromLatin1(timer.name), ControlKind::Timer);
        for (const ToolbarMember& member : ToolbarMembers())
            table.insert(QString::fromLatin1(member.name),
                         member.kind == MemberKind::Setter ? ControlKind::MemberSetter : ControlKind::MemberCommand);
        table.insert(QStringLiteral("txtPanic"), ControlKind::PanicText);
        for (const char* command : UnboundCommands())
            table.insert(QString::fromLatin1(command), ControlKind::UnboundCommand);
        return table;
    }();
    return kinds.value(name, ControlKind::Unknown);
}

}  // namespace session
