#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

// "Pending Requests for Returned Items": a visit's return requests to the pharmacy and central supply, of
// which a nurse revokes one still pending. One program-wide instance, unloaded when it closes.
class frmPendingReturnedItems : public QDialog {
public:
    frmPendingReturnedItems();

    static frmPendingReturnedItems& Instance();
    static bool Loaded();
    static void Unload();

    // Set by the caller before Show; IdNum is kept without any blank.
    void SetIdNum(const QString& idNum);
    const QString& IdNum() const { return idNum_; }
    QString HospNo;
    QString Station;
    QString PName;
    QString Doctor;
    QString Room;
    QString Age;
    QString Sex;

    std::array<QLabel*, 10> lblPatInfo{};
    QTableWidget* grdPending;
    QPushButton* cmdRefresh;
    QPushButton* cmdRevoke;
    QPushButton* cmdClose;

    void Form_Load();
    void InitPendingGrid();
    void LoadPendingReturns();
    void MarkNonPendingRows();
    void cmdRevoke_Click();

private:
    QString Cell(int row, int column) const;

    QString idNum_;
};
