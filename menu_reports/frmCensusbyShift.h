#pragma once
#include <QDialog>
#include <array>

class QDateTimeEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// "Daily Census Report": the ER census of one day for one nursing shift, printed in the medication-sheet
// window as often as the user views it; the window stays open until Close.
class frmCensusbyShift : public QDialog {
    Q_OBJECT
public:
    frmCensusbyShift();

    // Shows it modally (ER Census Report (by shift)); it reads the server's clock as it opens.
    static void Show();

    void Form_Load();
    void Command1_Click(int index);
    // The shift code of the chosen option, "1" to "8".
    QString ShiftCode() const;
    // dtpDate's value as the report takes it: the date and the time of day set at opening.
    QString DateText() const;

    QLabel* Label1 = nullptr;
    QDateTimeEdit* dtpDate = nullptr;
    QFrame* Line1 = nullptr;  // Line1(0)
    std::array<QRadioButton*, 8> Option1{};
    std::array<QPushButton*, 2> Command1{};
};
