#pragma once
#include <QString>
#include <vector>

// What start-up shows, hides, enables and renames by site and switch, as data: each rule names its
// target (a menu item, a toolbar button's key, a timer, or a member of the toolbar control) and what
// happens to it. Rules run in table order within their stage.
namespace session {

// The points of start-up where rules run.
enum class MenuStage {
    BeforeComponents,  // sites OJD to YOPH, then the switches and settings, then site DUV
    AfterComponents,   // site BRLO, then the switches read once the components exist
    AfterAffiliated,   // site ZELT
    AfterTimer1,       // the timers and toolbar checks started last
};

enum class RuleAction {
    Show,             // menu item shown
    Hide,             // menu item hidden
    VisibleIf,        // menu item shown exactly when the condition holds
    EnabledIf,        // menu item enabled exactly when the condition holds
    Caption,          // menu item's caption := text
    CaptionFrom,      // menu item's caption := the text source's value
    ButtonCaption,    // toolbar button's caption := text
    ButtonCaptionTip, // toolbar button's caption and tooltip := text
    TimerOn,          // timer on; with a condition: on exactly when it holds, and its first tick run at once when on
    ControlSet,       // toolbar control member := the condition
    ControlShowIf,    // toolbar control member := true when the condition holds; left alone otherwise
    ControlRunIf,     // toolbar control member run once when the condition holds
};

using RuleCondition = bool (*)();
using RuleText = QString (*)();

struct MenuRule {
    MenuStage stage;
    const char* sites;  // "" at every site, else site codes separated by '|', compared exactly
    RuleAction action;
    const char* target;
    RuleCondition when = nullptr;  // nullptr: always
    const char* text = nullptr;
    RuleText textFrom = nullptr;
};

// What the rules act on (the main window).
class MenuRuleTarget {
public:
    virtual ~MenuRuleTarget() = default;
    virtual void SetMenuVisible(const QString& control, bool visible) = 0;
    virtual void SetMenuEnabled(const QString& control, bool enabled) = 0;
    virtual void SetMenuCaption(const QString& control, const QString& caption) = 0;
    virtual void SetButtonCaption(const QString& key, const QString& caption, bool alsoToolTip) = 0;
    virtual void SetTimerOn(const QString& timer, bool on) = 0;
    virtual void RunTimerNow(const QString& timer) = 0;
    virtual void SetToolbarControl(const QString& member, bool value) = 0;
    virtual void RunToolbarControl(const QString& member) = 0;
};

const std::vector<MenuRule>& MenuRules();

// Applies the rules of one stage for the site, reading the switches and settings as they are now.
void ApplyMenuRules(MenuStage stage, const QString& siteCode, MenuRuleTarget& target);

}  // namespace session
