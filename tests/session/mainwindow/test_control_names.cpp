// Every name the main window's tables and wiring use stands for a control of the window. The window
// ignores a name it does not have, so a misspelt one would only show as a menu that never changes.
#include <QSet>

#include "session/alerts/AlertTimers.h"
#include "session/mainwindow/MainWindowControls.h"
#include "session/mainwindow/ToolbarCommands.h"
#include "session/shared/MenuCommands.h"
#include "session/mainwindow/MenuRules.h"
#include "session/mainwindow/MenuTree.h"
#include "tests/session/mainwindow/MainWindowFixture.h"

namespace startup_test {
namespace {

using session::ControlKind;
using session::RuleAction;

// The name a rule's target is known by, and the kinds of control its action can act on.
struct RuleTarget {
    QString name;
    QList<ControlKind> kinds;
};

RuleTarget TargetOf(const session::MenuRule& rule)
{
    const QString target = QString::fromLatin1(rule.target);
    const QList<ControlKind> menu = {ControlKind::MenuItem, ControlKind::Submenu};
    switch (rule.action) {
    case RuleAction::Show:
    case RuleAction::Hide:
    case RuleAction::VisibleIf:
    case RuleAction::EnabledIf:
    case RuleAction::Caption:
    case RuleAction::CaptionFrom: return {target, menu};
    case RuleAction::ButtonCaption:
    case RuleAction::ButtonCaptionTip: return {QStringLiteral("Toolbar1.") + target, {ControlKind::ToolbarButton}};
    case RuleAction::TimerOn: return {target, {ControlKind::Timer}};
    case RuleAction::ControlSet:
    case RuleAction::ControlShowIf: return {target, {ControlKind::MemberSetter}};
    case RuleAction::ControlRunIf: return {target, {ControlKind::MemberCommand}};
    }
    return {target, {}};
}

// What a wired command may stand for: anything the window clicks, ticks or runs.
const QList<ControlKind> kCommandKinds = {ControlKind::MenuItem,      ControlKind::ToolbarButton, ControlKind::Timer,
                                          ControlKind::MemberCommand, ControlKind::PanicText,     ControlKind::AlertButton,
                                          ControlKind::UnboundCommand};

QStringList Misnamed(const QStringList& names, const QList<ControlKind>& kinds)
{
    QStringList wrong;
    for (const QString& name : names)
        if (!kinds.contains(session::KindOfControl(name)))
            wrong << name;
    return wrong;
}

TEST(ControlNames, EveryMenuRuleNamesAControlItsActionActsOn)
{
    QStringList wrong;
    for (const session::MenuRule& rule : session::MenuRules()) {
        const RuleTarget target = TargetOf(rule);
        if (!target.kinds.contains(session::KindOfControl(target.name)))
            wrong << target.name;
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u',').toStdString();
}

TEST(ControlNames, EveryMenuStandsUnderAnEarlierMenuAndEveryNameIsUsedOnce)
{
    QSet<QString> seen;
    QStringList wrong;
    auto add = [&](const QString& name) {
        if (seen.contains(name))
            wrong << QStringLiteral("twice: ") + name;
        seen.insert(name);
    };
    for (const session::MenuEntry& entry : session::MenuTree()) {
        const QString parent = QString::fromLatin1(entry.parent);
        // A parent not seen yet would put the item on the menu bar instead.
        if (!parent.isEmpty() && !seen.contains(parent))
            wrong << QStringLiteral("no menu ") + parent + QStringLiteral(" before ") + entry.control;
        add(QString::fromLatin1(entry.control));
    }
    for (const session::ButtonDesign& button : session::ToolbarButtons())
        add(QStringLiteral("Toolbar1.") + button.key);
    for (const session::TimerDesign& timer : session::Timers())
        add(QString::fromLatin1(timer.name));
    for (const session::ToolbarMember& member : session::ToolbarMembers())
        add(QString::fromLatin1(member.name));
    for (const session::AlertButtonDesign& button : session::AlertButtons())
        add(QString::fromLatin1(button.name));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

// The check itself tells a misspelt name from a real one of the wrong kind.
TEST(ControlNames, KindsOfRealAndMisspeltNames)
{
    const struct {
        const char* name;
        ControlKind kind;
    } cases[] = {
        {"mnuReports", ControlKind::Submenu},          {"mnuPatientList", ControlKind::MenuItem},
        {"mnuPatientLst", ControlKind::Unknown},       {"Toolbar1.Result", ControlKind::ToolbarButton},
        {"Result", ControlKind::Unknown},              {"tmrNotice", ControlKind::Timer},
        {"lblCS_Visibility", ControlKind::MemberSetter}, {"tmrCheck_OPDCom_Timer", ControlKind::MemberCommand},
        {"txtPanic", ControlKind::PanicText},          {"", ControlKind::Unknown},
        {"cmdPanicLab", ControlKind::AlertButton},     {"Toolbar1.Register.Edit", ControlKind::ToolbarMenuItem},
    };
    for (const auto& c : cases)
        EXPECT_EQ(session::KindOfControl(QString::fromLatin1(c.name)), c.kind) << c.name;
}

// Whatever the program wires by the end of start-up names a control that can run it.
TEST_F(MainWindowTest, EveryCommandWiredByStartUpNamesAControl)
{
    WriteCharacterFile();
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(Misnamed(session::WiredCommandNames(), kCommandKinds), QStringList());
    EXPECT_EQ(Misnamed(session::WiredSetterNames(), {ControlKind::MemberSetter}), QStringList());

    // A name that is not there is caught.
    session::WireCommand(QStringLiteral("mnuPatientLst"), [] {});
    EXPECT_EQ(Misnamed(session::WiredCommandNames(), kCommandKinds), QStringList{"mnuPatientLst"});
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// Every row of the toolbar's command table is a button or a drop-down item the toolbar has, and every
// drop-down item has its row: an item without one would do nothing when chosen.
TEST(ControlNames, EveryToolbarCommandNamesAButtonOrItemAndEveryItemHasOne)
{
    QStringList wrong;
    QSet<QString> commands;
    for (const session::ToolbarCommand& command : session::ToolbarCommands()) {
        const QString name = QString::fromLatin1(command.control);
        commands.insert(name);
        const ControlKind kind = session::KindOfControl(name);
        if (kind != ControlKind::ToolbarButton && kind != ControlKind::ToolbarMenuItem)
            wrong << name;
    }
    for (const session::ButtonDesign& button : session::ToolbarButtons())
        for (const session::ButtonMenuItem& item : button.items) {
            const QString name = QStringLiteral("Toolbar1.%1.%2").arg(QLatin1String(button.key), QLatin1String(item.key));
            if (!commands.contains(name))
                wrong << QStringLiteral("no command: ") + name;
        }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u',').toStdString();
}

// The timers the windows build come from one table; each poll of the table has its statement.
TEST(ControlNames, TheTimerTableGivesEachPollItsStatement)
{
    for (const session::AlertTimer& timer : session::AlertTimers()) {
        if (timer.poll) {
            EXPECT_EQ(session::DesignOf(*timer.poll).poll, *timer.poll) << timer.name;
        }
    }
    EXPECT_EQ(session::Timers().size(), 10u);
    EXPECT_EQ(session::FindAlertTimer(session::TimerOwner::ToolbarControl, "tmrLabResults")->interval, 5000);
}

}  // namespace
}  // namespace startup_test
