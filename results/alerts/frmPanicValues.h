#pragma once
#include <QDialog>

class QPushButton;
class QTableWidget;

// "Laboratory Results with Panic Values": the laboratory values the server flags, across patients, each
// openable in the laboratory result viewer as a panic-value print. Shown modally by the main window's
// panic alert; every opening loads the list afresh. Anyone may see the list, so that the alert reaches
// every nurse; opening a result asks the right to view results.
class frmPanicValues : public QDialog {
    Q_OBJECT
public:
    frmPanicValues();
    static frmPanicValues& Instance();
    // Loads the window and shows it modally, then unloads it.
    static void Show();

    QTableWidget* mshPx = nullptr;
    QPushButton* cmdViewResult = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void LoadPanicValues();
    void StripeGridRows();
    void SetPanicValuePrint(bool value);
    void mshPx_Click();
    void mshPx_DblClick();
    void cmdViewResult_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();

private:
    bool RowCanOpen() const;
};
