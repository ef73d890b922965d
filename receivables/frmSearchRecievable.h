#pragma once
#include <QDialog>
#include <QPixmap>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace PersonFinder {
class clsPatientSearch;
}

namespace receivables {

class ReceivableSearchRows;

// "Search Patient": the discharged admissions or ER and out-patient visits that may take late charges,
// searched by one of last name, hospital number or admission number, billed accounts in blue and cash-basis
// ones in red. A pick of an account billing has not invoiced fills ReceivablePatient (and the Patient
// List's CurrentPatient) and hides the window. Receivable Update shows it modally; it is made on first
// use and then only hidden, its search kept, until Receivable Update unloads it.
class frmSearchRecievable : public QDialog {
    Q_OBJECT
public:
    frmSearchRecievable();

    static frmSearchRecievable& Instance();
    static bool Loaded();
    // Shows the window modally, loading it first when it is not.
    static void ShowSearch();
    // Unloads it: the menu entries of a picked patient are turned off with it.
    static void Unload();

    // The grid's columns: 0 the selector, then the six of the search's result.
    enum Column { Selector, HospitalNumber, AdmissionNumber, PatientName, AdmissionDate, DischargedDate, BillingDate, Columns };

    std::array<QRadioButton*, 2> optPatientType{};  // (0) "In Patient", (1) "Out Patient"
    std::array<QLabel*, 3> lblSearch{};
    std::array<QLineEdit*, 3> txtSearch{};  // last name, hospital number, admission number
    QPushButton* Command1 = nullptr;        // "&Search"
    QPushButton* Command2 = nullptr;        // "&Close"
    QTableView* MSHFlexList = nullptr;
    QLabel* lblRecNumCaption = nullptr;     // "Rec. No."
    QLabel* lblRecNum = nullptr;
    QLabel* lblMessage = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    std::array<QLabel*, 3> Label1{};        // (1) "Cash Basis Patient", (2) "Billed Patient"

    // Handlers.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void SearchReceivablePatients();
    void MarkCashBasisPatients();
    void SetUpReceivableSearchGrid();
    void optPatientType_Click(int index);
    void txtSearch_Change(int index);
    void txtSearch_GotFocus(int index);
    void MSHFlexList_EnterCell();
    // The current row picked (double-click or Enter on the grid).
    void MSHFlexList_DblClick();
    void Form_Unload();

    // A cell as the grid shows it (data rows from 1, as the grid counts them); the row's text colour.
    QString TextMatrix(int row, int column) const;
    QColor RowColour(int row) const;
    int Rows() const;  // the grid's rows, the heading row included

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // frmSearchRecievable_Design.cpp.
    void CreateControls();
    void ConnectControls();
    void LayOutGrid();
    void SetColumnWidths();

    void PickRow(int row);
    ReceivableSearchRows* rows_ = nullptr;  // MSHFlexList's rows
    std::shared_ptr<PersonFinder::clsPatientSearch> patients_;  // the search's own, made at its first pick
    QPixmap background_;  // Image4, tiled behind the controls
    bool widthsShown_ = false;
};

}  // namespace receivables
