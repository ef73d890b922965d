#pragma once
#include <QDate>
#include <QDialog>

#include "session/core/UnreadParts.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Fluid Intake and Output Entry": a visit's fluid balance of one day, typed per shift and for the whole
// day, each column saved on its own; Print and Print All hand the day or every day to the fluid sheet.
// One program-wide instance, modal.
class frmFluid : public QDialog {
    Q_OBJECT
public:
    frmFluid();

    static frmFluid& Instance();
    static bool Loaded();
    static void Unload();
    // Sets the visit's number and the patient's name, loads the window and shows it modally.
    static void Open(const QString& idNum, const QString& patientName);

    static constexpr int kColumns = 4;  // the three shifts, then the day's total

    QDateEdit* dtpDate;
    QGroupBox* fraPatient;
    QLabel* lblID;
    QLabel* lblPatient;
    QLineEdit* txtOral[kColumns];
    QLineEdit* txtParenteral[kColumns];
    QLineEdit* txtInputTotal[kColumns];
    QLineEdit* txtUrine[kColumns];
    QLineEdit* txtDrainage[kColumns];
    QLineEdit* txtOthers[kColumns];
    QLineEdit* txtOutputTotal[kColumns];
    QPushButton* cmdSave[kColumns];
    QPushButton* Command1[3];  // "Close", "Print", "Print All"

    void Form_Load();
    void LoadFluidEntries(const QString& day);
    void ClearFluidEntries();
    void dtpDate_Change();
    void cmdSave_Click(int index);
    void Command1_Click(int index);

    // The picked day as every statement and the sheet take it: "MM/dd/yyyy".
    QString DayText() const;
    // The seven boxes of a column, in the rows' order.
    QList<QLineEdit*> ColumnBoxes(int column) const;

private:
    void CreateControls();
    void Print(bool allDays);

    QStringList loaded_[kColumns];
    QDate shownDay_;  // the day whose rows the boxes were loaded with
    // The day's rows could not be read: a save refuses rather than compare boxes that are not what is stored.
    session::UnreadParts unread_;
};
