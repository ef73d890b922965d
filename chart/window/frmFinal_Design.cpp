// The chart's controls and their layout: the header across the top, the button bar down the right edge,
// the tab strip below the header.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "chart/ChartRules.h"
#include "chart/window/frmFinal.h"
#include "platform/ui/BackColour.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Named.h"
#include "session/core/ProgramState.h"
#include "session/orders/CatalogueListModel.h"
#include "session/orders/OrderBasket.h"

namespace chart {

using ui::Named;

namespace {

QLineEdit* HeaderBox(QWidget* parent, const char* name)
{
    auto* box = Named(new QLineEdit(parent), QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

QListView* ExamListView(QWidget* parent, const char* name, orders::CatalogueListModel* model)
{
    auto* list = Named(new QListView(parent), QLatin1String(name));
    list->setModel(model);
    list->setUniformItemSizes(true);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    list->setFont(fixed);
    return list;
}

}  // namespace

QWidget* frmFinal::CreateHeader()
{
    fraDashBoard = Named(new QGroupBox(this), QStringLiteral("fraDashBoard"));
    auto* grid = new QGridLayout(fraDashBoard);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < int(lblFinal.size()); ++i)
        lblFinal[std::size_t(i)] = Named(new QLabel(fraDashBoard), QStringLiteral("lblFinal(%1)").arg(i));

    txtPatient = Named(new QLineEdit(fraDashBoard), QStringLiteral("txtPatient"));
    txtID = HeaderBox(fraDashBoard, "txtID");
    txtPno = HeaderBox(fraDashBoard, "txtPno");
    txtDoctor1 = HeaderBox(fraDashBoard, "txtDoctor1");
    txtDoctor2 = HeaderBox(fraDashBoard, "txtDoctor2");
    txtDoctor3 = HeaderBox(fraDashBoard, "txtDoctor3");
    txtDateAdmitted = HeaderBox(fraDashBoard, "txtDateAdmitted");
    txtTimeAdmitted = HeaderBox(fraDashBoard, "txtTimeAdmitted");
    txtTimeAdmitted->hide();
    txtDateDischarged = HeaderBox(fraDashBoard, "txtDateDischarged");
    txtDob = HeaderBox(fraDashBoard, "txtDob");
    txtRoom = HeaderBox(fraDashBoard, "txtRoom");
    txtAge = HeaderBox(fraDashBoard, "txtAge");
    txtSex = HeaderBox(fraDashBoard, "txtSex");
    txtBloodType = HeaderBox(fraDashBoard, "txtBloodType");
    txtStatus = HeaderBox(fraDashBoard, "txtStatus");
    txtAdiet = HeaderBox(fraDashBoard, "txtAdiet");
    txtDiagnosis = HeaderBox(fraDashBoard, "txtDiagnosis");
    txtAccount = HeaderBox(fraDashBoard, "txtAccount");
    txtHt = HeaderBox(fraDashBoard, "txtHt");
    txtWt = HeaderBox(fraDashBoard, "txtWt");
    Label20 = Named(new QLabel(fraDashBoard), QStringLiteral("Label20"));
    for (int i = 0; i < 2; ++i) {
        lblPhilhealth[std::size_t(i)] = Named(new QLabel(fraDashBoard), QStringLiteral("lblPhilhealth(%1)").arg(i));
        Label2[std::size_t(i)] = Named(new QLabel(fraDashBoard), QStringLiteral("Label2(%1)").arg(i));
    }
    lblPhilhealth[0]->setText(QStringLiteral("PHIC TYPE:"));
    Shape2 = Named(new QFrame(fraDashBoard), QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    Shape2->setLayout(new QHBoxLayout);
    Shape2->layout()->setContentsMargins(2, 0, 2, 0);
    Shape2->layout()->addWidget(Label2[1]);
    Shape2->hide();
    QFont bold = lblPhilhealth[1]->font();
    bold.setBold(true);
    lblPhilhealth[1]->setFont(bold);
    Label20->setFont(bold);
    // A palette and a font rather than a style sheet: Qt sets a style sheet's style up and tears it down
    // again at every opening, at more cost than the rest of the header's captions.
    Label2[1]->setFont(bold);
    ui::SetForeColour(*Label2[1], QColor(0xC0, 0, 0));

    // Caption, box, caption, box ... one header row at a time; the caption numbers are the header's own.
    struct Cell {
        int caption;
        const char* text;
        QWidget* box;
        int span;
    };
    const Cell rows[4][4] = {
        {{0, "Patient Name", txtPatient, 3}, {1, "Admission#", txtID, 1}, {2, "Hospital #", txtPno, 1}, {3, "ADM. Date", txtDateAdmitted, 1}},
        {{4, "DCR. Date", txtDateDischarged, 1}, {5, "Room #", txtRoom, 1}, {6, "Birthdate", txtDob, 1}, {7, "Age", txtAge, 1}},
        {{9, "Sex", txtSex, 1}, {10, "Status", txtStatus, 1}, {11, "B.T.", txtBloodType, 1}, {12, "Diet", txtAdiet, 1}},
        {{13, "Adm. Diagnosis", txtDiagnosis, 3}, {15, "Admitting Dr.:", txtDoctor1, 1}, {16, "Attending Dr.:", txtDoctor2, 1},
         {17, "Attending Dr.", txtDoctor3, 1}},
    };
    for (int r = 0; r < 4; ++r) {
        int column = 0;
        for (const Cell& cell : rows[r]) {
            lblFinal[std::size_t(cell.caption)]->setText(QLatin1String(cell.text));
            grid->addWidget(lblFinal[std::size_t(cell.caption)], r, column++);
            grid->addWidget(cell.box, r, column, 1, cell.span == 3 ? 1 : 1);
            ++column;
        }
    }
    lblFinal[14]->setText(QStringLiteral("Ht.           cm."));
    lblFinal[8]->setText(QStringLiteral("Wt.       kg."));
    lblFinal[18]->setText(QStringLiteral("Patient Acct."));
    lblFinal[20]->setText(QStringLiteral("Adm. Type:"));
    auto* lastRow = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{lblFinal[14], txtHt, lblFinal[8], txtWt, lblFinal[18], txtAccount,
                                                           lblFinal[20], Label20, lblPhilhealth[0], lblPhilhealth[1], Shape2})
        lastRow->addWidget(widget);
    lastRow->addStretch(1);
    grid->addLayout(lastRow, 4, 0, 1, 8);
    // The service, which can be long, has a line of its own: at the end of the row above it widened the chart
    // past a 1024-pixel screen (a label that wraps instead costs every opening a layout by height for width).
    grid->addWidget(lblFinal[21], 5, 0, 1, 8);
    txtHt->setMaximumWidth(60);
    txtWt->setMaximumWidth(60);
    lblFinal[21]->hide();
    lblFinal[19]->setText(QStringLiteral("Other Departments"));
    return fraDashBoard;
}

QWidget* frmFinal::CreateButtonBar()
{
    auto* bar = new QWidget(this);
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < int(cmdNextPatient.size()); ++i)
        cmdNextPatient[std::size_t(i)] = Named(new QPushButton(bar), QStringLiteral("cmdNextPatient(%1)").arg(i));
    for (const ButtonDesign& design : ButtonBarDesign()) {
        QPushButton* button = cmdNextPatient[std::size_t(design.index)];
        button->setText(design.caption);
        button->setVisible(!design.hidden);
        button->setEnabled(!design.disabled);
        column->addWidget(button);
    }
    // The one caption too long for the bar is the one button two lines high.
    cmdDischargeMedication = Named(new QPushButton(QStringLiteral("Discharge Instructions and Medications\nSheet/Home Care Plan"), bar),
                                   QStringLiteral("cmdDischargeMedication"));
    cmdDischargeMedication->hide();
    column->addWidget(cmdDischargeMedication);
    column->addSpacing(24);
    cmdExit = Named(new QPushButton(QStringLiteral("&Back to Patient List"), bar), QStringLiteral("cmdExit"));
    column->addWidget(cmdExit);
    column->addStretch(1);
    // As wide as its longest caption line.
    int widest = 0;
    for (QPushButton* button : bar->findChildren<QPushButton*>())
        for (const QString& line : button->text().split(QLatin1Char('\n')))
            widest = std::max(widest, button->fontMetrics().horizontalAdvance(line));
    bar->setFixedWidth(std::max(200, widest + 24));
    return bar;
}

QWidget* frmFinal::CreateSendRequestsTab()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    fraCommonExams = Named(new QGroupBox(QStringLiteral("Common Diagnostic Exams"), page), QStringLiteral("fraCommonExams"));
    pageLayout->addWidget(fraCommonExams);
    auto* grid = new QGridLayout(fraCommonExams);
    lstListLaboratory = ExamListView(fraCommonExams, "lstListLaboratory", laboratory_);
    lstListXray = ExamListView(fraCommonExams, "lstListXray", xray_);
    lstListUltra = ExamListView(fraCommonExams, "lstListUltra", ultra_);
    lstListOthers = ExamListView(fraCommonExams, "lstListOthers", others_);
    const std::pair<const char*, QListView*> lists[] = {
        {"Laboratory", lstListLaboratory}, {"Xray", lstListXray}, {"Ultrasound", lstListUltra}};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QLatin1String(lists[i].first), fraCommonExams), 0, i);
        grid->addWidget(lists[i].second, 1, i);
    }
    lblFinal[19]->setParent(fraCommonExams);
    grid->addWidget(lblFinal[19], 0, 3);
    grid->addWidget(lstListOthers, 1, 3);
    lblLabel16 = Named(new QLabel(QStringLiteral("ORDER LIST"), fraCommonExams), QStringLiteral("lblLabel16"));
    grid->addWidget(lblLabel16, 0, 4);
    mshflexOrders = Named(new QTableView(fraCommonExams), QStringLiteral("mshflexOrders"));
    mshflexOrders->setModel(basket_);
    mshflexOrders->verticalHeader()->hide();
    mshflexOrders->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexOrders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexOrders->installEventFilter(this);
    grid->addWidget(mshflexOrders, 1, 4);
    grid->setColumnStretch(4, 2);
    for (int i = 0; i < 4; ++i)
        grid->setColumnStretch(i, 1);

    cmdLabMore = Named(new QPushButton(QStringLiteral("Search Laboratory Exams"), fraCommonExams), QStringLiteral("cmdLabMore"));
    cmdXrayMore = Named(new QPushButton(QStringLiteral("Search Xray Exams"), fraCommonExams), QStringLiteral("cmdXrayMore"));
    cmdUltraMore = Named(new QPushButton(QStringLiteral("Search Ultrasound Exams"), fraCommonExams), QStringLiteral("cmdUltraMore"));
    cmdDelete = Named(new QPushButton(QStringLiteral("&Delete"), fraCommonExams), QStringLiteral("cmdDelete"));
    cmdSave = Named(new QPushButton(QStringLiteral("&Save"), fraCommonExams), QStringLiteral("cmdSave"));
    // One row across the lists, so that the lists can be narrower than their buttons' captions and the chart
    // still fits a 1024-pixel screen beside its button bar.
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(cmdLabMore);
    searchRow->addWidget(cmdXrayMore);
    searchRow->addWidget(cmdUltraMore);
    searchRow->addStretch(1);
    grid->addLayout(searchRow, 2, 0, 1, 4);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(cmdSave);
    saveRow->addWidget(cmdDelete);
    grid->addLayout(saveRow, 2, 4);

    // The profile members travel with the basket and are not shown.
    mshflexProfileList = Named(new QTableWidget(fraCommonExams), QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();
    return page;
}

