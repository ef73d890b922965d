#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Verified Results": the station's verified laboratory, X-ray, CT and ultrasound results waiting to be
// printed, one tab each. A result is printed one at a time or a whole tab at once, and marked printed on
// the server only when it really was shown or printed, so that it leaves the lists. Shown modally by the
// main window's verified-results button; it closes itself when nothing is left to print.
class frmAutoPrint : public QDialog {
    Q_OBJECT
public:
    enum Tab { Laboratory = 0, Xray = 1, CT = 2, Ultrasound = 3 };
    static constexpr int kTabs = 4;

    frmAutoPrint();
    static frmAutoPrint& Instance();
    // Loads the window and shows it modally unless it closed itself on empty lists; then unloads it.
    static void Show();

    QTabWidget* tabViewResults = nullptr;
    QTableWidget* grdResults = nullptr;
    QTableWidget* mshflexRadiology[3] = {};
    QLabel *lblStatus = nullptr, *lblXray = nullptr, *lblCT = nullptr, *lblUltra = nullptr;
    QProgressBar *pbarPrint = nullptr, *pbarXray = nullptr, *pbarCT = nullptr, *pbarUltra = nullptr;
    QPushButton *cmdAll = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QPushButton *cmdXrayPrintAll = nullptr, *cmdPrintTag = nullptr, *cmdXrayExit = nullptr;
    QPushButton *cmdPrintAllCT = nullptr, *cmdPrintCT = nullptr, *cmdCTExit = nullptr;
    QPushButton *cmdPrintAllUltra = nullptr, *cmdPrintUltra = nullptr, *cmdUltraExit = nullptr;

    void Form_Load();
    void LoadResultLists();
    void LoadList(Tab tab);
    // False when nothing is left: the message shows and the window closes.
    bool CheckAnythingToPrint();
    void Grid_Click(Tab tab);
    void PrintTagged_Click(Tab tab);
    void PrintAll_Click(Tab tab);
    void Close_Click();

    bool HasRows(Tab tab) const { return hasRows_[tab]; }
    bool Closed() const { return closed_; }

    // The controls of a tab, as the tables of the window give them.
    QTableWidget* Grid(Tab tab) const;
    QLabel* Status(Tab tab) const;
    QProgressBar* Progress(Tab tab) const;
    QPushButton* PrintAllButton(Tab tab) const;
    QPushButton* PrintTaggedButton(Tab tab) const;

private:
    void BuildTabs();
    // Prints the grid's row, then marks it printed when it was; the laboratory viewer is told whether the
    // row belongs to a Print All.
    void PrintRow(Tab tab, int row, bool printAll);
    void ShowLabResult(int row, bool printAll);
    void PrintRadiologyRow(Tab tab, int row);

    bool hasRows_[kTabs] = {};
    bool closed_ = false;
};
