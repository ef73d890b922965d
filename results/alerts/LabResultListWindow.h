#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

#include "results/alerts/AlertGrids.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace results {

// What sets the two laboratory result lists apart: the results to release and the results received.
struct LabListDesign {
    const char* windowName;
    const char* caption;
    const char* state;  // of STATION..Nurse_Get_LabResult
    alert_grids::GridLayout layout;
    unsigned backBgr;  // the cells' and the legend's colour, &HBBGGRR
    const char* legend;
    const char* emptyMessage;
    bool closesWhenEmpty;
    int tagColumn;  // -1 for a list the nurse does not tag
};

class LabResultListModel;

// A station's laboratory result list, shown as a child window of the main window and left open while
// the user works elsewhere: the list under its legend, Refresh, Print List and Close. Each list's own
// actions are its subclass's.
class LabResultListWindow : public QWidget {
    Q_OBJECT
public:
    explicit LabResultListWindow(const LabListDesign& design);

    QGroupBox* fraList = nullptr;
    QTableView* grdNewPx = nullptr;  // over list
    QGroupBox* fraLegend = nullptr;
    QLabel* lblLegend = nullptr;
    QPushButton* cmdAcknowledge = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdPrintList = nullptr;
    QPushButton* cmdClose = nullptr;
    LabResultListModel* list = nullptr;

    // Lays the grid out and loads the list; with no row, the list's message (and, for the results to
    // release, the window closes). Answers whether the window is still open.
    bool Refresh();
    // The grid back to its layout with one blank row.
    void ClearList();
    void cmdRefresh_Click() { Refresh(); }
    void cmdPrintList_Click();
    void cmdClose_Click();
    bool Closed() const { return closed_; }

protected:
    // Adds a button to the legend's row, first of the buttons.
    void AddButton(QPushButton* button);
    const LabListDesign& design_;

private:
    bool closed_ = false;
};

// Shows a list window: a fresh one is loaded first and shown only when it did not close itself on an
// empty list; one already open comes to the front as it is.
void ShowLabList(LabResultListWindow& window, bool alreadyOpen);

}  // namespace results
