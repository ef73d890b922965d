#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "menu_reports/admin/StationUserSearch.h"
#include "menu_reports/admin/frmUserRights.h"
#include "platform/ui/Named.h"

namespace {

// The characters of the longest description the catalogue is expected to hold.
constexpr int kDescriptionWidth = 64;

}  // namespace

void frmUserRights::Design()
{
    setObjectName(QStringLiteral("frmUserRights"));
    setWindowTitle(QString());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblHeading = ui::Named(new QLabel(QStringLiteral("Add/Edit User Rights "), this), QStringLiteral("lblHeading"));
    QFont heading = lblHeading->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 3);
    lblHeading->setFont(heading);

    fraSearch = ui::Named(new QGroupBox(QStringLiteral("1. Search User"), this), QStringLiteral("fraSearch"));
    users = new menu_reports::admin::StationUserSearch(*this, true);
    auto* search = new QGridLayout(fraSearch);
    search->addWidget(users->txtEmployeeID, 0, 0);
    search->addWidget(users->cmdSearch, 0, 1);
    search->addWidget(users->txtEmployee, 0, 2);
    search->setColumnStretch(2, 1);
    search->addWidget(users->fmeUsers, 1, 0, 1, 3);
    users->fmeUsers->setMinimumHeight(140);
    users->fmeUsers->hide();

    fraRights = ui::Named(new QGroupBox(QStringLiteral("2. Select User Rights"), this), QStringLiteral("fraRights"));
    chkSelectAll = ui::Named(new QCheckBox(QStringLiteral("Select &All"), fraRights), QStringLiteral("chkSelectAll"));
    lstRights = ui::Named(new QListWidget(fraRights), QStringLiteral("lstRights"));
    lstRights->setSelectionMode(QAbstractItemView::MultiSelection);
    // Fixed width and narrower than an entry, so each entry's code stays out of sight at its end: the entry
    // is cut there, not elided (an ellipsis would stand where the code is), and the list is wide enough for
    // the descriptions.
    lstRights->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRights->setTextElideMode(Qt::ElideNone);
    lstRights->setMinimumWidth(lstRights->fontMetrics().horizontalAdvance(QString(kDescriptionWidth, u'M')) +
                               lstRights->verticalScrollBar()->sizeHint().width() + 2 * lstRights->frameWidth() + 8);
    lstRights->setMinimumHeight(260);
    auto* rights = new QVBoxLayout(fraRights);
    rights->addWidget(chkSelectAll);
    rights->addWidget(lstRights);

    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(fraSearch);
    layout->addWidget(fraRights, 1);
    layout->addLayout(buttons);
    resize(560, 560);
}
