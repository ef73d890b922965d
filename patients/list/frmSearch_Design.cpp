// The Patient List's controls and their layout: the search column on the left, the grid on the right.
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "patients/list/PatientListColumns.h"
#include "patients/list/PatientListModel.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/KeptScrollBar.h"
#include "platform/ui/ListCellDelegate.h"
#include "platform/ui/Named.h"

using ui::Named;

namespace {

constexpr int kSearchColumnWidth = 290;

QString ColourName(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

// The sign a legend shows before its caption: a box in its colour, a filled box, or the "+" mark.
QLabel* LegendSignLabel(const patients::LegendDesign& legend, QWidget* parent)
{
    auto* sign = new QLabel(parent);
    sign->setFixedSize(18, 14);
    switch (legend.sign) {
    case patients::LegendSign::Box:
        sign->setStyleSheet(QStringLiteral("border: 2px solid %1; background: white;").arg(ColourName(legend.colour)));
        break;
    case patients::LegendSign::FilledBox:
        sign->setStyleSheet(QStringLiteral("border: 1px solid %1; background: %1;").arg(ColourName(legend.colour)));
        break;
    case patients::LegendSign::Plus:
        sign->setText(QStringLiteral("+"));
        sign->setStyleSheet(QStringLiteral("color: %1; font-size: 12pt;").arg(ColourName(legend.colour)));
        sign->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        break;
    }
    return sign;
}

}  // namespace

void frmSearch::CreateControls()
{
    auto* left = new QWidget(this);
    left->setFixedWidth(kSearchColumnWidth);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);

    fraPxSearch = new QGroupBox(QStringLiteral("Patient Searching"), left);
    fraPxSearch->setObjectName(QStringLiteral("fraPxSearch"));
    fraPxType = new QGroupBox(fraPxSearch);
    fraPxType->setObjectName(QStringLiteral("fraPxType"));
    fraPxType->setFlat(true);
    Label2 = Named(new QLabel(QStringLiteral("Patient Type"), fraPxType), "Label2");
    Line2 = new QFrame(fraPxType);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    optPatientType[0] = new QRadioButton(QStringLiteral("In Patient"), fraPxType);
    optPatientType[0]->setObjectName(QStringLiteral("optPatientType(0)"));
    optPatientType[1] = new QRadioButton(QStringLiteral("Out Patient"), fraPxType);
    optPatientType[1]->setObjectName(QStringLiteral("optPatientType(1)"));
    optPatientType[1]->setChecked(true);
    auto* typeLayout = new QGridLayout(fraPxType);
    typeLayout->addWidget(Label2, 0, 0, 1, 2);
    typeLayout->addWidget(Line2, 1, 0, 1, 2);
    typeLayout->addWidget(optPatientType[0], 2, 0);
    typeLayout->addWidget(optPatientType[1], 2, 1);
    auto* titleLayout = new QVBoxLayout(fraPxSearch);
    titleLayout->addWidget(fraPxType);

    leftLayout->addWidget(fraPxSearch);
    leftLayout->addWidget(CreateSearchPanel(), 1);

    CreateGrid();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(left);
    layout->addWidget(mshflexList, 1);
}

