#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;

namespace itemgrid {
class ItemGridModel;
}

namespace charges {

// "PSI READING": the readings of an oxygen tank for one line of an item entry grid. The consumption they
// give is the line's quantity (PSIReadingResult); the readings and the tank go into the line for the save.
class frmPSIReading : public QDialog {
    Q_OBJECT
public:
    frmPSIReading();

    QString Code;
    QString Description;
    itemgrid::ItemGridModel* Grid = nullptr;
    int SelectedRow = 0;

    QLabel* lblCode;
    QLabel* lblDescription;
    QLineEdit* txtTank;     // "Tank #"
    QLineEdit* txtInitial;  // "Initial Reading"
    QLineEdit* txtLast;     // "Last Reading"
    QLabel* lblConsumed;    // "Qty. Consumed"
    std::array<QLabel*, 2> lblExit{};  // 0 "Exit", 1 "Save"
    QLabel* imgClose;

    // Enter in the three boxes.
    void LoadLastTankReading();
    bool ValidateInitialReading();
    bool ValidateLastReading();
    void lblExit_Click(int index);
    // The close picture: as "Exit", so no line keeps the reading flag without readings.
    void imgClose_Click();
    // "Exit": the line without a reading and the result 0. Escape and the window's own close come here too,
    // so none of them leaves the line flagged as read with no readings.
    void reject() override;

    static void Show(const QString& code, const QString& description, itemgrid::ItemGridModel& grid, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refuse(QLineEdit* box, const QString& text);
};

}  // namespace charges
