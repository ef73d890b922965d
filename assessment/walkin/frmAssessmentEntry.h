#pragma once
#include <QWidget>

#include "assessment/AssessmentWindow.h"

class QLabel;
class QLineEdit;

namespace assessment {

// "CASH ASSESSMENT ENTRY" from the main menu: what a person who comes without a registered visit is to
// pay at the cashier, entered under the typed name and saved under the account 'CASH', beside the
// walk-in assessments of the last day, which can be reprinted and revoked. One program-wide instance,
// modeless and maximised; it stays open after a save, ready for the next person.
class frmAssessmentEntry : public QWidget, public AssessmentWindow {
    Q_OBJECT
public:
    frmAssessmentEntry();
    ~frmAssessmentEntry() override;

    static frmAssessmentEntry& Instance();  // loads the window on first touch
    static bool Loaded();
    static void Unload();

    // Controls: the shared ones (AssessmentWindow), and the name typed above the grid.
    QLabel* lblInfo;
    QLineEdit* txtName;

    // The nursing-station description its slips carry, as its opener found it: a walk-in person has no
    // chart, and a chart loaded while the window stays open is another patient's.
    QString StationDescription;

    // Handlers of its own.
    void txtName_KeyPress(int& keyAscii);
    void mshflexList_Click() override;
    void ReprintAssessment() override;
    void RevokeAssessment();

    // Enter's work in the grid's quantity, unit-price and amount columns.
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry AmountEntered(itemgrid::ItemEntryGrid& grid);

protected:
    void closeEvent(QCloseEvent* event) override;

    void BeforeLoad() override;
    void AfterLoad() override;
    void CloseAsked() override;
    db::Recordset StatusRows() const override;
    QList<int> ListWidths() const override;
    void ListLoaded(bool rows) override;
    void RevokeListLine() override;
    bool SaveStepsPass() override;
    AssessmentSaveInput AssessmentInput() const override;
    void Saved(const QString& number, const AssessmentSaveInput& saved) override;

    // The look-ups of the item column, by kind.
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const override;
    itemgrid::Entry StockFound(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line, const DrugCatalog::DrugRecord& drug,
                               const QString& location) override;
    itemgrid::Entry DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) override;
    itemgrid::Entry ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) override;

private:
    bool CheckAssessmentBeforeSave();
};

// "&Assessment Entry" of the main menu: the right to enter assessments, then the window with the
// departments the ER charges.
void mnuAssess_Click();
// Plugs the menu command into the main window.
void WireWalkInAssessmentCommand();

}  // namespace assessment
