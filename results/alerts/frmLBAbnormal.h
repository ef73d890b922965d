#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Patients w/ Abnormal Laboratory Results": the flagged laboratory values as a plain list under the note
// to check the official results. Its opener, the main window's cmdLBAbnormal, is never shown.
class frmLBAbnormal : public QDialog {
    Q_OBJECT
public:
    frmLBAbnormal();
    static frmLBAbnormal& Instance();
    static void Show();

    QTableWidget* mshPx = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void cmdClose_Click();
};
