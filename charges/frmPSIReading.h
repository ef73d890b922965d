#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;

namespace itemgrid {
class ItemGridModel;
}

namespace charges {

// "PSI READING": the tank readings of an oxygen line, which give its quantity.
class frmPSIReading : public QDialog {
    Q_OBJECT
public:
    frmPSIReading();

    QString Code;
    QString Description;
    itemgrid::ItemGridModel* Grid = nullptr;
    int SelectedRow = 0;

    QLabel* lblItem;
    QLineEdit* txtInitial;
    QLineEdit* txtLast;
    QLineEdit* txtTank;
    QLabel* lblConsumed;
    std::array<QLabel*, 2> lblExit{};  // 0 "Exit", 1 "Save"

    void lblExit_Click(int index);

    // Shows it for the line; PSIReadingResult is the quantity consumed, 0 after Exit.
    static void Show(const QString& code, const QString& description, itemgrid::ItemGridModel& grid, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace charges
