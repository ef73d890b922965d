#pragma once
#include <QDialog>

#include "session/pricing/RateRules.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace charges {

// "Mark-Up Entry": whether an "ER" line takes an additional mark-up, and which of the active ones.
class frmMarkUp : public QDialog {
    Q_OBJECT
public:
    frmMarkUp();

    QCheckBox* chkMarkUp;      // "With Additional Mark-Up?"
    QTableWidget* grdMarkUp;   // "Mark-Up Type", "MarkUp", "Operation"
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

    // Shows the dialog afresh and answers MarkUpValue and MarkUpOperation; the value is emptied first,
    // so a dialog closed without an answer adds nothing.
    static pricing::MarkUpAnswer Ask();

private:
    QLabel* heading_;
};

}  // namespace charges
