#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The vital-signs tab's decisions that need no window: the checks a box runs on Enter (and the save runs
// again), the save's own checks, the monitoring profiles and the blood pressure's two halves.
namespace nursing::vitals {

enum class VitalBox { Systolic, Diastolic, Temperature, RespiratoryRate, PulseRate, O2Sat };
constexpr int kVitalBoxCount = 6;

// The six entry boxes' texts, indexed by VitalBox.
struct VitalTexts {
    QString box[kVitalBoxCount];
    const QString& operator[](VitalBox which) const { return box[int(which)]; }
    QString& operator[](VitalBox which) { return box[int(which)]; }
};

struct BloodPressureBounds {
    int systolicMax = 300;  // switch SystolicMax
    int diastolicMin = 0;   // switch DiastolicMin
};

// What a box's check says.
struct BoxCheck {
    enum Kind { Pass, Refuse, Ask } kind = Pass;
    QString text;                      // the refusal (error icon) or the question "Is this entry correct?"
    VitalBox focus = VitalBox::Systolic;  // where the focus goes when it does not pass
    std::vector<VitalBox> emptied;     // the boxes a refusal empties
    bool movesFocus = true;            // false: the focus stays where it is
};

// The check of the box's value, as Enter in that box runs it.
BoxCheck CheckBox(VitalBox box, const VitalTexts& texts, const BloodPressureBounds& bounds);
// Whether a passing Enter in the box enables Save (pulse rate and oxygen saturation).
bool EnterEnablesSave(VitalBox box);

// The save's checks before it validates the user, in order: the required boxes (unless incomplete entries
// are allowed), the two bounds, then every box's own check again for the boxes that hold a value, so a
// value typed without Enter is checked too. Each is answered as a box's check is.
std::vector<BoxCheck> SaveChecks(const VitalTexts& texts, const BloodPressureBounds& bounds, bool allowIncomplete);

// The six monitoring profiles in the list's order, each with its code "1" to "6".
const std::vector<std::pair<QString, QString>>& MonitoringProfiles();
// The code of the profile text; empty for a text that is none of them.
QString ProfileCode(const QString& profileText);

// "120/80" -> {"120", "80"}; a text without "/" is all diastolic: {"", text}.
std::pair<QString, QString> SplitBloodPressure(const QString& bloodPressure);
// Trimmed systolic, "/", trimmed diastolic.
QString JoinBloodPressure(const QString& systolic, const QString& diastolic);

}  // namespace nursing::vitals
