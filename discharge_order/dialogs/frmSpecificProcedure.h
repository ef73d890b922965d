#pragma once
#include <QDialog>

class frmHBPSCaseRate;
class QLineEdit;
class QPushButton;

// "Entry for ICD Description" of a procedure: the nurse edits the final RVS description with the code's
// catalogue description beside it for reference; OK writes it into the order's current diagnosis row. The
// dialog belongs to the order window, so closing the order closes it too.
class frmSpecificProcedure : public QDialog {
public:
    // OK writes into the order's current diagnosis row and Cancel raises its blnCanceled; without an order
    // the caller reads the wording from the box once the dialog was accepted.
    explicit frmSpecificProcedure(frmHBPSCaseRate* order);

    QLineEdit* txtRVS;
    QLineEdit* txtOriginalProcedure;
    QLineEdit* txtProcedure;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void Design();

    frmHBPSCaseRate* order_;
};
