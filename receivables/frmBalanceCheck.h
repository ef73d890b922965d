#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// "Unpaid Bill Detected": the registration found a patient who still owes on old accounts. The clerk may
// print the balance, or have a user who signs in again allow the registration (logged on the server);
// the answer is AllowRegistrationWithBalance. One program-wide instance, loaded afresh for each warning.
class frmBalanceCheck : public QDialog {
    Q_OBJECT
public:
    frmBalanceCheck();

    static frmBalanceCheck& Instance();
    static bool Loaded();
    static void Unload();
    // Loads the window for the person of that hospital number (the registration's own), puts the caller's
    // name into lblPatientname, shows it modally and unloads it. A load that fails shows the error box and
    // shows no window.
    static void ShowFor(const QString& patientName, const QString& hospNum);

    QLabel* lblPatientname;
    QLabel* Label1;
    QPushButton* Command1;  // "&Yes"
    QPushButton* Command2;  // "&No"
    QPushButton* Command3;  // "&Print Balance"

    // Reads the patient's name and address; false (after the error box) when the server could not answer.
    bool Form_Load(const QString& hospNum);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    QString hospNum_;
    QString patientName_;  // as the server names the patient, for the balance report
    QString patientAddress_;
};
