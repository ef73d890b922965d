#pragma once
#include <QDialog>

#include "receivables/CdfGrouping.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The patient's CDF fund as Post Charges shows it: the visit's hospital bill beside the fund's totals.
namespace receivables {

// Reads the visit's billing transactions and the person's fund into frmCdfViewing's five values; true
// when the fund has rows and a balance other than 0. Database errors reach the caller, the values then
// left as the previous computation set them.
bool ComputeCDF(const QString& IdNum, const QString& HospNum);

// "CDF": the five values ComputeCDF stored, locked.
class frmCdfViewing : public QDialog {
    Q_OBJECT
public:
    frmCdfViewing();

    using Values = CdfFigures;
    // The values shown; kept until the next ComputeCDF (reset with the program's state), also while the
    // window is not loaded.
    static Values& Display();
    static void ShowValues();

    QLabel* lblHeading;  // "CDF Details"
    QLineEdit *txtHospBill, *txtTotalCDF, *txtPaidCDF, *txtCDFBalance, *txtNetHospBill;
    QPushButton* cmdClose;
};

}  // namespace receivables
