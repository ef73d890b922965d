#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "nursing/shared/Named.h"

#include "nursing/levelcare/frmLevelCare.h"
#include "platform/ui/BackColour.h"
#include "platform/ui/KeyFilters.h"

namespace nursing::levelcare {

QColor frmLevelCare::LevelColour(int index)
{
    static const QColor colours[] = {QColor(0, 192, 192), QColor(0, 192, 0), QColor(255, 128, 0), QColor(255, 0, 0)};
    return colours[std::clamp(index, 0, 3)];
}

void frmLevelCare::CreateControls()
{
    setObjectName(QStringLiteral("frmLevelCare"));
    setWindowTitle(QStringLiteral("Level of Care"));

    frmNewEntry = Named(new QGroupBox(QStringLiteral("New Entry")), QStringLiteral("frmNewEntry"));
    auto* levels = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* option = Named(new QRadioButton(QString(12, QLatin1Char(' ')) + QStringLiteral("Level %1").arg(i + 1)),
                             QStringLiteral("optLevel(%1)").arg(i));
        option->setAutoFillBackground(true);
        ui::SetBackColour(*option, LevelColour(i));
        optLevel[std::size_t(i)] = option;
        levels->addWidget(option);
    }
    dtpTransdate = Named(new QDateEdit, QStringLiteral("dtpTransdate"));
    dtpTransdate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpTransdate->setCalendarPopup(true);
    cboShift = Named(new QComboBox, QStringLiteral("cboShift"));
    cmdSave = Named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdSave"));
    auto* entry = new QGridLayout(frmNewEntry);
    entry->addWidget(new QLabel(QStringLiteral("Date:")), 0, 0);
    entry->addWidget(dtpTransdate, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("Nurse Shift:")), 1, 0);
    entry->addWidget(cboShift, 1, 1);
    entry->addLayout(levels, 2, 0, 1, 2);
    entry->addWidget(cmdSave, 3, 1);
    entry->setRowStretch(4, 1);

    fraHistory = Named(new QGroupBox(QStringLiteral("History")), QStringLiteral("fraHistory"));
    grdLOC = Named(new QTableWidget, QStringLiteral("grdLOC"));
    grdLOC->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLOC->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLOC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLOC->verticalHeader()->hide();
    cmdEdit = Named(new QPushButton(QStringLiteral("&Edit")), QStringLiteral("cmdEdit"));
    cmdDelete = Named(new QPushButton(QStringLiteral("&Delete")), QStringLiteral("cmdDelete"));
    auto* history = new QVBoxLayout(fraHistory);
    history->addWidget(grdLOC, 1);
    auto* historyButtons = new QHBoxLayout;
    historyButtons->addStretch();
    historyButtons->addWidget(cmdEdit);
    historyButtons->addWidget(cmdDelete);
    history->addLayout(historyButtons);

    Close = Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(frmNewEntry);
    top->addWidget(fraHistory, 1);
    auto* window = new QVBoxLayout(this);
    window->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Close);
    window->addLayout(bottom);
    resize(720, 380);
}

void frmLevelCare::ConnectControls()
{
    for (int i = 0; i < 4; ++i)
        connect(optLevel[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                optLevel_Click(i);
        });
    // A shift is picked from the list only.
    modGlobals::OnKeyPress(*cboShift, [](int& key) { key = 0; });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(Close, &QPushButton::clicked, this, [this] {
        if (!Close_Click())
            return;
        closing_ = true;
        // In the main window the frame closes, and with it the window.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });
}

}  // namespace nursing::levelcare
