#pragma once
#include <QDialog>

class QTableWidget;

namespace charges {

// "List of Professional Fees of ...": the active fees of one doctor; a double click or Enter picks one.
class frmDoctorsFee : public QDialog {
    Q_OBJECT
public:
    frmDoctorsFee();
    static frmDoctorsFee& Instance();

    QString DoctorCode;
    QString DoctorName;
    QTableWidget* lstFees;

    // Whether the doctor has any active fee above 0.
    bool SearchRecord();
    // Shows the list; the fee picked, or 0 when it was closed without a pick (the earlier pick is not
    // kept: a line must never take another doctor's fee).
    static double Pick();

    void lstFees_DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace charges
