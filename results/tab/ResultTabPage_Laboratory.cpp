// The Laboratory sub-tab: the visit's results in their section colours, the tabular view in the list's
// place, and the laboratory result viewer per exam or per charge slip.
#include <QPushButton>
#include <QTableWidget>

#include "chart/window/frmFinal.h"
#include "components/login/CurrentUser.h"
#include "components/visits/ResultBrowser.h"
#include "platform/ui/MsgBox.h"
#include "results/laboratory/LabResults.h"
#include "results/laboratory/LaboratoryGrids.h"
#include "results/laboratory/LabTabular.h"
#include "results/laboratory/LabTabularPrint.h"
#include "results/laboratory/frmSelectLabExam.h"
#include "menu_reports/pickers/frmReport.h"
#include "results/prints/ReportRoutes.h"
#include "results/tab/ResultTabPage.h"
#include "results/alerts/ViewerPatient.h"
#include "results/ResultsData.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace results {

namespace {

constexpr int kSlipColumn = 6;

}  // namespace

void ResultTabPage::LoadLabResults()
{
    for (QPushButton* view : cmdLabView)
        view->setEnabled(false);
    const QString idNum = chart_.ChartIdNum();
    const bool holdsExam = FillLaboratoryGrids(*mshflexLab, *mshflexLabTabular, data::LabResultList(idNum), data::LabTabularMaxCol(idNum),
                                               data::LabTabularNormalValues(idNum));
    cmdTabular->setEnabled(holdsExam);
}

void ResultTabPage::mshflexLab_Click()
{
    const int row = std::max(0, mshflexLab->currentIndex().row());
    SelectedLabSlip = Cell(*mshflexLab, row, kSlipColumn).trimmed();
    SelectedLabExam = Cell(*mshflexLab, row, 1);
    for (QPushButton* view : cmdLabView)
        view->setEnabled(true);
}

void ResultTabPage::cmdLabView_Click(int index)
{
    const std::optional<session::PatientHeader> header = chart_.HeaderToPrint();
    if (!header)
        return;
    modGlobals::Trap([&] {
        ResultBrowser::Labresultviewer& viewer = LabViewer();
        // The request and its slip of one row: the row clicked last.
        SetViewerFromChart(viewer, index == 1 ? LabView::PerChargeSlip : LabView::PerExam, SelectedLabSlip, SelectedLabExam,
                           *header, session::App().session.CurrentUser->EmployeeCode());
        viewer.Show_Results();
    });
}

void ResultTabPage::cmdExitResultL_Click(int index)
{
    if (index == 1)
        modGlobals::Trap([this] { LoadLabResults(); });
}

void ResultTabPage::cmdTabular_Click()
{
    const bool showTable = mshflexLabTabular->isHidden();
    mshflexLabTabular->setVisible(showTable);
    mshflexLab->setVisible(!showTable);
    cmdTabular->setText(showTable ? QStringLiteral("View Complete List") : QStringLiteral("View Tabular Format"));
    for (QPushButton* view : cmdLabView)
        view->setEnabled(!showTable);
}

void ResultTabPage::mshflexLabTabular_Click()
{
    const int row = mshflexLabTabular->currentIndex().row();
    if (row < 0 || Cell(*mshflexLabTabular, row, 1).trimmed().isEmpty())
        return;
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), QStringLiteral("View Graph?")) != ui::Button::Yes)
        return;
    modGlobals::Trap([&] {
        ReportRoute route;
        route.templateName = QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt");
        route.values = {chart_.ChartIdNum().trimmed(), Cell(*mshflexLabTabular, row, mshflexLabTabular->model()->columnCount() - 1).trimmed()};
        OpenRoute(route);
    });
}

void ResultTabPage::cmdPrintTab_Click()
{
    const std::optional<session::PatientHeader> read = chart_.HeaderToPrint();
    if (!read)
        return;
    modGlobals::Trap([&] {
        const session::PatientHeader& header = *read;
        const TabularPatient patient{header.txtPno.trimmed(),    header.txtPatient.trimmed(), header.txtSex.trimmed(),
                                     header.txtAge.trimmed(),    header.txtDoctor2.trimmed(), header.txtBloodType.trimmed()};
        if (!session::Switches().HistoricalUseLabFormat()) {
            OpenRoute(PlainTabularRoute(patient));
            return;
        }
        frmReport::Show(QStringLiteral("Enter Report Date for Historical Laboratory Result"));
        const menu_reports::ReportAnswers& picked = menu_reports::Answers();
        if (picked.ReportDateFrom.isEmpty() && picked.ReportDateTo.isEmpty())
            return;
        if (session::Switches().LabTabularSelection()) {
            frmSelectLabExam::ShowFor(patient.hospNum, patient.name, patient.sex, patient.age, patient.doctor, patient.bloodType,
                                      picked.ReportDateFrom, picked.ReportDateTo);
            return;
        }
        OpenRoute(HistoricalTabularRoute(patient, picked.ReportDateFrom, picked.ReportDateTo, QString(), false));
    });
}

}  // namespace results
