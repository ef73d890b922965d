// The list of posted medicines' controls and layout.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "medication/returns/frmListPosted.h"

void frmListPosted::LayOut()
{
    setObjectName(QStringLiteral("frmListPosted"));
    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    fraPatInfo->setObjectName(QStringLiteral("fraPatInfo"));
    auto* header = new QGridLayout(fraPatInfo);
    const std::pair<int, const char*> captions[] = {{7, "&Admission No."}, {0, "Hospital No."}, {1, "Name"}, {2, "Doctor"},
                                                    {4, "Room No."},       {3, "Station"},      {5, "Age"},  {6, "Sex"}};
    int line = 0;
    QLabel* admissionCaption = nullptr;
    for (const auto& [index, caption] : captions) {
        auto* value = new QLabel(fraPatInfo);
        value->setObjectName(QStringLiteral("lblPatInfo(%1)").arg(index));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(120);
        lblPatInfo[std::size_t(index)] = value;
        auto* label = new QLabel(QString::fromLatin1(caption), fraPatInfo);
        if (index == 7)
            admissionCaption = label;
        header->addWidget(label, line % 4, (line / 4) * 2);
        header->addWidget(value, line % 4, (line / 4) * 2 + 1);
        ++line;
    }
    header->setColumnStretch(1, 2);
    header->setColumnStretch(3, 1);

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
    admissionCaption->setBuddy(flexMSHList);  // "&Admission No.": Alt+A goes to the list
    (new QVBoxLayout(fraList))->addWidget(flexMSHList);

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
