#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace charges {

// "Mark Up Amount": the amount added to a line after its quantity.
class frmInputMarkUp : public QDialog {
    Q_OBJECT
public:
    frmInputMarkUp();

    QLineEdit* txtMarkup;  // starts "0.00", all of it selected
    QPushButton* cmdOK;

    void cmdOK_Click();  // also Enter in the box

    // Shows it afresh; InputMarkUpAmount is the amount typed (0 when closed without OK).
    static void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace charges
