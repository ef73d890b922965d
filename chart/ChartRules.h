#pragma once
#include <QColor>
#include <QDateTime>
#include <QString>
#include <vector>

// The chart's decisions that need no window: its button bar and tabs as designed, what each mode opens,
// the tabs' rights, the precautions blink, what a stay number says and the PhilHealth label.
namespace chart {

// One button of the bar, top to bottom.
struct ButtonDesign {
    int index;  // cmdNextPatient(index)
    QString caption;
    bool hidden;
    bool disabled;
};
const std::vector<ButtonDesign>& ButtonBarDesign();

// The tab's caption at the site (tab 1 reads "Request Status" at NYBOR).
QString TabCaption(int tab, const QString& siteCode);
// Whether the site shows the tab (tabs hidden at NYBOR, TOVE and seafarer hospitals; tab 7 with IsShowSOP).
bool TabShownAtSite(int tab, const QString& siteCode, bool seafarer, bool showSOP);

// The right a tab asks of the logged-in user, and the refusal; an empty right means none.
struct TabRight {
    QString right;
    QString refusal;
};
TabRight RightOfTab(int tab);

// What the chart's mode opens and closes at load.
struct ModeSettings {
    bool inPatient = false;
    bool inpatientViewOnly = false;  // switch InpatientViewOnly
    bool multiRevokePending = false;
    bool erEditNotes = false;
    bool disableERCash = false;
    bool erHideClearanceIn = false;
    bool enableDischargeOrderOPD = false;
};
struct ModeSetUp {
    bool commonExamsEnabled = true;  // fraCommonExams and the pending-requests grid
    bool notesButtonsEnabled = true;
    bool vitalSignsSaveEnabled = true;
    bool profileButtonsEnabled = true;
    bool buttonsEnabled = true;       // buttons 0 to 11, as designed otherwise
    bool changeDietEnabled = true;    // button 3
    bool revokeVisible = false;
    bool chiefComplaintsVisible = false;
    bool cashAssessmentEnabled = true;   // button 7
    bool dischargeOrderEnabled = true;   // button 6
};
ModeSetUp ModeSetUpFor(const ModeSettings& settings);

// The precautions button's colour at each of the twelve steps of its blink.
QColor PrecautionBlinkColour(int phase);

// True for the number of an ER or out-patient visit: it ends in "B", in either case, once trimmed. The one
// rule the chart uses for its mode, its rate class and its PhilHealth label.
bool IsVisitNumber(const QString& idNum);
// The number as the rate look-ups expect a visit's: trimmed, its final letter upper case.
QString VisitNumberForRates(const QString& idNum);

// The PhilHealth label: for an admission (or a visit under the in-patient rule) the membership, or
// "NON-PHIC" when empty; for a visit "NON-PHIC" when its PhilHealth flag is "0" or empty, else "WITH-PHIC".
QString PhilhealthLabel(bool visitRule, const QString& philhealth);

// Date forms of the header: "03/07/2024 02:05:09 PM", "02:05:09 PM", "03/07/2024"; empty for no date.
QString HeaderDateTime(const QDateTime& value);
QString HeaderTime(const QDateTime& value);
QString HeaderDate(const QDateTime& value);
// A date as the current-patient values hold it ("3/7/2024 2:05:09 PM"), as the Patient List writes them.
QString CurrentPatientDate(const QDateTime& value);

}  // namespace chart
