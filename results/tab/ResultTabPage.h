#pragma once
#include <optional>
#include <QStringList>
#include <QWidget>
#include <array>

#include "results/prints/HeartRoutes.h"
#include "results/tab/ResultPanels.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTextEdit;

namespace chart {
class frmFinal;
}

namespace results {

// The chart's result tab ("&View  Results"): the sub-tab control tabSSTab2 with one sub-tab per result
// department, each list loaded on the sub-tab's first visit after the chart was opened and again by its
// "Refresh". It reads the chart's visit through the chart's public header values, and is the chart's
// page: made by the chart's load, deleted with it.
class ResultTabPage : public QWidget {
    Q_OBJECT
public:
    explicit ResultTabPage(chart::frmFinal& chart);

    // The page of the chart's result tab; nullptr when the chart has another page there.
    static ResultTabPage* Of(chart::frmFinal& chart);

    // Sub-tab control.
    QTabWidget* tabSSTab2 = nullptr;
    // Radiology: the three lists, the label array they share, their interpretation boxes and buttons
    // (index 0 "Refresh", index 2 "View").
    QTableWidget* mshflexXray = nullptr;
    QTableWidget* mshflexUltra = nullptr;
    QTableWidget* mshflexCT = nullptr;
    std::array<QLabel*, kXrayInfoLabels> lblXrayInfo{};
    QTextEdit* txtXrayInterp = nullptr;
    QTextEdit* txtUltraInterp = nullptr;
    QTextEdit* txtCTInterp = nullptr;
    std::array<QPushButton*, 3> cmdResultX{};
    std::array<QPushButton*, 3> cmdResultU{};
    std::array<QPushButton*, 3> cmdCTExit{};
    // Rehabilitation medicine.
    QTableWidget* mshflexPT = nullptr;
    std::array<QGroupBox*, 3> fraPT{};
    std::array<QTextEdit*, 3> txtPT{};
    // Nuclear medicine.
    QTableWidget* mshflexNuclear = nullptr;
    std::array<QLabel*, 10> lblNuclearInfo{};
    QGroupBox* fraInterpretation = nullptr;
    QTextEdit* txtNucInterp = nullptr;
    std::array<QPushButton*, 1> cmdNuclear{};
    // Pulmonary.
    QTableWidget* mshflexPulmo = nullptr;
    std::array<QLabel*, 10> lblPulmoInfo{};
    std::array<QLabel*, 12> lblHead{};  // (10) the list's heading, (11) the interpretation's
    QGroupBox* fraPulmo = nullptr;
    QTextEdit* txtPulmoInterpretation = nullptr;
    std::array<QPushButton*, 1> cmdPulmo{};
    QPushButton* cmdPulmoView = nullptr;
    // Neurology: (0) "Refresh", (1) "View".
    QTableWidget* mshflexNeuro = nullptr;
    std::array<QPushButton*, 2> cmdNeuro{};
    // Laboratory: the list and, in its place while switched on, the tabular view; (0) "View Result Per
    // Exam", (1) "View Result Per ChargeSlip"; Refresh is cmdExitResultL(1).
    QTableView* mshflexLab = nullptr;  // over a LabListModel
    QTableView* mshflexLabTabular = nullptr;  // over a LabTabularModel
    std::array<QPushButton*, 2> cmdLabView{};
    QPushButton* cmdTabular = nullptr;
    QPushButton* cmdPrintTab = nullptr;
    std::array<QPushButton*, 2> cmdExitResultL{};
    // The charge slip and the exam of the laboratory row clicked last: the views show that row's results,
    // wherever the list's cursor has moved since.
    QString SelectedLabSlip;
    QString SelectedLabExam;
    // Heart station: captions lblHeart(0..5), the clicked row's values (6..11); (1) "Refresh", (2) "View".
    QTableWidget* mshflexHeart = nullptr;
    QGroupBox* fraHeart = nullptr;
    std::array<QLabel*, 12> lblHeart{};
    std::array<QPushButton*, 3> cmdExitResultE{};

