#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "session/dialogs/DialogAnswers.h"
#include "session/itemgrid/ItemGridPolicy.h"

namespace PersonRecords {
class Patient;
}
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace DrugCatalog {
class DrugRecord;
}
namespace itemgrid {
class ItemEntryGrid;
class ItemGridModel;
}

// "Post Returned Medicines" or "Post Returned Supplies": the medicines or supplies issued to a visit that
// a nurse returns unused. Each item is picked from the visit's issued items, its returned quantity entered,
// and the whole list posted under one credit memo number, or sent to the pharmacy as return requests
// where the hospital wants them checked first. One program-wide instance, unloaded when it closes.
class frmReturn : public QDialog {
public:
    frmReturn();

    static frmReturn& Instance();
    static bool Loaded();
    static void Unload();
    // The menu's returns: the visit's issued supplies (true) or medicines, shown modally.
    static void Open(bool supplies, const QString& idNum);

    // Set by the caller before Show.
    bool isCSRMode = false;
    QString PatientID;
    int ReturnOrAdjustment = 0;  // 1 returns, 2 adjustments
    int InorOut = 0;             // 1 admission, 2 OPD

    QGroupBox* fraPatInfo;
    std::array<QLabel*, 10> lblPatInfo{};
    std::array<QLabel*, 10> Label1{};
    QGroupBox* fraList;
    itemgrid::ItemEntryGrid* Entry;
    QTableView* flexMSEntry;
    QLineEdit* txtEntry;
    QToolButton* cmdEntry;
    QWidget* UpDown;
    // The lines of one posting, copied from the entry grid's ready rows; never shown.
    itemgrid::ItemGridModel* mshflexReturnDrugs;
    QPushButton* cmdPrintSave;
    QPushButton* cmdRevoke;
    QPushButton* cmdClearRow;
    QPushButton* cmdPosted;
    QPushButton* cmdClose;

    void Form_Load();

    // The rules of the rows.
    bool IsEmptyRow(int row) const;
    bool CompleteRow(int row) const;
    bool HasQualifiedRows() const;
    QString TotalAmount() const;
    int FindItemRow(const QString& code, const QString& chargeSlip) const;

    QString GetActualAmount(const QString& chargeSlip, const QString& itemCode);
    bool HasPendingReturnRequest(const QString& idNum, const QString& chargeSlip, const QString& itemCode);
    void BuildReturnSummary();

    // The header's credit memo number; a new one empties the grid's rows but their charge slips.
    void SetCreditMemoCaption(const QString& caption);

    void cmdPrintSave_Click();
    void cmdRevoke_Click();
    void cmdClearRow_Click();
    void cmdPosted_Click();
    void cmdClose_Click();
    // Post and Delete Row follow the grid's rows.
    void UpdateButtons();
    // The cursor to a cell, with the edit box laid over it.
    void GoToCell(int row, int column);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's own patient record: what it loads there is never another window's patient.
    std::shared_ptr<PersonRecords::Patient> record_;
    PersonRecords::Patient& OwnRecord();
    itemgrid::Policy GridPolicy();
    void LayOut();
    itemgrid::Entry PickItem();
    itemgrid::Entry CommitCell();
    void PageMove(int direction);
    void lblPatInfo5_Change();
    bool AskAboutUnreadyLines();
    void PostReturnedItems();
    void PrintCreditMemoSlip(const QString& creditMemo);
    QString Header(int index) const;
    DrugCatalog::DrugRecord& Drug();

    bool written_ = false;  // this load's lines are posted: another click writes nothing until the reload
    // The attending doctor's code, which the stock card keeps; the header shows his name.
    QString doctorID_;
    // Who signed this return, with the reason, and the supervisor who approved it (none where none is asked).
    session::Signer signer_;
    session::Approval supervisor_;
};