QWidget* frmFinal::CreateRequestStatusTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    mshflexReports = Named(new QTableWidget(page), QStringLiteral("mshflexReports"));
    mshflexReports->verticalHeader()->hide();
    mshflexReports->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexReports->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmdRevoke = Named(new QPushButton(QStringLiteral("Revoke"), page), QStringLiteral("cmdRevoke"));
    cmdRevoke->hide();
    cmdViewSOP = Named(new QPushButton(QStringLiteral("View SOP"), page), QStringLiteral("cmdViewSOP"));
    layout->addWidget(mshflexReports, 0, 1);
    layout->addWidget(cmdRevoke, 1, 0);
    layout->addWidget(cmdViewSOP, 1, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    ConnectRequestStatus();
    pageWaits_[kTabRequestStatus] = true;
    return page;
}

void frmFinal::CreateTabs()
{
    tabSSTab1 = Named(new QTabWidget(this), QStringLiteral("tabSSTab1"));
    for (int tab : {kTabSendRequests, kTabRequestStatus}) {
        QWidget* page = tab == kTabSendRequests ? CreateSendRequestsTab() : CreateRequestStatusTab();
        page->setObjectName(QStringLiteral("tabSSTab1(%1)").arg(tab));
        pages_[std::size_t(tab)] = page;
        tabSSTab1->addTab(page, TabCaption(tab, QString()));
    }
    txtDoctor2->installEventFilter(this);
    // Until the header has loaded, no tab can be chosen.
    tabSSTab1->setEnabled(false);
}