    // The frame.
    void tabSSTab2_Click();
    // After each header load of the chart (its first one and F5's): back to the X-ray sub-tab.
    void HeaderLoaded();
    // Each activation of the chart: the pulmonary layout under EnablePulmoResultPrint.
    void Activated();

    // The loaders; each clears and refills its list for the chart's visit. Errors reach the caller.
    void LoadXrayResults();
    void LoadUltrasoundResults();
    void LoadCtResults();
    void Get_PTResults();
    void Get_NuclearResults();
    void LoadPulmonaryResults();
    void LoadNeurologyResults();
    void LoadLabResults();
    void Get_HeartResults();

    // Row clicks and buttons; each traps its errors.
    void mshflexXray_Click();
    void mshflexUltra_Click();
    void mshflexCT_Click();
    void cmdResultX_Click(int index);
    void cmdResultU_Click(int index);
    void cmdCTExit_Click(int index);
    void mshflexPT_Click();
    void mshflexNuclear_Click();
    void mshflexPulmo_Click();
    void mshflexNeuro_Click();
    void cmdNuclear_Click(int index);
    void cmdPulmo_Click(int index);
    void cmdNeuro_Click(int index);
    void cmdPulmoView_Click();
    void mshflexLab_Click();
    void cmdLabView_Click(int index);
    void cmdExitResultL_Click(int index);
    void cmdTabular_Click();
    void cmdPrintTab_Click();
    void mshflexLabTabular_Click();
    void mshflexHeart_Click();
    void cmdExitResultE_Click(int index);

private:
    // ResultTabPage_Design.cpp
    void CreateControls();
    QWidget* CreateRadiologyTab(const RadiologyPanel& panel);
    QWidget* CreateRehabilitationTab();
    QWidget* CreateNuclearTab();
    QWidget* CreatePulmonaryTab();
    QWidget* CreateNeurologyTab();
    // ResultTabPage_LabHeartDesign.cpp
    QWidget* CreateLaboratoryTab();
    QWidget* CreateHeartStationTab();
    void ConnectLabHeartControls();
    void ConnectControls();
    void ApplySiteSetUp();

    // ResultTabPage_Radiology.cpp
    QTableWidget* GridOf(const RadiologyPanel& panel) const;
    QTextEdit* InterpretationOf(const RadiologyPanel& panel) const;
    std::array<QPushButton*, 3>& ButtonsOf(const RadiologyPanel& panel);
    void LoadRadiology(const RadiologyPanel& panel);
    void RadiologyRowClick(const RadiologyPanel& panel);
    void RadiologyButton(const RadiologyPanel& panel, int index);
    void ViewRadiologyResult(const RadiologyPanel& panel);

    // ResultTabPage_Departments.cpp
    void LoadDepartment(ResultList list, QTableWidget& grid, const QString& procedure);
    void ShowReading(QTableWidget& grid, std::array<QLabel*, 10>& labels, QTextEdit& box);

    // ResultTabPage_Heart.cpp: the reports of a package request's examinations, one by one.
    void PrintHeartResultByForm(const QString& idNum, const QString& requestNum);
    void ClearHeartDetails();
    // The header's values for a heart station print; none while the chart's header is unread (said).
    std::optional<HeartPrintValues> HeartValues() const;

    // Runs the sub-tab's loader in the standard trap; answers whether it finished. A sub-tab whose list is
    // not built here yet has nothing to run.
    bool RunLoader(int subTab);

    chart::frmFinal& chart_;
    // Per radiology department, the list row whose details and interpretation are shown (its cells 0 to 7),
    // which View prints; empty until a row is clicked after the list's load.
    std::array<QStringList, 3> shownRadiologyRow_;
    // The heart station's row whose details are shown, which View prints.
    QStringList shownHeartRow_;
    // The pulmonary row whose reading is shown, which View prints.
    QStringList shownPulmoRow_;
};

}  // namespace results
