#pragma once
#include <QWidget>

#include "assessment/AssessmentLayout.h"
#include "charges/lookup/ItemLookup.h"
#include "chart/bar/ChartLinks.h"
#include "session/itemgrid/ItemEntryGrid.h"

class QLabel;
class QLineEdit;

namespace assessment {

struct AssessmentSaveInput;

// "CASH ASSESSMENT ENTRY" from the main menu: what a person who comes without a registered visit is to
// pay at the cashier, entered under the typed name and saved under the account 'CASH', beside the
// walk-in assessments of the last day, which can be reprinted and revoked. One program-wide instance,
// modeless and maximised; it stays open after a save, ready for the next person.
class frmAssessmentEntry : public QWidget, public AssessmentControls {
    Q_OBJECT
public:
    frmAssessmentEntry();
    ~frmAssessmentEntry() override;

    static frmAssessmentEntry& Instance();  // loads the window on first touch
    static bool Loaded();
    static void Unload();

    // Controls: the shared ones (AssessmentControls), the name and the grid.
    QLabel* lblInfo;
    QLineEdit* txtName;
    itemgrid::ItemEntryGrid* entry;  // mshflexEntry, txtEntry, lblMessage

    // The departments the opener lists, which the grid's department column takes.
    void SetDepartments(const chart::DepartmentRows& departments);

    // Handlers.
    void Form_Load();
    void txtName_KeyPress(int& keyAscii);
    void lvwDepartments_DblClick();
    void Command1_Click(int index);
    void LoadAssessmentStatus();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdOption_Click(int index);

    // "&Save": the name, the lines, the signer, the requesting doctor, then the assessment in one
    // transaction; after it the window is made ready again and the slip shown.
    void SaveAssessment();
    void ReprintAssessment();
    void RevokeAssessment();

    // Enter's work in the grid's item, quantity, unit-price and amount columns.
    itemgrid::Entry ItemEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry AmountEntered(itemgrid::ItemEntryGrid& grid);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void ConnectList();
    QString ListText(int row, int column) const;
    bool CheckAssessmentBeforeSave();

    // The look-ups of the item column, by kind; each answers what the grid does next.
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const;
    itemgrid::Entry StockItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
};

// "&Assessment Entry" of the main menu: the right to enter assessments, then the window with the
// departments the ER charges.
void mnuAssess_Click();
// Plugs the menu command into the main window.
void WireWalkInAssessmentCommand();

}  // namespace assessment
