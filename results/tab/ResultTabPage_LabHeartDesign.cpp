// The Laboratory and Heart Station sub-tabs' controls and their layout.
#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "results/laboratory/LaboratoryGrids.h"
#include "results/tab/ResultLists.h"
#include "results/tab/ResultTabPage.h"
#include "results/tab/ResultTabPage_Widgets.h"
#include "session/shared/lists/GridBinding.h"

namespace results {

using namespace widgets;

QWidget* ResultTabPage::CreateLaboratoryTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption(QStringLiteral("List of Examinations"), page));
    mshflexLab = modGlobals::NewListView(page, QStringLiteral("mshflexLab"));
    mshflexLabTabular = modGlobals::NewListView(page, QStringLiteral("mshflexLabTabular"));
    mshflexLabTabular->hide();
    layout->addWidget(mshflexLab, 1);
    layout->addWidget(mshflexLabTabular, 1);
    cmdLabView[0] = Button(QStringLiteral("View Result Per Exam"), page, QStringLiteral("cmdLabView(0)"));
    cmdLabView[1] = Button(QStringLiteral("View Result Per ChargeSlip"), page, QStringLiteral("cmdLabView(1)"));
    cmdTabular = Button(QStringLiteral("View Tabular Format"), page, QStringLiteral("cmdTabular"));
    cmdPrintTab = Button(QStringLiteral("Print Tabular Format"), page, QStringLiteral("cmdPrintTab"));
    cmdExitResultL[1] = Button(QStringLiteral("Refresh"), page, QStringLiteral("cmdExitResultL(1)"));
    cmdTabular->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdTabular);
    buttons->addWidget(cmdPrintTab);
    buttons->addStretch(1);
    buttons->addWidget(cmdExitResultL[1]);
    for (QPushButton* view : cmdLabView) {
        view->setEnabled(false);
        buttons->addWidget(view);
    }
    layout->addLayout(buttons);
    LaboratoryListModel(*mshflexLab);
    return page;
}

QWidget* ResultTabPage::CreateHeartStationTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption(QStringLiteral("List of Examinations"), page));
    mshflexHeart = modGlobals::NewListGrid(page, QStringLiteral("mshflexHeart"));
    layout->addWidget(mshflexHeart, 2);
    fraHeart = Named(new QGroupBox(page), QStringLiteral("fraHeart"));
    const char* const captions[] = {"Request No.", "Exam Date", "Result Date", "Exam Name", "Attending Doctor", "Cardiologist"};
    QList<std::pair<QLabel*, QLabel*>> pairs;
    for (int i = 0; i < 6; ++i) {
        lblHeart[std::size_t(i)] = Named(new QLabel(QLatin1String(captions[i]), fraHeart), QStringLiteral("lblHeart(%1)").arg(i));
        lblHeart[std::size_t(i + 6)] = ValueLabel(fraHeart, QStringLiteral("lblHeart(%1)").arg(i + 6));
        pairs.append(std::make_pair(lblHeart[std::size_t(i)], lblHeart[std::size_t(i + 6)]));
    }
    fraHeart->setLayout(DetailsLayout(pairs));
    layout->addWidget(fraHeart, 1);
    cmdExitResultE[1] = Button(QStringLiteral("Refresh"), page, QStringLiteral("cmdExitResultE(1)"));
    cmdExitResultE[2] = Button(QStringLiteral("View"), page, QStringLiteral("cmdExitResultE(2)"));
    layout->addLayout(ButtonRow(cmdExitResultE[1], cmdExitResultE[2]));
    LayOutEmpty(*mshflexHeart, LayoutOf(ResultList::HeartStation));
    return page;
}

void ResultTabPage::ConnectLabHeartControls()
{
    connect(mshflexLab, &QTableView::clicked, this, [this] { mshflexLab_Click(); });
    connect(mshflexLabTabular, &QTableView::clicked, this, [this] { mshflexLabTabular_Click(); });
    for (int index : {0, 1})
        connect(cmdLabView[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdLabView_Click(index); });
    connect(cmdExitResultL[1], &QPushButton::clicked, this, [this] { cmdExitResultL_Click(1); });
    connect(cmdTabular, &QPushButton::clicked, this, [this] { cmdTabular_Click(); });
    connect(cmdPrintTab, &QPushButton::clicked, this, [this] { cmdPrintTab_Click(); });
    connect(mshflexHeart, &QTableWidget::cellClicked, this, [this] { mshflexHeart_Click(); });
    for (int index : {1, 2})
        connect(cmdExitResultE[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdExitResultE_Click(index); });
}

}  // namespace results