// The other libraries' pages are made as the chart opens, never ahead: they read the Patient List's mode
// and the site's settings when they are made.
void frmFinal::CreateLaterTabs()
{
    for (int tab = kTabRequestStatus + 1; tab < kChartTabCount; ++tab) {
        QWidget* page = nullptr;
        if (tab == kTabScheduleOperation)
            pageWaits_[std::size_t(tab)] = true;
        else if (Hooks().Pages[std::size_t(tab)])
            page = Hooks().Pages[std::size_t(tab)](*this);
        if (!page)
            page = new QWidget;
        page->setObjectName(QStringLiteral("tabSSTab1(%1)").arg(tab));
        pages_[std::size_t(tab)] = page;
        tabSSTab1->addTab(page, TabCaption(tab, QString()));
    }
    tabSSTab1->setTabVisible(kTabScheduleOperation, false);
    // The schedule offers the server's day of the chart's opening, whenever its page is built.
    scheduleOffered_ = session::App().session.ServerNow;
}

void frmFinal::EnsureTabPage(int tab)
{
    if (tab < 0 || tab >= kChartTabCount || !pageWaits_[std::size_t(tab)])
        return;
    pageWaits_[std::size_t(tab)] = false;
    QWidget& page = *pages_[std::size_t(tab)];
    if (tab == kTabScheduleOperation) {
        BuildScheduleTab(page);
    } else if (tab == kTabRequestStatus) {
        BuildRequestStatusPage(page);
    }
}

