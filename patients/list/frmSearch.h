#pragma once
#include <QWidget>
#include <array>

#include "session/core/PickKey.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace patients {
class PatientListModel;
struct ListOptions;
}

// The Patient List: the nurses' work list of the ER's visits or the in-patients, as the list procedure
// answers them, with the search boxes, the admission-date search, the legend of its colours, and the
// pick of a patient that every command of the main menu acts on. One program-wide instance, a child
// window of the main window; closing it unloads it.
class frmSearch : public QWidget {
    Q_OBJECT
public:
    frmSearch();
    ~frmSearch() override;

    // The loaded list, loading it (and its rows) when it is not: its grid and options are the pick's, so
    // only the places that open a window on the pick reach it (session/core/PickKey.h).
    static frmSearch& Instance(session::PickKey key);
    static bool Loaded();

    // Reloads the list with the search boxes, the patient type and the date mode; other windows call
    // it after their saves. Date mode holds until its Cancel or the next load of the window.
    void cmdSearch_Click();
    // The same reload, for the windows that refresh the list after their saves and read nothing of it
    // (it loads the list when it is not loaded).
    static void Reload();
    // A chart leaving: the loaded list becomes the active window again (filling the main window when the
    // chart did), its links off, its grid focused. Reads nothing of the pick.
    static void TakeBackFromChart(bool chartWasMaximized);
    void MouseWheelSetup();
    void MousewheelUnload();

    // What other windows read: the grid as it shows (row 0 the headings, data rows from 1), its current
    // row, and the patient type.
    int Row() const;
    int Rows() const;
    QString TextMatrix(int row, int column) const;
    bool InPatientSelected() const;
    bool DateMode() const { return dateMode_; }

    // Controls, by name.
    QGroupBox* fraPxSearch = nullptr;
    QGroupBox* fraPxType = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Line2 = nullptr;
    std::array<QRadioButton*, 2> optPatientType{};  // (0) "In Patient", (1) "Out Patient"
    QGroupBox* Picture1 = nullptr;
    std::array<QLabel*, 3> lblSearch{};
    std::array<QLineEdit*, 3> txtSearch{};  // last name, hospital number, admission number
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdDates = nullptr;
    QGroupBox* frmDateEntry = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    std::array<QPushButton*, 2> cmdOKClose{};  // (0) "Search", (1) "Cancel"
    QLabel* lblProceduresCaption = nullptr;
    std::array<QLabel*, 3> lblProcedures{};
    QLabel* lblRecNumCaption = nullptr;
    QLabel* lblRecNum = nullptr;
    std::array<QLabel*, 2> lblLegend{};  // (0) "LEGEND:", (1) the current row's cash-basis text
    QTableView* mshflexList = nullptr;

    // Handlers.
    void Form_Load();
    void SetPatientListLayout();
    void LoadPatientList();
    void ColourPatientList();
    void mshflexList_EnterCell();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void mshflexList_RightClick();
    void optPatientType_Click(int index);
    void txtSearch_GotFocus(int index);
    void cmdDates_Click();
    void cmdOKClose_Click(int index);
    void lblProcedures_Click(int index);
    void lblProcedures_MouseMove(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // frmSearch_Design.cpp: the named controls and their layout.
    void CreateControls();
    QWidget* CreateSearchPanel();
    QWidget* CreateLegend();
    void CreateGrid();
    void ConnectControls();

    void ResetAndReload();
    void ShowLegends();
    void SetColumnWidths(const patients::ListOptions& options, bool loaded);
    void EnableLinks(bool enabled);
    void SetCurrentRow(int row);
    void PickRow(int row);
    void KeepLegendColourWhenSelected(int row);
    void ShowCashBasisText(int row);
    void OpenChartOfRow(int row, int tab);

    patients::PatientListModel* model_ = nullptr;
    QList<QWidget*> legendRows_;  // one per legend, in the order of the legend table
    bool dateMode_ = false;
    bool loading_ = false;
    bool rowChangedByPress_ = false;
};
