// The result tab's controls and their layout: the sub-tab control filling the page, each department's list
// above its details and buttons.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "results/tab/ResultTabPage.h"
#include "results/tab/ResultTabPage_Widgets.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"

namespace results {

using namespace widgets;

namespace {

// A frame holding one reading box, which fills it.
QGroupBox* ReadingFrame(QWidget* page, const QString& frameName, const QString& boxName, QTextEdit*& box)
{
    auto* frame = Named(new QGroupBox(page), frameName);
    box = ReadingBox(frame, boxName);
    (new QVBoxLayout(frame))->addWidget(box);
    return frame;
}

}  // namespace

QWidget* ResultTabPage::CreateRadiologyTab(const RadiologyPanel& panel)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption(QStringLiteral("List of Examinations"), page));
    QTableWidget* grid = modGlobals::NewListGrid(page, QLatin1String(panel.grid));
    layout->addWidget(grid, 2);
    if (panel.department == RadiologyDepartment::Xray)
        mshflexXray = grid;
    else if (panel.department == RadiologyDepartment::Ultrasound)
        mshflexUltra = grid;
    else
        mshflexCT = grid;

    QList<std::pair<QLabel*, QLabel*>> pairs;
    for (int detail = 0; detail < kPanelDetails; ++detail) {
        const int caption = panel.captionLabels[std::size_t(detail)];
        const int value = panel.valueLabels[std::size_t(detail)];
        lblXrayInfo[std::size_t(caption)] = Named(new QLabel(DetailCaption(panel, detail), page), QStringLiteral("lblXrayInfo(%1)").arg(caption));
        lblXrayInfo[std::size_t(value)] = ValueLabel(page, QStringLiteral("lblXrayInfo(%1)").arg(value));
        pairs.append(std::make_pair(lblXrayInfo[std::size_t(caption)], lblXrayInfo[std::size_t(value)]));
    }
    auto* lower = new QHBoxLayout;
    lower->addLayout(DetailsLayout(pairs), 1);
    auto* reading = new QVBoxLayout;
    reading->addWidget(Caption(QStringLiteral("Interpretation"), page));
    QTextEdit* box = ReadingBox(page, QLatin1String(panel.interpretationBox));
    reading->addWidget(box);
    lower->addLayout(reading, 2);
    layout->addLayout(lower, 2);
    if (panel.department == RadiologyDepartment::Xray)
        txtXrayInterp = box;
    else if (panel.department == RadiologyDepartment::Ultrasound)
        txtUltraInterp = box;
    else
        txtCTInterp = box;

    std::array<QPushButton*, 3>& buttons = ButtonsOf(panel);
    buttons[0] = Button(QStringLiteral("Refresh"), page, QStringLiteral("%1(0)").arg(QLatin1String(panel.buttons)));
    buttons[2] = Button(QStringLiteral("View"), page, QStringLiteral("%1(2)").arg(QLatin1String(panel.buttons)));
    layout->addLayout(ButtonRow(buttons[0], buttons[2]));
    return page;
}

QWidget* ResultTabPage::CreateRehabilitationTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    mshflexPT = modGlobals::NewListGrid(page, QStringLiteral("mshflexPT"));
    layout->addWidget(mshflexPT, 2);
    auto* boxes = new QHBoxLayout;
    const char* const captions[] = {"Result", "Initial Evaluation", "Endorsement"};
    for (int i = 0; i < 3; ++i) {
        fraPT[std::size_t(i)] = Named(new QGroupBox(QLatin1String(captions[i]), page), QStringLiteral("fraPT(%1)").arg(i));
        txtPT[std::size_t(i)] = ReadingBox(fraPT[std::size_t(i)], QStringLiteral("txtPT(%1)").arg(i));
        (new QVBoxLayout(fraPT[std::size_t(i)]))->addWidget(txtPT[std::size_t(i)]);
        boxes->addWidget(fraPT[std::size_t(i)]);
    }
    layout->addLayout(boxes, 1);
    return page;
}

