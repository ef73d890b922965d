#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The choice over a patient's open registration: edit it, revoke it, or leave it. It decides and checks,
// and changes no data; the answer ("E", "R" or "C") goes back to the registration that asked. Any
// closing other than through "&Edit Record" or "&Revoke" counts as "&Exit", so no registration is opened
// for editing without the right to edit.
class frmMessage : public QDialog {
    Q_OBJECT
public:
    frmMessage();

    // Shows the dialog modally for that open visit (the registration's own): the choice.
    static QString Ask(const QString& hospNum, const QString& idNum);

    QLabel* Label2;
    QLabel* Label1;
    QPushButton* cmdEdit;
    QPushButton* cmdRevoke;
    QPushButton* cmdCancel;

    void cmdEdit_Click();
    void cmdRevoke_Click();
    void cmdCancel_Click();

private:
    // The first precondition of a revocation that fails, shown to the user; true when all pass.
    bool RevocationAllowed();
    QString choice_;
    QString hospNum_;
    QString idNum_;
};
