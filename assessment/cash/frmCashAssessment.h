#pragma once
#include <QWidget>

#include "assessment/AssessmentWindow.h"
#include "session/pricing/RateRules.h"
#include "session/shared/PatientHeader.h"
#include "session/shared/VisitWindows.h"

class QPushButton;

namespace assessment {

struct AssessmentRevocation;

// "Cash Assessment Entry": the items and services a cash-basis patient is to pay at the cashier, typed into
// the item entry grid for the visit whose header the chart copied in, beside the departments the ER
// charges and the assessments already entered. One program-wide instance, modeless (an MDI child of the
// main window).
class frmCashAssessment : public QWidget, public AssessmentWindow, public session::VisitWindow {
    Q_OBJECT
public:
    frmCashAssessment();
    ~frmCashAssessment() override;

    static frmCashAssessment& Instance();  // loads the window on first touch
    static bool Loaded();
    static void Unload();

    // Controls: the shared ones (AssessmentWindow), and the credit-memo button.
    QPushButton* cmdCashCM;

    // What the window keeps while it is loaded.
    bool SlipNumberTaken = false;
    int LastRowNumber() const { return entry->RowCounter(); }

    // The header as the chart handed it, and the visit whose lines the grid holds.
    void SetHeader(const session::PatientHeader& header);
    session::PatientHeader Header() const;
    // The visit of the header; closed without a question when that visit changes elsewhere.
    QString ShownVisit() const override;
    void CloseForVisitChange() override;
    // The chart of its visit loaded the header again: the next line is priced and the doctor proposed with
    // the visit's values as they now stand.
    void TakeVisitValues(const session::PatientHeader& header) override;

    // Handlers of its own.
    void Form_Activate();
    void mshflexList_Click() override;
    void cmdCashCM_Click();
    // "Close" and the close box: true when the user agreed to leave.
    bool ConfirmLeave();

    // The list of assessments entered and its revocation.
    bool BulkRevocation() const;
    void DrawCheckColumn();
    void ToggleRevokeSelection();
    bool CanRevokeLine();
    bool NoLineChecked() const;
    void RevokeCheckedLines();
    void RevokeCurrentLine();
    void ReprintAssessment() override;

    // Enter's work in the grid's quantity and unit-price columns.
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void BeforeLoad() override;
    void AfterLoad() override;
    void CloseAsked() override;
    db::Recordset StatusRows() const override;
    QList<int> ListWidths() const override;
    void ListLoaded(bool rows) override;
    void RevokeListLine() override;
    void RevokeByOption() override;
    bool SaveStepsPass() override;
    AssessmentSaveInput AssessmentInput() const override;
    void Saved(const QString& number, const AssessmentSaveInput& saved) override;

    // The look-ups of the item column, by kind.
    void BeforeItemLookup() override;
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const override;
    itemgrid::Entry StockFound(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line, const DrugCatalog::DrugRecord& drug,
                               const QString& location) override;
    itemgrid::Entry DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) override;
    itemgrid::Entry ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line) override;

private:
    bool CheckAssessmentBeforeSave();
    bool AskAssessmentRequestingDoctor();
    AssessmentRevocation Revocation(const session::Signer& signer, const QString& reason) const;

    pricing::AdmissionTypeMarkUp admissionType_;
    bool leaving_ = false;  // Close already asked: the close box does not ask again
    bool revoking_ = false;  // the validation windows are open: activation does not refill the list
};

}  // namespace assessment