namespace {

// The nuclear and pulmonary details: captions 0 to 4 in the order given, each with its value label
// (5 transaction number, 6 transaction date, 7 result date, 8 exam name, 9 doctor) beside it.
QGridLayout* ReadingDetails(QWidget* page, std::array<QLabel*, 10>& labels, const char* name, const char* const (&captions)[5],
                            const int (&valueOf)[5])
{
    QList<std::pair<QLabel*, QLabel*>> pairs;
    for (int i = 0; i < 5; ++i) {
        labels[std::size_t(i)] = Named(new QLabel(QLatin1String(captions[i]), page), QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        labels[std::size_t(valueOf[i])] = ValueLabel(page, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(valueOf[i]));
        pairs.append(std::make_pair(labels[std::size_t(i)], labels[std::size_t(valueOf[i])]));
    }
    return DetailsLayout(pairs);
}

}  // namespace

QWidget* ResultTabPage::CreateNuclearTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->addWidget(Caption(QStringLiteral("List of Examinations"), page), 0, 0);
    mshflexNuclear = modGlobals::NewListGrid(page, QStringLiteral("mshflexNuclear"));
    layout->addWidget(mshflexNuclear, 1, 0);
    layout->addWidget(Caption(QStringLiteral("Interpretation"), page), 0, 1);
    fraInterpretation = ReadingFrame(page, QStringLiteral("fraInterpretation"), QStringLiteral("txtNucInterp"), txtNucInterp);
    layout->addWidget(fraInterpretation, 1, 1);
    const char* const captions[] = {"Trans. No.", "Exam Name", "Trans. Date", "Attending Dr.", "Result Date"};
    const int valueOf[] = {5, 8, 6, 9, 7};
    layout->addLayout(ReadingDetails(page, lblNuclearInfo, "lblNuclearInfo", captions, valueOf), 2, 0, 1, 2);
    cmdNuclear[0] = Button(QStringLiteral("Refresh"), page, QStringLiteral("cmdNuclear(0)"));
    layout->addWidget(cmdNuclear[0], 3, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return page;
}

QWidget* ResultTabPage::CreatePulmonaryTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    lblHead[10] = Named(Caption(QStringLiteral("List of Examinations"), page), QStringLiteral("lblHead(10)"));
    lblHead[11] = Named(Caption(QStringLiteral("Interpretation"), page), QStringLiteral("lblHead(11)"));
    layout->addWidget(lblHead[10], 0, 0);
    layout->addWidget(lblHead[11], 0, 1);
    mshflexPulmo = modGlobals::NewListGrid(page, QStringLiteral("mshflexPulmo"));
    layout->addWidget(mshflexPulmo, 1, 0);
    fraPulmo = ReadingFrame(page, QStringLiteral("fraPulmo"), QStringLiteral("txtPulmoInterpretation"), txtPulmoInterpretation);
    layout->addWidget(fraPulmo, 1, 1);
    const char* const captions[] = {"Trans. No.", "Trans. Date", "Result Date", "Exam Name", "Doctor"};
    const int valueOf[] = {5, 6, 7, 8, 9};
    layout->addLayout(ReadingDetails(page, lblPulmoInfo, "lblPulmoInfo", captions, valueOf), 2, 0, 1, 2);
    cmdPulmo[0] = Button(QStringLiteral("Refresh"), page, QStringLiteral("cmdPulmo(0)"));
    cmdPulmoView = Button(QStringLiteral("View"), page, QStringLiteral("cmdPulmoView"));
    layout->addLayout(ButtonRow(cmdPulmo[0], cmdPulmoView), 3, 0, 1, 2);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return page;
}

QWidget* ResultTabPage::CreateNeurologyTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    mshflexNeuro = modGlobals::NewListGrid(page, QStringLiteral("mshflexNeuro"));
    layout->addWidget(mshflexNeuro);
    cmdNeuro[0] = Button(QStringLiteral("Refresh"), page, QStringLiteral("cmdNeuro(0)"));
    cmdNeuro[1] = Button(QStringLiteral("View"), page, QStringLiteral("cmdNeuro(1)"));
    layout->addLayout(ButtonRow(cmdNeuro[0], cmdNeuro[1]));
    return page;
}

