#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "assessment/AssessmentLayout.h"
#include "charges/lookup/ItemLookup.h"
#include "chart/bar/ChartLinks.h"
#include "requests/RequestingDoctor.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/itemgrid/ItemEntryGrid.h"

class QWidget;

namespace db {
class Recordset;
}

namespace assessment {

struct AssessmentSaveInput;
struct AssessmentSlipPrint;

// What sets one assessment window apart where the three do alike: its captions, and how "&Delete" asks
// and numbers the lines left.
struct AssessmentKind {
    AssessmentCaptions captions;
    QString deleteQuestion;
    bool deleteRenumbers = false;
};

// What the cash, clinical and walk-in assessment windows do alike around their item grid: the controls and
// their events, the department list, the load, the buttons, the list of assessments entered, the steps of
// a save and of a reprint, and the item column's look-up by the kind of item. Each window is a window class
// of its own (the cash and walk-in ones modeless, the clinical one modal) deriving from this, and gives
// its grid's policy, its kind, and what it does alone through the hooks below.
class AssessmentWindow : public AssessmentControls {
public:
    virtual ~AssessmentWindow();

    itemgrid::ItemEntryGrid* entry = nullptr;  // mshflexEntry, txtEntry, lblMessage
    // Who signed the window's last save or reprint: the assessment and its slip go under that name.
    session::Signer SignedBy;
    // The requesting doctor the window's last save was given (empty when it needed none); nothing when the
    // doctor's window closed without one. The save's lines and slip go under that doctor.
    std::optional<requests::RequestingDoctor> RequestedBy;

    // The departments the opener lists, which the grid's department column takes.
    void SetDepartments(const chart::DepartmentRows& departments);
    bool HasTypedLines() const;

    // Handlers.
    void Form_Load();
    void lvwDepartments_DblClick();
    void Command1_Click(int index);
    void LoadAssessmentStatus();
    virtual void mshflexList_Click() = 0;
    void mshflexList_DblClick();
    void cmdOption_Click(int index);

    // "&Save": the window's checks, the signer and the requesting doctor in its order, then the assessment
    // in one transaction; after its commit what the window does with the number.
    void SaveAssessment();
    virtual void ReprintAssessment() = 0;

    // Enter in the item column: the department's kind chooses the look-up.
    itemgrid::Entry ItemEntered(itemgrid::ItemEntryGrid& grid);

protected:
    AssessmentWindow(QWidget& window, const AssessmentKind& kind);
    // Makes the grid on the window's policy, then what stands above it beside the departments (none: the
    // chart's header), then the controls around them, and connects their events; answers the button row,
    // where a window adds buttons of its own.
    QHBoxLayout* Create(itemgrid::Policy policy, const std::function<QWidget*()>& makeTop = {});

    QString ListText(int row, int column) const;

    // The window's own part of the load, before and after the grid is set up afresh.
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    // "Close" (Command1 2).
    virtual void CloseAsked() = 0;
    // The list's lines and their widths (twips), and what the window does once the list is filled.
    virtual db::Recordset StatusRows() const = 0;
    virtual QList<int> ListWidths() const = 0;
    virtual void ListLoaded(bool rows) = 0;
    // Revoking from the list: a double click or Enter, and the Revoke button.
    virtual void RevokeListLine() = 0;
    virtual void RevokeByOption() { RevokeListLine(); }

    // The save's steps: the checks, the signer and the requesting doctor (false stops the save with
    // nothing written); the record saved; what follows the commit.
    virtual bool SaveStepsPass() = 0;
    // Every typed text of the save (the name, the remarks, the tank numbers) fits the server's column and
    // holds no damaged character; else the refusal names the box, before anyone is asked to sign.
    bool TypedTextsFit() const;
    virtual AssessmentSaveInput AssessmentInput() const = 0;
    virtual void Saved(const QString& number, const AssessmentSaveInput& saved) = 0;

    // The item column's look-ups, by kind.
    virtual void BeforeItemLookup() {}
    virtual charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const = 0;
    virtual itemgrid::Entry StockFound(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line,
                                       const DrugCatalog::DrugRecord& drug, const QString& location) = 0;
    virtual itemgrid::Entry DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) = 0;
    virtual itemgrid::Entry ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) = 0;

    // The reprint of a list line's assessment in a window with the chart's header: the slip's lines filled
    // for this workstation, and the slip's values of the header and of the line.
    AssessmentSlipPrint ReprintedSlip(int row) const;
    // The first print's slip of a save in such a window: the slip's lines filled for this workstation, the
    // header's values, the save's time and the user who signed it.
    AssessmentSlipPrint OriginalSlip(const QString& number, const QDateTime& saved) const;

    QWidget& window_;
    const AssessmentKind& kind_;
};

}  // namespace assessment
