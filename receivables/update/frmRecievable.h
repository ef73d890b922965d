#pragma once
#include <QDateTime>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "charges/lookup/ItemLookup.h"
#include "receivables/ReceivablesGlobals.h"
#include "receivables/update/PatientListPick.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/pricing/RateRules.h"
#include "session/shared/VisitWindows.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTreeWidget;

namespace PersonFinder {
class clsPatientSearch;
}

namespace charges {
class PostedChargesModel;
struct ChargeSlipPrint;
struct SlipPostingInput;
struct SlipLine;
struct SlipPostingResult;
enum class SlipPaper;
}

namespace receivables {

// "Receivable Update": late charges posted to an account already billed, discharged or on cash basis.
// The header of the picked admission or visit, the departments the ER charges, the late-charge lines typed
// into the item entry grid, and the charges already entered for that account. One program-wide instance,
// modeless (an MDI child of the main window).
class frmRecievable : public QWidget, public session::VisitWindow {
    Q_OBJECT
public:
    frmRecievable();
    ~frmRecievable() override;

    static frmRecievable& Instance();  // loads the window on first touch
    static bool Loaded();
    static void Unload();

    // Controls.
    QGroupBox* frame3;
    QLineEdit *txtPatient, *txtId, *txtDob, *txtAge, *txtStatus, *txtDoctor1, *txtPno, *txtRoom, *txtSex, *txtAdiet,
        *txtDoctor2, *txtDoctor3, *txtDateAdmitted, *txtDateDischarged, *txtBloodType, *txtDiagnosis;
    QGroupBox* fraCharges;
    itemgrid::ItemEntryGrid* entry;  // mshflexEntry, txtEntry, lblMessage
    QGroupBox* fraMessage;
    // 0 "&Save", 1 "View &ER Packages", 2 "&Close", 3 "Search Patient", 4 "&Delete", 5 "&Refresh"
    std::array<QPushButton*, 6> Command1{};
    std::array<QPushButton*, 2> cmdOption{};  // "Re&print", "Re&voke"
    QGroupBox* fraList;
    QTableView* mshflexList;  // over postedCharges
    charges::PostedChargesModel* postedCharges;
    QLineEdit* txtMessage;
    QLabel* lblNote;
    QGroupBox* fradept;
    QTreeWidget* lvwDepartments;  // "Code", "Department"
    QTableWidget* mshflexPackageItems;  // never shown: the save's record of the packages' unused items

    // The account the header shows, as it was when its header loaded: the slip and its reprint print its
    // company, membership and admission type even after a save's reset emptied the program-wide values.
    ReceivablePatientValues ShownAccount;
    bool SlipNumberTaken = false;
    session::Signer SlipSigner;  // who signed the slip of this save: it posts and prints under that name
    // The account of the header is priced with the VA mark-up: set as its header loads, kept while it shows.
    bool IsVAPatient = false;
    // The stay's values the header load works out for the lines (room class, station, account, days
    // admitted, whether its ER charges go to PhilHealth), the window's own: the Patient List's pick and an
    // open chart keep theirs.
    session::StayValues Stay;

    // The window's reset: run when it loads and again after each save.
    void Form_Load();
    // The header from the picked account (ReceivablePatient).
    void LoadReceivablePatient();
    // The charges entered for the header's account.
    void Get_Charges();
    void LoadChargingCodes();
    void mshflexList_Click();
    // The revocation of the list's current line; "Re&voke" runs it too.
    void mshflexList_DblClick();
    void Command1_Click(int index);
    void cmdOption_Click(int index);
    // "Close": true when the user agreed to leave.
    bool ConfirmLeave();
    void lvwDepartments_DblClick();
    // Gives the Patient List's pick back (see PatientListPick).
    void Form_Unload();
    // The account of the header; closed when that visit changes elsewhere.
    QString ShownVisit() const override;
    void CloseForVisitChange() override;

    // Enter's work in the grid's item, quantity, unit-price and amount columns.
    itemgrid::Entry ItemEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry QuantityEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry UnitPriceEntered(itemgrid::ItemEntryGrid& grid);
    itemgrid::Entry AmountEntered(itemgrid::ItemEntryGrid& grid);

    // "&Save": the late charges posted on one slip, and the slip printed.
    void SaveLateCharges();
    bool CheckLateChargesBeforeSave();
    bool ValidateLateChargeSaver();
    bool LateDosagesComplete();
    // The grid's complete lines, as the slip posts them.
    std::vector<charges::SlipLine> CompleteLateChargeLines() const;
    charges::SlipPostingInput LateChargeInput() const;
    void FinishLateChargeSave(const charges::SlipPostingResult& result);
    void PrintLateChargeSlip(const QString& slipNumber, const QDateTime& when);
    charges::ChargeSlipPrint SlipOfHeader(const QString& slipNumber, charges::SlipPaper paper) const;
    // The stock items of a package (the item of a package department) added to a package-items grid:
    // columns 1 RevenueID, 2 SummaryCode, 3 ItemID, 4 Quantity, 5 Amount, 6 LocationID, 7 PackageID; the
    // first into the grid's first row while that row holds no department, each other into a new last row.
    // Nothing for a department that is not one of packages.
    void Check_If_Package(const QString& RevenueID, const QString& ItemID, QTableWidget& Grid);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    bool PatientLoaded() const;

    // The look-ups of the item column, by kind, through the shared item look-up with this window's
    // variant; each answers what the grid does next.
    charges::ItemLookup Lookup(itemgrid::ItemEntryGrid& grid) const;
    itemgrid::Entry StockItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    itemgrid::Entry ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line);
    pricing::PricedVisit Visit() const;
    // Whether lines may leave the grid for the account the search picked: asked when any is typed.
    bool NewAccountClearsTheGrid(const ReceivablePatientValues& picked);

    PatientListPick listPick_;
    // The window's own patient component: its header loads the account into it, and nothing another window
    // loads meanwhile changes what it reads there.
    std::shared_ptr<PersonFinder::clsPatientSearch> patients_;
    PersonFinder::clsPatientSearch& Patients();

    // The commands.
    bool PatientPicked();  // "Please select patient first." when not
    void SearchPatient();
    void ViewERPackages();
    void DeleteLine();
    void ReprintChargeSlip();
    void RevokeLine();
    // The list's current row when it holds a posted line; -1 otherwise.
    int PostedRow() const;
};

}  // namespace receivables