void ResultTabPage::CreateControls()
{
    setObjectName(QStringLiteral("fraResults"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabSSTab2 = Named(new QTabWidget(this), QStringLiteral("tabSSTab2"));
    layout->addWidget(tabSSTab2);
    for (const SubTab& tab : SubTabs()) {
        QWidget* page = nullptr;
        if (tab.index <= kSubCT)
            page = CreateRadiologyTab(RadiologyPanels()[std::size_t(tab.index)]);
        else if (tab.index == kSubRehabilitation)
            page = CreateRehabilitationTab();
        else if (tab.index == kSubNuclear)
            page = CreateNuclearTab();
        else if (tab.index == kSubPulmonary)
            page = CreatePulmonaryTab();
        else if (tab.index == kSubNeurology)
            page = CreateNeurologyTab();
        else if (tab.index == kSubLaboratory)
            page = CreateLaboratoryTab();
        else
            page = CreateHeartStationTab();
        page->setObjectName(QStringLiteral("tabSSTab2(%1)").arg(tab.index));
        tabSSTab2->addTab(page, QLatin1String(tab.caption));
    }
    for (QTableWidget* grid : {mshflexXray, mshflexUltra, mshflexCT})
        LayOutEmpty(*grid, LayoutOf(grid == mshflexXray ? ResultList::Xray : grid == mshflexUltra ? ResultList::Ultrasound : ResultList::CT));
    LayOutEmpty(*mshflexPT, LayoutOf(ResultList::Rehabilitation));
    LayOutEmpty(*mshflexNuclear, LayoutOf(ResultList::Nuclear));
    LayOutEmpty(*mshflexPulmo, LayoutOf(ResultList::Pulmonary));
    LayOutEmpty(*mshflexNeuro, LayoutOf(ResultList::Neurology));
}

void ResultTabPage::ConnectControls()
{
    connect(tabSSTab2, &QTabWidget::currentChanged, this, [this](int) { tabSSTab2_Click(); });
    connect(mshflexXray, &QTableWidget::cellClicked, this, [this] { mshflexXray_Click(); });
    connect(mshflexUltra, &QTableWidget::cellClicked, this, [this] { mshflexUltra_Click(); });
    connect(mshflexCT, &QTableWidget::cellClicked, this, [this] { mshflexCT_Click(); });
    for (int index : {0, 2}) {
        connect(cmdResultX[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdResultX_Click(index); });
        connect(cmdResultU[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdResultU_Click(index); });
        connect(cmdCTExit[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdCTExit_Click(index); });
    }
    connect(mshflexPT, &QTableWidget::cellClicked, this, [this] { mshflexPT_Click(); });
    connect(mshflexNuclear, &QTableWidget::cellClicked, this, [this] { mshflexNuclear_Click(); });
    connect(mshflexPulmo, &QTableWidget::cellClicked, this, [this] { mshflexPulmo_Click(); });
    connect(mshflexNeuro, &QTableWidget::cellClicked, this, [this] { mshflexNeuro_Click(); });
    connect(cmdNuclear[0], &QPushButton::clicked, this, [this] { cmdNuclear_Click(0); });
    connect(cmdPulmo[0], &QPushButton::clicked, this, [this] { cmdPulmo_Click(0); });
    connect(cmdPulmoView, &QPushButton::clicked, this, [this] { cmdPulmoView_Click(); });
    for (int index : {0, 1})
        connect(cmdNeuro[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdNeuro_Click(index); });
    ConnectLabHeartControls();
}

void ResultTabPage::ApplySiteSetUp()
{
    const session::ProgramState& app = session::App();
    for (const SubTab& tab : SubTabs())
        tabSSTab2->setTabVisible(tab.index, SubTabShownAtSite(tab.index, app.site.SiteCode));
    for (const RadiologyPanel& panel : RadiologyPanels())
        ButtonsOf(panel)[2]->setVisible(session::SiteSettings().IsNursePrint);
}

}  // namespace results
