#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace chart {

// "STANDARD OPERATING PROCEDURE": the station's procedures, looked up again at every change of the
// search box; a chosen row opens its details. Loaded afresh at each opening, modal.
class frmSOP : public QDialog {
    Q_OBJECT
public:
    frmSOP();

    QLineEdit* txtSearch = nullptr;
    QTableWidget* grid1 = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void SetUpSOPGrid();
    void LoadSOPList();
    void txtSearch_Change();
    void txtSearch_KeyDown(int keyCode);
    void grid1_KeyPress(int keyAscii);
    void cmdSelect_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace chart
