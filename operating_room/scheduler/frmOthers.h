#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "chart/bar/ChartLinks.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

// "CLEARANCE DETAILS": the CON, B.O, blood and CP/P clearances of a stay, each plus or minus, with the B.O
// and blood remarks. The marks outlive the dialog and belong to the stay they were given for, so the chart's
// schedule tab and the OR schedule request entry send the same marks for the same stay, and never another's.
namespace operating_room {

class frmOthers : public QDialog {
    Q_OBJECT
public:
    frmOthers();
    static frmOthers& Instance();
    // Shows the dialog modally for the stay; its options and boxes start empty every time.
    static void Open(const QString& idNum);

    QString IdNum;  // the stay the choices are kept for
    std::array<QRadioButton*, 2> opt1{};  // CON ( + ), CON ( - )
    std::array<QRadioButton*, 2> opt2{};  // BO
    std::array<QRadioButton*, 2> opt3{};  // BLOOD
    std::array<QRadioButton*, 2> opt4{};  // CP/P
    QLineEdit* txtBO;
    QLineEdit* txtBlood;
    QPushButton* cmdExit;  // "&Accept"

    void opt2_Click(int index);
    void opt3_Click(int index);
    void cmdExit_Click();
};

// The marks kept for the stay: all 0 and empty for a stay nobody gave any.
chart::ORClearance ClearanceOf(const QString& idNum);
// Forgets the stay's marks (its clearance box was unticked).
void ClearClearance(const QString& idNum);
// A clearance box's click: ticked opens the dialog for the stay, unticked forgets the stay's marks.
void ClearanceDetails(const QString& idNum, bool checked);

}  // namespace operating_room
