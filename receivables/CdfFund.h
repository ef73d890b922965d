#pragma once
#include <QDialog>

class QLineEdit;

// The patient's CDF fund as Post Charges shows it: the visit's hospital bill beside the fund's totals.
namespace receivables {

// Works out the visit's bill and the person's CDF totals into frmCdfViewing's values; true when the
// person has CDF rows and a balance other than 0.
bool ComputeCDF(const QString& IdNum, const QString& HospNum);

// "CDF": the five values ComputeCDF stored.
class frmCdfViewing : public QDialog {
    Q_OBJECT
public:
    frmCdfViewing();

    struct Values {
        double HospBill = 0;
        double TotalCDF = 0;
        double PaidCDF = 0;
        double CDFBalance = 0;
        double NetHospBill = 0;
    };
    // The values shown; kept until the next ComputeCDF (reset with the program's state).
    static Values& Display();
    static void ShowValues();

    QLineEdit *txtHospBill, *txtTotalCDF, *txtPaidCDF, *txtCDFBalance, *txtNetHospBill;
};

}  // namespace receivables
