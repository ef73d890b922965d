#pragma once
#include <QDialog>
#include <QPixmap>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QTableWidget;

namespace receivables {

// The cash credit-memo advice: the lines a cash-basis patient paid under one official receipt, with the
// credit-memo state of each, for the ER to advise billing of what was not used. The caller sets IdNum,
// Patient and ORNumber and shows it modally. Items waiting for an advice ("0") are ticked by a click and
// saved under one advice number; an item pending at the cashier ("2") offers its slip again.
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

    // The list's columns: 0 hidden, 1 picture, 2 item, 3 department, 4 description, 5 quantity, 6 amount,
    // 7 state, 8 selection mark, 9 advice number (6 to 9 hidden).
    enum Column { Picture = 1, ItemCode, RevenueId, Description, Quantity, Amount, Status, Selected, AdviceNumber };

    std::array<QLabel*, 2> lblPatient{};  // 0 the patient, 1 the receipt
    QTableWidget* mshFlexCashCM;
    std::array<QLabel*, 5> lblMessage{};  // 0 the guideline; 3, 1, 2, 4 the legend
    std::array<QLabel*, 3> imgLegend{};
    std::array<QLabel*, 2> imgOption{};   // the pictures behind the two commands
    std::array<QLabel*, 2> lblExit{};     // 0 "Exit", 1 "Save/Print"
    QMenu* mnuReprint;                    // "Reprint CM"
    QAction* mnuReprintCM;                // "Re-print CM"

    // The pictures of ImageList1, by their index (1 to 6).
    static QPixmap ImageListPicture(int index);

    void Form_Load();
    void ListCashCMItems();
    // The list read again, each item ticked before it that still waits for an advice ticked again.
    void ListCashCMItemsKeepingTicks();
    // Colours and pictures of every row by its state and mark.
    void PaintRows();
    void mshFlexCashCM_Click(int row);
    void lblExit_Click(int index);
    void mnuReprintCM_Click();
    // The two command pictures: the one under the pointer raised (-1: none).
    void HighlightOption(int index);

    // "Save/Print": the ticked items advised under one number, then the slip printed.
    void SaveCashCMAdvice();
    // The advice slip straight to the printer.
    static void PrintCashCMSlip(const QString& ORNumber, const QString& adviceNumber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Cell(int row, int column) const;
};

}  // namespace receivables
