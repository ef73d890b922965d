#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "platform/db/Recordset.h"

namespace PersonRecords {
class Patient;
}
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "List of Posted Medicines" or "List of Posted Supplies": what was issued to a visit, returned and
// adjusted, with the money totals, and the reprint of a return's credit memo slip. Opened from the
// returns window; one program-wide instance, unloaded when it closes.
class frmListPosted : public QDialog {
public:
    frmListPosted();

    static frmListPosted& Instance();
    static bool Loaded();
    static void Unload();

    // The list's columns this window reads; grid column n holds the list's field n - 1.
    enum ListColumn { RefColumn = 1, KindColumn = 5, AmountColumn = 7, RemarkColumn = 13 };

    // Set by the caller before Show.
    bool isCSRMode = false;
    QString IdNum;

    QGroupBox* fraPatInfo;
    std::array<QLabel*, 8> lblPatInfo{};
    QGroupBox* fraList;
    QTableWidget* flexMSHList;
    QLabel* lblTotalPosted;
    QLabel* lblTotalReturn;
    QLabel* lblAdjusted;
    QLabel* lblTotal;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

    void Form_Load();
    // The captions by mode and the empty grid with its headings and widths.
    void PrepareListGrid();
    // The header, the list and its totals for IdNum.
    void LoadPostedList();
    void ComputeTotals();
    // The current cell stands out while the grid has rows.
    void MarkCurrentCell(bool entering);
    void flexMSHList_Click();
    void cmdPrint_Click();
    // Stages the credit memo's lines for this user and prints its slip again.
    void GetChargeRecords(const QString& idNum, const QString& reference);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's own patient record: what it loads there is never another window's patient.
    std::shared_ptr<PersonRecords::Patient> record_;
    PersonRecords::Patient& OwnRecord();
    void LayOut();
    // The columns' widths in elevenths of the grid's width; run again whenever the grid is shown or resized,
    // since before then the grid has no width of its own.
    void SizeColumns();
    QString Cell(int row, int column) const;
    QString ModeName() const;

    db::Recordset list_;
    QString admissionNumber_;
};
