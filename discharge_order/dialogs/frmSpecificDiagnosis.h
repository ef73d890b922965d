#pragma once
#include <QDialog>

class frmHBPSCaseRate;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Entry for ICD Description": the nurse picks the final wording of a coded diagnosis among its case rate's
// possible descriptions and may edit it; OK writes it into the order's current diagnosis row. The dialog
// belongs to the order window, so closing the order closes it too.
class frmSpecificDiagnosis : public QDialog {
public:
    // OK writes into the order's current diagnosis row and Cancel raises its blnCanceled; without an order
    // the caller reads the wording from the box once the dialog was accepted.
    explicit frmSpecificDiagnosis(frmHBPSCaseRate* order);

    QLineEdit* txtICD;
    QTableWidget* flxDiagnoses;
    QLineEdit* txtFinal;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // Fills the list with the code's sub-descriptions or the wordings of the text; True when there is a
    // choice to offer. Mode 34 only decides and lists nothing for a text of one wording.
    bool LoadPHICSubDescriptions(const QString& text, const QString& code, int mode);
    // The list from the code's sub-descriptions or the text's wordings.
    void SplitDiagnosis(const QString& text, const QString& code);
    // The list holding just this wording.
    void SetDiagnosis(const QString& text);

    void Form_Activate();
    void flxDiagnoses_DblClick();
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Design();
    void ResetList();
    void EnableFinal(bool enabled);

    frmHBPSCaseRate* order_;
};
