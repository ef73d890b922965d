#pragma once
#include <QMainWindow>
#include <array>

class QAction;
class QMenu;
class QPushButton;

// "Other Reports": five more reports, three on buttons and all five in the window's own menu. A top-level
// window beside the main window, not one of its children, open until one of its reports is shown or the
// user closes it; a cancelled period or a failed report leaves it open for another choice.
class frmOtherReports : public QMainWindow {
    Q_OBJECT
public:
    frmOtherReports();

    // Shows it modeless, centred on the screen, and returns at once; while it is open, brings it forward.
    static void Show();
    static bool Loaded();
    static frmOtherReports& Instance();

    void cmdOtherReports_Click(int index);
    void mnuDrServicesIncomeReport_Click();
    void mnuECGIncomeReport_Click();
    void mnuLabResultReceivingReport_Click();
    void mnuOPDERAdmission_Click();
    void mnuSumERAdmAndDcr_Click();

    QMenu* mnuMoreReports = nullptr;
    QAction* mnuDrServicesIncomeReport = nullptr;
    QAction* mnuECGIncomeReport = nullptr;
    QAction* mnuLabResultReceivingReport = nullptr;
    QAction* mnuOPDERAdmission = nullptr;
    QAction* mnuSumERAdmAndDcr = nullptr;
    std::array<QPushButton*, 3> cmdOtherReports{};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs the row of the control named as the window names it.
    void RunRow(const QString& control);
};
