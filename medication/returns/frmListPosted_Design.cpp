// The list of posted medicines' controls and layout.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "medication/returns/PatientHeaderFrame.h"
#include "medication/returns/frmListPosted.h"
#include "platform/ui/ColumnWidths.h"
#include "platform/ui/FormConstants.h"

void frmListPosted::SizeColumns()
{
    // The unit is an eleventh of the grid, in twips as the list was laid out; the last two columns are hidden.
    const int unit = qRound(flexMSHList->width() * ui::kTwipsPerPixel / 11.0);
    const int widths[] = {unit + 200, unit + 100, 3 * unit - 100, 3 * unit - 100, unit, unit + 100, unit,
                          unit,       unit,       3 * unit - 100, 3 * unit - 100, unit, 0,          0};
    for (int column = 0; column < int(std::size(widths)) && column < flexMSHList->columnCount(); ++column) {
        flexMSHList->setColumnHidden(column, widths[column] == 0);
        if (widths[column] > 0)
            flexMSHList->setColumnWidth(column, widths[column] / ui::kTwipsPerPixel);
    }
}

void frmListPosted::LayOut()
{
    setObjectName(QStringLiteral("frmListPosted"));
    const auto header = medication::returns::MakePatientHeader(this, {{7, "&Admission No."}, {0, "Hospital No."}, {1, "Name"}, {2, "Doctor"},
                                                                      {4, "Room No."},       {3, "Station"},      {5, "Age"},  {6, "Sex"}},
                                                               lblPatInfo);
    fraPatInfo = header.frame;

    fraList = new QGroupBox(this);
    fraList->setObjectName(QStringLiteral("fraList"));
    flexMSHList = new QTableWidget(fraList);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    flexMSHList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexMSHList->setSelectionMode(QAbstractItemView::NoSelection);
    flexMSHList->verticalHeader()->hide();
    flexMSHList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    flexMSHList->viewport()->setMouseTracking(true);
    flexMSHList->viewport()->installEventFilter(this);
    flexMSHList->installEventFilter(this);
    header.firstCaption->setBuddy(flexMSHList);  // "&Admission No.": Alt+A goes to the list
    (new QVBoxLayout(fraList))->addWidget(flexMSHList);
    modGlobals::WhenSized(*flexMSHList, [this] { SizeColumns(); });

    auto* totals = new QHBoxLayout;
    const auto total = [&](const char* name, const char* caption) {
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(name));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(110);
        totals->addWidget(new QLabel(QString::fromLatin1(caption), this));
        totals->addWidget(value);
        totals->addSpacing(12);
        return value;
    };
    lblTotalPosted = total("lblTotalPosted", "Total Posted:");
    lblTotalReturn = total("lblTotalReturn", "Total Returned:");
    lblAdjusted = total("lblAdjusted", "Total Adjusted:");
    lblTotal = total("lblTotal", "Total:");
    totals->addStretch();

    cmdPrint = new QPushButton(QStringLiteral("&Reprint CM"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* page = new QVBoxLayout(this);
    page->addWidget(fraPatInfo);
    page->addWidget(fraList, 1);
    page->addLayout(totals);
    page->addLayout(buttons);
    resize(1100, 560);
}
