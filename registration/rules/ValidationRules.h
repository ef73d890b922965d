#pragma once
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/ui/MsgBox.h"
#include "registration/rules/RegistrationSetup.h"

class frmRegister;

// The rules a registration must pass before it is saved, as two ordered tables: the registration's own
// and the arrival vital signs that the nursing settings can require. A row applies by site and switch
// (and, where it says so, by what the window holds); the first applying row whose test fails is reported
// on the window: its message, then its tab brought to the front and its field focused.
namespace registration {

// A test over the window's entries. `reads` names the controls it reads, so that a test can check every
// name of the tables against the window.
struct FieldTest {
    std::function<bool(frmRegister&)> test;
    QStringList reads;
};
FieldTest operator&&(const FieldTest& a, const FieldTest& b);
FieldTest operator||(const FieldTest& a, const FieldTest& b);

inline constexpr int kTabUnchanged = -1;

struct ValidationRule {
    int number;  // the rule's place in the order, for a reader
    Condition applies;
    FieldTest fails;
    // Shown when the rule fails; "%1" stands for the trimmed text of the focus box. Null: the test has
    // shown its own message.
    const char* message;
    QString focus;  // a control name frmRegister::Control knows; empty: the focus stays
    int tab = kTabUnchanged;
    ui::Icon icon = ui::Icon::Information;
    const char* title = "Notification";
    FieldTest when = {};  // what the window must hold for the rule to apply; none: always
    std::function<void(frmRegister&)> onFailure = {};  // done before the tab and focus change
    std::function<void(frmRegister&)> onPass = {};     // done when the rule applies and holds
    bool testedWhereExempt = false;  // the test runs where the rule does not apply, its answer ignored

    ValidationRule When(FieldTest condition) const;
    ValidationRule WithIcon(ui::Icon boxIcon) const;
    ValidationRule Titled(const char* boxTitle) const;
    ValidationRule OnFailure(std::function<void(frmRegister&)> action) const;
    ValidationRule OnPass(std::function<void(frmRegister&)> action) const;
    ValidationRule TestedWhereExempt() const;
};

const std::vector<ValidationRule>& RegistrationRules();
const std::vector<ValidationRule>& VitalSignRequirements();

}  // namespace registration
