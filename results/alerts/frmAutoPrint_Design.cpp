#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "results/alerts/frmAutoPrint.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/WindowHelpers.h"

namespace {

struct TabDesign {
    const char* caption;
    const char* frame;
    const char* grid;
    const char* status;
    const char* progress;
    const char* all;
    const char* tagged;
    const char* close;
};

const TabDesign kTabDesigns[frmAutoPrint::kTabs] = {
    {"Laboratory", "Patients with Results", "grdResults", "lblStatus", "pbarPrint", "cmdAll", "cmdPrint", "cmdClose"},
    {"Xray", "List of Patients With Results", "mshflexRadiology(0)", "lblXray", "pbarXray", "cmdXrayPrintAll", "cmdPrintTag", "cmdXrayExit"},
    {"CT-Scan", "List of Patients With Results", "mshflexRadiology(1)", "lblCT", "pbarCT", "cmdPrintAllCT", "cmdPrintCT", "cmdCTExit"},
    {"Ultrasound", "List of Patients With Results", "mshflexRadiology(2)", "lblUltra", "pbarUltra", "cmdPrintAllUltra", "cmdPrintUltra",
     "cmdUltraExit"},
};

}  // namespace

void frmAutoPrint::BuildTabs()
{
    tabViewResults = new QTabWidget(this);
    tabViewResults->setObjectName(QStringLiteral("tabViewResults"));
    QTableWidget** grids[] = {&grdResults, &mshflexRadiology[0], &mshflexRadiology[1], &mshflexRadiology[2]};
    QLabel** labels[] = {&lblStatus, &lblXray, &lblCT, &lblUltra};
    QProgressBar** bars[] = {&pbarPrint, &pbarXray, &pbarCT, &pbarUltra};
    QPushButton** alls[] = {&cmdAll, &cmdXrayPrintAll, &cmdPrintAllCT, &cmdPrintAllUltra};
    QPushButton** taggeds[] = {&cmdPrint, &cmdPrintTag, &cmdPrintCT, &cmdPrintUltra};
    QPushButton** closes[] = {&cmdClose, &cmdXrayExit, &cmdCTExit, &cmdUltraExit};
    for (int index = 0; index < kTabs; ++index) {
        const TabDesign& design = kTabDesigns[index];
        auto* page = new QWidget(tabViewResults);
        auto* frame = new QGroupBox(QLatin1String(design.frame), page);
        QTableWidget* grid = modGlobals::NewListGrid(frame, QLatin1String(design.grid));
        (new QVBoxLayout(frame))->addWidget(grid);
        auto* status = new QLabel(page);
        status->setObjectName(QLatin1String(design.status));
        status->hide();
        auto* bar = new QProgressBar(page);
        bar->setObjectName(QLatin1String(design.progress));
        bar->hide();
        QPushButton* all = modGlobals::CommandButton(QStringLiteral("Print &All"), QLatin1String(design.all), page);
        QPushButton* tagged = modGlobals::CommandButton(QStringLiteral("&Print Tagged"), QLatin1String(design.tagged), page);
        QPushButton* close = modGlobals::CommandButton(QStringLiteral("&Close"), QLatin1String(design.close), page);
        tagged->setEnabled(false);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(frame, 1);
        layout->addWidget(status);
        layout->addWidget(bar);
        layout->addLayout(modGlobals::ButtonRow({all, tagged, close}));
        tabViewResults->addTab(page, QLatin1String(design.caption));
        *grids[index] = grid;
        *labels[index] = status;
        *bars[index] = bar;
        *alls[index] = all;
        *taggeds[index] = tagged;
        *closes[index] = close;

        const Tab tab = Tab(index);
        connect(grid, &QTableWidget::cellClicked, this, [this, tab] { Grid_Click(tab); });
        connect(all, &QPushButton::clicked, this, [this, tab] { PrintAll_Click(tab); });
        connect(tagged, &QPushButton::clicked, this, [this, tab] { PrintTagged_Click(tab); });
        connect(close, &QPushButton::clicked, this, &frmAutoPrint::Close_Click);
    }
    (new QVBoxLayout(this))->addWidget(tabViewResults);
    resize(1100, 520);
}

QTableWidget* frmAutoPrint::Grid(Tab tab) const
{
    return tab == Laboratory ? grdResults : mshflexRadiology[tab - 1];
}

QLabel* frmAutoPrint::Status(Tab tab) const
{
    QLabel* const labels[] = {lblStatus, lblXray, lblCT, lblUltra};
    return labels[tab];
}

QProgressBar* frmAutoPrint::Progress(Tab tab) const
{
    QProgressBar* const bars[] = {pbarPrint, pbarXray, pbarCT, pbarUltra};
    return bars[tab];
}

QPushButton* frmAutoPrint::PrintAllButton(Tab tab) const
{
    QPushButton* const buttons[] = {cmdAll, cmdXrayPrintAll, cmdPrintAllCT, cmdPrintAllUltra};
    return buttons[tab];
}

QPushButton* frmAutoPrint::PrintTaggedButton(Tab tab) const
{
    QPushButton* const buttons[] = {cmdPrint, cmdPrintTag, cmdPrintCT, cmdPrintUltra};
    return buttons[tab];
}
