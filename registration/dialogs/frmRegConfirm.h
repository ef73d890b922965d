#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// "Confirm Registration": the last question before a new visit is saved, where the site asks it. The
// answer is RegistrationConfirmed (registration's program-wide values), false unless "&Continue" is pressed.
class frmRegConfirm : public QDialog {
    Q_OBJECT
public:
    frmRegConfirm();

    void cmdContinue_Click();
    void cmdIgnore_Click();

    QLabel* lblName;
    QPushButton* cmdContinue;
    QPushButton* cmdIgnore;
};
