#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

namespace receivables {

// The cash credit-memo advice: the lines a cash-basis patient paid under one official receipt, with the
// credit-memo state of each, for the ER to advise billing of what was not used. The caller sets IdNum,
// Patient and ORNumber and shows it modally.
class frmCashCM : public QDialog {
    Q_OBJECT
public:
    frmCashCM();

    static frmCashCM& Instance();
    // Sets the three values, shows the window modally (the list read as it loads) and unloads it.
    static void Show(const QString& IdNum, const QString& Patient, const QString& ORNumber);

    QString IdNum;
    QString Patient;
    QString ORNumber;

    std::array<QLabel*, 2> lblPatient{};  // 0 the patient, 1 the receipt
    QTableWidget* mshFlexCashCM;          // 0 hidden, 1 picture, 2 item, 3 department, 4 description, 5 quantity,
                                          // 6 amount, 7 state, 8 selection mark, 9 advice number (6 to 9 hidden)
    QLabel* lblGuideline;                 // lblMessage(0)
    QPushButton* lblExit;                 // "Exit"

    void Form_Load();
    void ListCashCMItems();
};

}  // namespace receivables
