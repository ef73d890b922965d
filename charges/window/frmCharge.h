#pragma once
#include <QDateTime>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

#include "charges/lookup/ItemLookup.h"
#include "requests/RequestingDoctor.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/pricing/RateRules.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/shared/PatientHeader.h"
#include "session/shared/VisitWindows.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTreeWidget;

namespace db {
class Connection;
}

namespace charges {

struct SlipPostingInput;
struct SlipPostingResult;
struct ChargeSlipPrint;
enum class SlipPaper;

// "Post Charges": the lines of one charge slip typed into the item entry grid for the visit whose header
// the chart copied in, beside the departments the ER charges and the charges already posted. One
// program-wide instance, modeless (an MDI child of the main window).
class frmCharge : public QWidget, public session::VisitWindow {
    Q_OBJECT
public:
    frmCharge();
    ~frmCharge() override;

    static frmCharge& Instance();  // loads the window on first touch
    static bool Loaded();
    static void Unload();

    // Controls.
    QGroupBox* fradept;
    QTreeWidget* lvwDepartments;  // "Code", "Department"
    QGroupBox* frame3;
    // The header boxes, named as the chart names them.
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted,
        *txtDateDischarged, *txtDob, *txtRoom, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;
    std::array<QLabel*, 15> lblCharge{};
    std::array<QLabel*, 1> lblBp{};
    QGroupBox* fraMessage;
    itemgrid::ItemEntryGrid* entry;  // mshflexEntry, txtEntry, lblMessage
    QGroupBox* fraCharges;
    QTableWidget* mshflexPackageItems;
    QGroupBox* fraList;
    QTableView* mshflexList;  // over postedCharges
    class PostedChargesModel* postedCharges;
    QLineEdit* txtMessage;
    std::array<QPushButton*, 2> cmdOption{};  // "Reprint", "Revoke"
    QPushButton* cmdCDF;
    std::array<QPushButton*, 6> Command1{};
    QLabel* lblDeptCode;
    QLabel* lblNote;

    // What the window keeps while it is loaded.
    bool VAPatient = false;
    bool InventorySwitch89 = false;
    QString SlipNumber;  // the save's slip number

    // The header as the chart handed it, and the visit the window now charges.
    void SetHeader(const session::PatientHeader& header);
    session::PatientHeader Header() const;
    // The VA flag and the CDF button of the window's own visit (txtId, txtPno).
    void FollowVisit();
    // Whether the grid holds any typed line.
    bool HasTypedLines() const;
    // The visit of the header; closed without a question when that visit changes elsewhere.
    QString ShownVisit() const override;
    void CloseForVisitChange() override;
    // The chart of its visit loaded the header again: the next line is priced, the doctor proposed and the
    // slip printed with the visit's values as they now stand.
    void TakeVisitValues(const session::PatientHeader& header) override;

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void Get_Charges();
    void lvwDepartments_DblClick();
    void cmdCDF_Click();
    void Command1_Click(int index);
    // "Close" and the close box: true when the user agreed to leave.
    bool ConfirmLeave();

    // Enter's work in the grid's item, quantity and unit-price columns.
    itemgrid::Entry ItemEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);

    // ER packages on the entry grid: their lines shaded (and their prices hidden by switch), the tests on
    // them, and the record of the items left out of them, which the save writes with its slip number.
    void ShadePackageRows();
    void HidePackageItemPrices();
    bool IsPackageRow(int row) const;
    bool GridHasPackageItems() const;
    void SaveUnusedPackageItems(db::Connection& conn, const QString& slipNumber, const QString& validatedEmployee) const;

    // Posting the slip ("&Save"), and the posted list's reprint and single-line revocation.
    QString ApprovalNumber;  // typed at the last save that asked for it
    session::Signer SlipSigner;  // who signed the slip of this save: it posts and prints under that name
    bool ApprovalEntered = false;  // this save's LOA step asked for it: the posting writes it
    void SaveChargeSlip();
    bool CheckSlipBeforeSave();
    bool ValidateSlipSaver();
    std::optional<requests::RequestingDoctor> AskSlipRequestingDoctor();
    bool ConfirmSlipApproval();
    bool DosageIdsComplete();
    SlipPostingInput SlipInput(const requests::RequestingDoctor& doctor) const;
    // The lines a save leaves out: looked up but not complete (a doctor whose fee list was closed without
    // a pick). The save posts the others, puts these back in the grid and names them.
    QList<int> LinesLeftOut() const;
    void FinishSlipSave(const SlipPostingResult& result, const QList<QStringList>& leftOut, const QString& requestingDoctor);
    void PrintPostedSlip(const QString& slipNumber, const QDateTime& when, const QString& requestingDoctor);
    ChargeSlipPrint SlipOfHeader(const QString& slipNumber, SlipPaper paper) const;
    void ConnectPostedList();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdOption_Click(int index);
    void ReprintChargeSlip();
    void RevokeCharge();

    // Posted charges (the revocation lines painted red, the revocation of ticked lines) and the item tests.
    void MarkRevokedRows();
    // Bulk revocation: the switch is on, and the supervisor switch off or the logged-in user a supervisor.
    bool BulkRevocation() const;
    void DrawCheckColumn();
    void ToggleRevokeSelection();  // the list's click on its current cell
    bool NoLineChecked() const;
    bool CanRevokeLine(const QString& IdNum, const QString& itemCode, const QString& chargeSlip, const QString& dept);
    void RevokeCheckedLines();
    // The list's line as the revocation reads it, and what a revocation now writes beside it: its signer,
    // the signer's reason and the supervisor who approved it.
    struct RevocationLine LineToRevoke(int row) const;
    struct RevocationContext RevocationNow(const session::Signer& signer, const session::Approval& supervisor) const;
    bool revoking_ = false;  // the validation windows are open: activation does not refill the list
    // The save's heart-station test of a line: an ER procedure of section "HS".
    bool IsProcedure(const QString& itemCode, int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void LayOutBRLOHeader();
    void FillDepartmentCodes();
    void ViewERPackage();
    void DeleteLine();
    void IgnoreAll();

    // The look-ups of the item column, by kind, through the shared item look-up with this window's
    // variant; each answers what the grid does next.
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry StockItem(ItemLookup& lookup, const ItemLookup::Line& line);
    itemgrid::Entry ServiceItem(ItemLookup& lookup, const ItemLookup::Line& line, bool heartStation);
    bool RestrictedForOwnAccount(const QString& itemCode, const QString& dept);
    // The same, and the line's item and description emptied when restricted.
    bool RestrictedLine(itemgrid::ItemGridModel& cells, int row, const QString& itemCode);
    pricing::PricedVisit Visit() const;
    // Back over the cell: the box emptied and the column entered again.
    void ReenterColumn(itemgrid::ItemEntryGrid& grid, int row, int column);

    pricing::AdmissionTypeMarkUp admissionType_;
    session::StayValues stay_;  // the stay's values the chart handed with the header
    bool psiOxygenFlag_ = false;
    bool leaving_ = false;  // Close already asked: the close box does not ask again
};

}  // namespace charges
