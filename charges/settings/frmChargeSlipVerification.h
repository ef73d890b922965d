#pragma once
#include <QDialog>
#include <array>

#include "session/core/UnreadParts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui {
class HoverPictures;
}

// "Charge Slip Sequence Number": an authorized user looks at the one charge-slip counter and sets it to
// the first free number from the one typed. Opened modally from "Charge Slip Setting" (mnuChargeSlip).
class frmChargeSlipVerification : public QDialog {
    Q_OBJECT
public:
    frmChargeSlipVerification();

    // Loads the window, shows it modally and unloads it.
    static void Show();
    // "Charge Slip Setting": the user signs in; with the right to the build file the window opens.
    static void mnuChargeSlip_Click();

    QLineEdit* txtChargeSlip;
    std::array<QLabel*, 2> lblStation{};   // station code and name
    QToolButton* imgSearch;                // station look-up
    std::array<QPushButton*, 2> lblExit{};  // 0 "Close", 1 "Save"
    QToolButton* imgLegend;                // the close picture
    std::array<QLabel*, 2> imgOption{};    // the pictures beside "Close" and "Save"
    ui::HoverPictures* ImageList1;         // lights the picture of the button under the pointer

    void Form_Activate();
    void imgSearch_Click();
    void lblExit_Click(int index);
    // The save step: the counter set to the first free number from the one in the box.
    bool FindNextFreeChargeSlip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ReadCounter();

    // The counter could not be read: the box is not the stored number, and saving it would reset it.
    session::UnreadParts unread_;
};
