#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "discharge_order/data/DischargeOrderSave.h"
#include "session/core/UnreadParts.h"
#include "session/shared/Stay.h"

namespace PersonFinder {
class clsPatientSearch;
}

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimeEdit;
class QTimer;

// "Discharge Order" of a hospital that codes no case rates: the final diagnosis, the doctors' fees, the
// operation and the remarks as free text beside the order's dates, sent final to billing or revoked. The
// chart opens it modally for the visit it shows (Open), which the window keeps whatever the Patient List
// picks or opens meanwhile.
class frmHBPS : public QDialog {
public:
    frmHBPS();

    // Loads the window for the chart's stay and its patient's name as the chart's header shows them, runs
    // it modally and unloads it.
    static void Open(const session::StayValues& stay, const QString& patientName);

    QString PatientKind = QStringLiteral("O");  // "I" for an admission, "O" for a visit
    QString NoticeState;                        // the order's RecordStatus as read, " " for a Null; "" none

    QDateEdit* dtpOrder;
    QTimeEdit* dtpOrderTime;
    QDateEdit* dtpBillDate;  // dtpBill(0)
    QTimeEdit* dtpBillTime;  // dtpBill(1)
    QPlainTextEdit* txtMedDiagnosis;
    QPlainTextEdit* txtMedicalFees;
    std::array<QRadioButton*, 2> optWithOperation;  // 0 "Yes", 1 "No"
    QLineEdit* txtOperation;
    QDateEdit* dtpOperation;
    QTimeEdit* dtpOperTime;
    QPlainTextEdit* txtRemarks;
    std::array<QPushButton*, 3> Command1;  // 1 send, 2 "&Close"
    QPushButton* cmdRevoke;
    QPushButton* cmdAdjustment;
    QStatusBar* StatusBar1;
    std::array<QLabel*, 6> StatusPanels;
    QTimer* Timer1;

    void Form_Load(const QString& idNum, const QString& patientName);
    bool Check_Notice();
    void Command1_Click(int index);
    void cmdRevoke_Click();
    void Timer1_Timer();
    // The pickers' limits: from the visit's admission date, the order and operation dates up to today.
    void ApplyDateLimits();
    void optWithOperation_Click(int index);

private:
    void Design();
    void Connect();
    void EnableOperation(bool enabled);
    // The stay's record, read into the window's own patient component: its billing date into its panel
    // (order on file); the admission history into a new order of an in-patient.
    void ShowBillingDate();
    void FillFromAdmissionHistory();
    PersonFinder::clsPatientSearch& Search();

    std::shared_ptr<PersonFinder::clsPatientSearch> search_;
    QString idNum_;
    QString pname_;
    discharge_order::LoadedNotice loaded_;
    // The order on file could not be read: sending refuses rather than compare an order it did not read.
    session::UnreadParts unread_;
};
