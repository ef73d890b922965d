#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace session {
class clsParameters;
struct HospitalSettings;
}

// The registration window's layout per site and switch, as one table: which controls show or hide, which
// captions change and which turn red (required), navy or black. The set-up applies the rows in order, so
// a later row overrides an earlier one on the same control; a row applies only when its condition holds.
namespace registration {

struct SetupContext {
    QString site;  // SiteCode
    const session::clsParameters& switches;
    const session::HospitalSettings& settings;
    QString regType;  // strRegType
};

using Condition = std::function<bool(const SetupContext&)>;

enum class Change { Show, Hide, Caption, Red, Navy, Black };

struct SetupRule {
    int step;  // the set-up's step, for a reader following the order
    Condition when;
    const char* control;  // a name frmRegister::Control knows
    Change change;
    // For Caption: the text; "{ERHeightUnit}" stands for the switch's text.
    const char* caption = nullptr;
};

const std::vector<SetupRule>& SetupTable();

// The caption a Caption row gives in this context.
QString CaptionOf(const SetupRule& rule, const SetupContext& context);

// The conditions of the set-up's own steps: the patient category lists and the pickers it presets.
bool FillsPatientCategoryLists(const SetupContext& context);
bool PresetsExpiration(const SetupContext& context);
bool PresetsArrivalAndSeen(const SetupContext& context);

}  // namespace registration
