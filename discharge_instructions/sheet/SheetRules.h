#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

// The sheet's decisions that need no window: whether the sheet changed, the follow-up date's fixed form,
// the dates the patient boxes show, and the window's layout by how it was opened and by the switch.
namespace discharge_instructions {

// True when at least one pair differs, each side trimmed and compared exactly (letter case counts).
bool SheetChanged(const QList<std::pair<QString, QString>>& pairs);

// The follow-up date as it is sent and compared: one fixed form, whatever the workstation's region.
QString FollowUpText(const QDateTime& value);
// A stored follow-up text read back; invalid when it is not a date in that form.
QDateTime ParseFollowUp(const QString& text);

// The patient boxes' forms: "MM/dd/yyyy", "hh:mm:ss AM", and both together.
QString DateText(const QDateTime& value);
QString TimeText(const QDateTime& value);
QString DateTimeText(const QDateTime& value);

// The window's tabs and save buttons for one opening.
struct SheetLayout {
    int currentTab = 0;
    bool listTabEnabled = true;
    bool entryTabsEnabled = false;  // tabs 1 and 2; from the toolbar they open at a pick
    bool headerNameShown = false;   // from the toolbar it is shown from the first pick
    bool saveAndPrint = true;       // "Save && Print" on both tabs
    bool saveAsDraft = false;       // "Save as Draft" / "Save As Draft" on both tabs
};
SheetLayout LayoutFor(bool fromChart, bool allowPrintDraft);

}  // namespace discharge_instructions
