#pragma once
#include <QString>

// The arrival vital signs' rules that need no window: reading a box's number, the two plausibility
// checks made on Enter, and the sepsis screening criteria ticked from the values.
namespace registration {

// The leading number of a box's text: leading blanks skipped, digits with at most one decimal point, up to
// the first other character; 0 when the text has none ("37/" is 37, "" is 0).
double LeadingNumber(const QString& text);
// Whether the text has a leading number at all.
bool HasLeadingNumber(const QString& text);

// Systolic must not be below diastolic; equal values pass, and so does an empty diastolic.
bool BloodPressureAcceptable(const QString& systolic, const QString& diastolic);
// A temperature below 37 or above 42 is confirmed with the user before moving on.
bool TemperatureNeedsConfirmation(const QString& temperature);

// The five criteria. A box left empty is no measurement and ticks nothing, so an empty window never
// carries ticked criteria into a save.
struct SepsisCriteria {
    bool SBP = false;   // systolic < 90
    bool DBP = false;   // diastolic <= 60
    bool Temp = false;  // temperature > 40 or <= 36
    bool PR = false;    // pulse > 125
    bool RR = false;    // respiratory rate > 30
};
SepsisCriteria CriteriaFrom(const QString& systolic, const QString& diastolic, const QString& temperature,
                            const QString& pulse, const QString& respiratory);

}  // namespace registration
