#pragma once
#include <QString>
#include <vector>

// The registration window's key rules, one table: for each box, what it does with a typed character and
// what Enter does there. The window first turns an apostrophe into a backquote in every box; then the
// box's rule applies. A box the table does not name keeps every key and Enter does nothing there.
namespace registration {

// What happens to a typed character other than Enter.
enum class KeyFilter {
    AsTyped,        // passes unchanged
    UpperCase,      // letters upper-cased
    NumericOnly,    // only Backspace, ".", "/" and the digits pass
    DiscardAll,     // nothing is typed: the value is chosen from a list
    ChiefCode,      // as typed; Backspace also empties the box and its description at once
    ReferralName,   // upper-cased; while the referring hospital comes from the hospital list only Backspace passes
};

// What Enter does.
enum class EnterAction {
    NextField,      // moves on to the next field
    Discarded,      // nothing
    LastName,       // the patient search, or the next field once a patient is in the window
    CodeLookUp,     // looks the typed code up, then moves on
    BloodPressure,  // checks the two pressures, then moves on
    Temperature,    // asks about an unlikely temperature, then moves on
    BirthDate,      // works out the age, then moves on
    Vessel,         // looks the vessel up; the focus stays
    AdmissionType,  // looks the type of admission (or patient class) up, then moves on
    Company,        // looks the company of the account up, then moves on
    Membership,     // looks the PhilHealth membership up; the focus stays
};

struct BoxKeyRule {
    const char* box;  // the box's control name
    KeyFilter filter;
    EnterAction enter;
};

const std::vector<BoxKeyRule>& KeyRuleTable();
// The box's rule; null for a box the table does not name.
const BoxKeyRule* FindKeyRule(const QString& box);

// The character code a box's filter leaves of a typed one (0: dropped). Enter (13) is not a typed
// character here: the Enter action handles it. `fromHospitalList` is the switch SearchReferred.
int FilterKey(KeyFilter filter, int keyAscii, bool fromHospitalList = false);

}  // namespace registration
