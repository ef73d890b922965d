#pragma once
#include <QList>
#include <QString>

namespace PersonFinder {
struct PersonData;
}  // namespace PersonFinder

// The operation chart's code boxes: what Enter in each looks up, and where the answer goes.
namespace operating_room {

struct CodeLookupRule {
    QString box;          // the code box, by its name
    qint32 kind;          // the code search's kind: 1 doctors, 21 other revenue
    QString section;      // the other-revenue section searched ("" for doctors)
    bool takesDescription;  // the box receives the item's description instead of its code
    int label;            // lblInfo index that shows the name; -1 none
    bool needsNoPostChargeSwitch;  // acts only with ClinicalOperationWithNoPostCharge on
};

// The five look-ups of the chart, one row per box.
const QList<CodeLookupRule>& CodeLookupRules();
// The rule of that box; nullptr for a box that is no code box.
const CodeLookupRule* CodeLookupRuleOf(const QString& box);

// The nurse boxes that open the OR staff picker, with the lblInfo index of their name.
struct NurseBoxRule {
    QString box;
    int label;
};
const QList<NurseBoxRule>& NurseBoxRules();
int NurseLabelOf(const QString& box);  // -1 for a box that is no nurse box

// A doctor's name as the chart's labels show it: trimmed last name, ", ", trimmed first name.
QString DoctorLabel(const QString& lastName, const QString& firstName);
// A patient's name as the headers show it: each part without its trailing blanks, "Last, First Middle".
QString PatientHeaderName(const PersonFinder::PersonData& person);

// Whether Enter in the RVS code box opens the RVS component's list (site GYF or KLU, or the switch
// UseNonPHICDescription) instead of the PhilHealth catalogue.
bool RVSBoxUsesComponentList(const QString& siteCode, bool useNonPHICDescription);

}  // namespace operating_room
