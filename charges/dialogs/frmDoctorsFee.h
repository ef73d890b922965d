#pragma once
#include <QDialog>
#include <optional>

class QLabel;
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
    QLabel* lblDoctor;
    QTableWidget* mshFlexDoctorsFee;  // 0 (hidden), 1 Description, 2 Amount

    // Whether the doctor has any active fee above 0.
    bool SearchRecord();
    // Lists the doctor's fees afresh.
    void ListDoctorFees();
    // Shows the list; the fee picked, or none when it was closed without a pick, so a line never takes an
    // earlier line's or patient's fee (SelectedDoctorFee starts at 0 at each showing).
    static std::optional<double> Pick();

    void mshFlexDoctorsFee_DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool picked_ = false;
};

}  // namespace charges