QWidget* frmSearch::CreateSearchPanel()
{
    Picture1 = new QGroupBox(QStringLiteral("Search Category"), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* panel = new QVBoxLayout(Picture1);

    static const char* const searchCaptions[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
    for (int i = 0; i < 3; ++i) {
        lblSearch[i] = new QLabel(QString::fromLatin1(searchCaptions[i]), Picture1);
        txtSearch[i] = new QLineEdit(Picture1);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        lblSearch[i]->setBuddy(txtSearch[i]);
        panel->addWidget(lblSearch[i]);
        panel->addWidget(txtSearch[i]);
    }

    cmdSearch = new QPushButton(QStringLiteral("&Search"), Picture1);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdDates = new QPushButton(QStringLiteral("With Adm Date"), Picture1);
    cmdDates->setObjectName(QStringLiteral("cmdDates"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdDates);
    panel->addLayout(buttons);

    frmDateEntry = new QGroupBox(QStringLiteral("Enter Admission Dates"), Picture1);
    frmDateEntry->setObjectName(QStringLiteral("frmDateEntry"));
    dtpStartDate = new QDateEdit(frmDateEntry);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpEndDate = new QDateEdit(frmDateEntry);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    for (QDateEdit* picker : {dtpStartDate, dtpEndDate}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    static const char* const dateButtons[] = {"Search", "Cancel"};
    auto* dates = new QGridLayout(frmDateEntry);
    dates->addWidget(new QLabel(QStringLiteral("Start Date:"), frmDateEntry), 0, 0);
    dates->addWidget(dtpStartDate, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("End Date:"), frmDateEntry), 1, 0);
    dates->addWidget(dtpEndDate, 1, 1);
    for (int i = 0; i < 2; ++i) {
        cmdOKClose[i] = new QPushButton(QString::fromLatin1(dateButtons[i]), frmDateEntry);
        cmdOKClose[i]->setObjectName(QStringLiteral("cmdOKClose(%1)").arg(i));
        dates->addWidget(cmdOKClose[i], 2, i);
    }
    panel->addWidget(frmDateEntry);

    lblProceduresCaption = Named(new QLabel(QStringLiteral("Clinical Procedures"), Picture1), "lblProceduresCaption");
    QFont bold = lblProceduresCaption->font();
    bold.setBold(true);
    lblProceduresCaption->setFont(bold);
    panel->addSpacing(8);
    panel->addWidget(lblProceduresCaption);
    static const char* const links[] = {"Send Requests / Post charges", "View Clinical Results", "Clinical Summary"};
    for (int i = 0; i < 3; ++i) {
        lblProcedures[i] = new QLabel(QString::fromLatin1(links[i]), Picture1);
        lblProcedures[i]->setObjectName(QStringLiteral("lblProcedures(%1)").arg(i));
        lblProcedures[i]->setStyleSheet(QStringLiteral("QLabel { color: blue; } QLabel:disabled { color: gray; }"));
        lblProcedures[i]->setCursor(Qt::PointingHandCursor);
        lblProcedures[i]->setAttribute(Qt::WA_Hover);
        panel->addWidget(lblProcedures[i]);
    }

    lblRecNumCaption = Named(new QLabel(QStringLiteral("Rec. No."), Picture1), "lblRecNumCaption");
    lblRecNum = Named(new QLabel(Picture1), "lblRecNum");
    auto* counter = new QHBoxLayout;
    counter->addWidget(lblRecNumCaption);
    counter->addWidget(lblRecNum, 1);
    panel->addSpacing(8);
    panel->addLayout(counter);

    panel->addSpacing(8);
    panel->addWidget(CreateLegend());
    panel->addStretch(1);
    return Picture1;
}

QWidget* frmSearch::CreateLegend()
{
    auto* legend = new QWidget(Picture1);
    auto* layout = new QVBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    lblLegend[0] = Named(new QLabel(QStringLiteral("LEGEND:"), legend), "lblLegend(0)");
    QFont bold = lblLegend[0]->font();
    bold.setBold(true);
    lblLegend[0]->setFont(bold);
    layout->addWidget(lblLegend[0]);
    for (const patients::LegendDesign& design : patients::Legends()) {
        auto* row = new QWidget(legend);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(LegendSignLabel(design, row));
        auto* caption = Named(new QLabel(QString::fromLatin1(design.caption), row), design.name);
        caption->setStyleSheet(QStringLiteral("color: %1;").arg(ColourName(design.colour)));
        rowLayout->addWidget(caption, 1);
        layout->addWidget(row);
        legendRows_.append(row);
    }
    lblLegend[1] = Named(new QLabel(legend), "lblLegend(1)");
    lblLegend[1]->setWordWrap(true);
    lblLegend[1]->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(ColourName(patients::colour::CashBasis)));
    layout->addWidget(lblLegend[1]);
    return legend;
}

void frmSearch::CreateGrid()
{
    mshflexList = new QTableView(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    model_ = new patients::PatientListModel(mshflexList);
    mshflexList->setModel(model_);
    mshflexList->setItemDelegate(new ui::ListCellDelegate(mshflexList));
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexList->setContextMenuPolicy(Qt::CustomContextMenu);
    mshflexList->setWordWrap(false);
    ui::KeepScrollBarDrawings(*mshflexList);
    // The delegate draws each cell's grid lines as filled edges: the table's own lines are stroked, which
    // costs as much as the text of the cells.
    mshflexList->setShowGrid(false);
    QPalette palette = mshflexList->palette();
    palette.setColor(QPalette::Highlight, patients::colour::Selected);
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    mshflexList->setPalette(palette);
    mshflexList->verticalHeader()->hide();
    // Every row the same height, so a long list lays out without measuring its rows.
    mshflexList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mshflexList->verticalHeader()->setDefaultSectionSize(mshflexList->fontMetrics().height() + 6);
    mshflexList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mshflexList->horizontalHeader()->setHighlightSections(false);
    // The marker column is a single pixel wide without the pending-request legend.
    mshflexList->horizontalHeader()->setMinimumSectionSize(1);
}
