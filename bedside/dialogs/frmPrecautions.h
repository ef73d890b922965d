#pragma once
#include <QDialog>

#include "bedside/dialogs/ChartBoxes.h"
#include "session/core/UnreadParts.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Precautions Entry": the precautions to take for the chart's stay, read-only until Edit, saved with a
// station log line. One program-wide instance, modal.
class frmPrecautions : public QDialog {
    Q_OBJECT
public:
    frmPrecautions();

    static frmPrecautions& Instance();
    static void Unload();
    static void Open(const bedside::ChartBoxes& chart);

    bedside::ChartBoxes Chart;

    QLabel* lblPrecautions[2];
    QPlainTextEdit* txtPrecautions;
    QPushButton* cmdBtn[2];  // 0 "Close", 1 "Edit" / "Save"

    void Form_Load();
    void cmdBtn_Click(int index);

private:
    void Save();

    QString loaded_;
    // The precautions' read failed: the save refuses rather than compare what it did not read.
    session::UnreadParts unread_;
};
