#include "results/alerts/LabResultListWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "results/alerts/LabResultListModel.h"
#include "results/alerts/ResultAlertsData.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/MdiHost.h"
#include "platform/ui/BackColour.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"

namespace results {

LabResultListWindow::LabResultListWindow(const LabListDesign& design) : design_(design)
{
    setObjectName(QLatin1String(design.windowName));
    setWindowTitle(QLatin1String(design.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    fraList = new QGroupBox(QStringLiteral("List of Patients"), this);
    grdNewPx = modGlobals::NewListView(fraList, QStringLiteral("grdNewPx"));
    list = new LabResultListModel(design.layout, design.tagColumn, this);
    grdNewPx->setModel(list);
    // The layout's widths stand whatever the rows hold: no column is measured against its cells.
    modGlobals::SetColumnWidthsInTwips(*grdNewPx, design.layout.twips);
    for (int column = 0; column < design.layout.columns; ++column)
        grdNewPx->setColumnHidden(column, column < design.layout.twips.size() && design.layout.twips[column] == 0);
    alert_grids::SetBackground(*grdNewPx, alert_grids::FromBgr(design.backBgr));
    (new QVBoxLayout(fraList))->addWidget(grdNewPx);
    fraLegend = new QGroupBox(this);
    fraLegend->setObjectName(QStringLiteral("fraLegend"));
    lblLegend = new QLabel(QLatin1String(design.legend), fraLegend);
    lblLegend->setObjectName(QStringLiteral("lblLegend"));
    lblLegend->setAutoFillBackground(true);
    ui::SetBackColour(*lblLegend, alert_grids::FromBgr(design.backBgr));
    cmdAcknowledge = modGlobals::CommandButton(QStringLiteral("&Received"), QStringLiteral("cmdAcknowledge"), fraLegend);
    cmdRefresh = modGlobals::CommandButton(QStringLiteral("&Refresh"), QStringLiteral("cmdRefresh"), fraLegend);
    cmdPrintList = modGlobals::CommandButton(QStringLiteral("&Print List"), QStringLiteral("cmdPrintList"), fraLegend);
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), fraLegend);
    auto* buttons = new QHBoxLayout(fraLegend);
    buttons->addWidget(lblLegend);
    buttons->addStretch(1);
    for (QPushButton* button : {cmdAcknowledge, cmdRefresh, cmdPrintList, cmdClose})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraList, 1);
    layout->addWidget(fraLegend);
    resize(1040, 420);
    connect(cmdRefresh, &QPushButton::clicked, this, &LabResultListWindow::cmdRefresh_Click);
    connect(cmdPrintList, &QPushButton::clicked, this, &LabResultListWindow::cmdPrintList_Click);
    connect(cmdClose, &QPushButton::clicked, this, &LabResultListWindow::cmdClose_Click);
}

void LabResultListWindow::AddButton(QPushButton* button)
{
    auto* buttons = static_cast<QHBoxLayout*>(fraLegend->layout());
    buttons->insertWidget(buttons->indexOf(cmdAcknowledge), button);
}

bool LabResultListWindow::Refresh()
{
    // A read that fails leaves the list blank, as an empty one; the error box has told the user.
    db::Recordset rows;
    const bool loaded = modGlobals::Trap([&] { rows = alerts_data::LabResultsOfState(QLatin1String(design_.state)); });
    list->Bind(rows);
    if (loaded && list->DataRows() == 0) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QLatin1String(design_.emptyMessage));
        if (design_.closesWhenEmpty) {
            cmdClose_Click();
            return false;
        }
    }
    return true;
}

void LabResultListWindow::ClearList()
{
    list->Bind(db::Recordset());
}

void LabResultListWindow::cmdPrintList_Click()
{
    modGlobals::Trap([this] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/LabResultPatientListforRelease.RPT"),
                                      {session::App().session.StationCode.trimmed(), QLatin1String(design_.state)});
        modGlobals::ShowReportViewer(false, QStringLiteral("List of Patient for Laboratory Result Release."), false, false, 125);
    });
}

void LabResultListWindow::cmdClose_Click()
{
    closed_ = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void ShowLabList(LabResultListWindow& window, bool alreadyOpen)
{
    if (!alreadyOpen) {
        if (window.Refresh())
            session::ShowMdiChild(&window);
        return;
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    else
        window.activateWindow();
}

}  // namespace results
