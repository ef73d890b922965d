#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

// "Stock Monitoring": the stock on hand at one of the ER's two stock locations, picked here and shown in
// the modal medication-sheet window; the window closes after the report, and stays open after an error.
class frmStockMonitoring : public QDialog {
    Q_OBJECT
public:
    frmStockMonitoring();

    // Shows it modally (Stocks Monitoring of the Reports menu).
    static void Show();

    void cmdBtn_Click(int index);
    // The location code of the chosen option ("EM" or "RS"); empty when none is chosen.
    QString LocationCode() const;

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 2> optLocations{};
    std::array<QPushButton*, 2> cmdBtn{};
};