void frmFinal::CreateControls()
{
    setObjectName(QStringLiteral("frmFinal"));
    setWindowTitle(QStringLiteral("Clinical Procedures"));
    basket_ = new orders::OrderBasketModel(this);
    laboratory_ = new orders::CatalogueListModel(this);
    xray_ = new orders::CatalogueListModel(this);
    ultra_ = new orders::CatalogueListModel(this);
    others_ = new orders::CatalogueListModel(this);

    auto* top = new QGridLayout(this);
    top->addWidget(CreateHeader(), 0, 0);
    CreateTabs();
    top->addWidget(tabSSTab1, 1, 0);
    top->addWidget(CreateButtonBar(), 0, 1, 2, 1);
    top->setRowStretch(1, 1);
    top->setColumnStretch(0, 1);

    pctMeter = Named(new QWidget(this), QStringLiteral("pctMeter"));
    lblMeter = Named(new QLabel(QStringLiteral("Loading requests..."), pctMeter), QStringLiteral("lblMeter"));
    // Made with the meter it shows in: made before it, with no parent, each chart left it behind when it closed.
    ProgressBarMeter = Named(new QProgressBar(pctMeter), QStringLiteral("ProgressBarMeter"));
    pctMeter->hide();

    Timer1 = Named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    tmrPrecautions = Named(new QTimer(this), QStringLiteral("tmrPrecautions"));
    tmrPrecautions->setInterval(60000);
    tmrBlinkPrecautions = Named(new QTimer(this), QStringLiteral("tmrBlinkPrecautions"));
    tmrBlinkPrecautions->setInterval(50);
}

void frmFinal::ConnectControls()
{
    connect(Timer1, &QTimer::timeout, this, &frmFinal::Timer1_Timer);
    connect(tmrPrecautions, &QTimer::timeout, this, &frmFinal::tmrPrecautions_Timer);
    connect(tmrBlinkPrecautions, &QTimer::timeout, this, &frmFinal::tmrBlinkPrecautions_Timer);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    ui::OnCloseBox(*this, [this] { cmdExit_Click(); });
    // The program's Exit asks what the chart's own Exit asks; the program's shutdown then closes it.
    ui::OnExitQuestion(*this, [this] { return AgreesToLeave(); }, {});
    for (int i = 0; i < int(cmdNextPatient.size()); ++i)
        connect(cmdNextPatient[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdNextPatient_Click(i); });
    connect(tabSSTab1, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = shownTab_;
        shownTab_ = tabSSTab1->currentIndex();
        EnsureTabPage(shownTab_);
        tabSSTab1_Click(previous);
    });
    ConnectOrdering();
    ConnectBarKeysAndSchedule();
}

}  // namespace chart
