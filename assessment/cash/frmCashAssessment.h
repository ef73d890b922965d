#pragma once
#include <QWidget>
#include <array>

#include "assessment/AssessmentLayout.h"
#include "charges/lookup/ItemLookup.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/pricing/RateRules.h"
#include "session/shared/PatientHeader.h"

class QPushButton;

namespace assessment {

class AssessmentHeader;
struct AssessmentRevocation;
struct AssessmentSaveInput;
struct AssessmentSlipPrint;

// "Cash Assessment Entry": the items and services a cash-basis patient is to pay at the cashier, typed into
// the item entry grid for the visit whose header the chart copied in, beside the departments the ER
// charges and the assessments already entered. One program-wide instance, modeless (an MDI child of the
// main window).
class frmCashAssessment : public QWidget, public AssessmentControls {
    Q_OBJECT
public:
    frmCashAssessment();
    ~frmCashAssessment() override;

    static frmCashAssessment& Instance();  // loads the window on first touch
    static bool Loaded();
    static void Unload();

    // Controls: the shared ones (AssessmentControls), the grid and the credit-memo button.
    itemgrid::ItemEntryGrid* entry;  // mshflexEntry, txtEntry, lblMessage
    QPushButton* cmdCashCM;

    // What the window keeps while it is loaded.
    bool SlipNumberTaken = false;
    int LastRowNumber() const { return entry->RowCounter(); }

    // The header as the chart handed it, and the visit whose lines the grid holds.
    void SetHeader(const session::PatientHeader& header);
    session::PatientHeader Header() const;
    bool HasTypedLines() const;

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void LoadAssessmentStatus();
    void lvwDepartments_DblClick();
    void Command1_Click(int index);
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdOption_Click(int index);
    void cmdCashCM_Click();
    // "Close" and the close box: true when the user agreed to leave.
    bool ConfirmLeave();

    // "&Save": the checks, the signer, the requesting doctor, then the assessment in one transaction.
    void SaveAssessment();

    // The list of assessments entered and its revocation.
    bool BulkRevocation() const;
    void DrawCheckColumn();
    void ToggleRevokeSelection();
    bool CanRevokeLine();
    bool NoLineChecked() const;
    void RevokeCheckedLines();
    void RevokeCurrentLine();
    void ReprintAssessment();

    // Enter's work in the grid's item, quantity and unit-price columns.
    itemgrid::Entry ItemEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void DeleteLine();

    // The look-ups of the item column, by kind; each answers what the grid does next.
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const;
    itemgrid::Entry StockItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line, qint32 kind);
    itemgrid::Entry DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);

    // The save's steps; each false stops it with nothing written.
    bool CheckAssessmentBeforeSave();
    bool AskAssessmentRequestingDoctor();
    AssessmentSaveInput AssessmentInput() const;
    void FinishAssessmentSave(const QString& number, const QString& doctorName);
    void ConnectList();
    QString ListText(int row, int column) const;
    AssessmentRevocation Revocation(const QString& reason) const;

    pricing::AdmissionTypeMarkUp admissionType_;
    bool leaving_ = false;  // Close already asked: the close box does not ask again
    bool revoking_ = false;  // the validation windows are open: activation does not refill the list
};

}  // namespace assessment
