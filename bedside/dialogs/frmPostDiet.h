#pragma once
#include <QDialog>

#include "bedside/dialogs/ChartBoxes.h"
#include "session/core/UnreadParts.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// "Post New Diet": the chart's stay's diet picked from the diet catalogue, with remarks and the extra-meal
// flag, posted with a station log line; the chart reads the stored diet back after it closes. One
// program-wide instance, modal.
class frmPostDiet : public QDialog {
    Q_OBJECT
public:
    frmPostDiet();

    static frmPostDiet& Instance();
    static void Unload();
    static void Open(const bedside::ChartBoxes& chart);

    bedside::ChartBoxes Chart;

    QLineEdit* txtOldDiet;
    QLineEdit* txtNewDiet;
    QToolButton* cmdSearchDiet;
    QLineEdit* txtDietCode;
    QPlainTextEdit* txtRemarks;
    QCheckBox* chkExtraMeal;
    QPushButton* Command1[2];  // "&Save", "&Close"

    void Form_Load();
    void LoadCurrentDiet();
    void cmdSearchDiet_Click();
    void txtNewDiet_Enter();
    void Command1_Click(int index);

private:
    void LookUp(const QString& text);
    void Save();

    QString loadedCode_;
    QString loadedRemarks_;
    // The current diet's read failed: the save refuses rather than compare what it did not read.
    session::UnreadParts unread_;
};
