#include "menu_reports/admin/StationUserSearch.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "menu_reports/admin/AdminData.h"
#include "platform/db/Connection.h"
#include "platform//ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "platform/ui/CodeFollowsName.h"
#include "session/shared/lists/GridBinding.h"

namespace menu_reports::admin {

namespace {

const QStringList kHeadings = {QString(), QStringLiteral("Employee Code"), QStringLiteral("Employee Name"), QStringLiteral("Position")};

}  // namespace

StationUserSearch::StationUserSearch(QWidget& window, bool enterPicks) : QObject(&window), enterPicks_(enterPicks)
{
    txtEmployeeID = ui::Named(new QLineEdit(&window), QStringLiteral("txtEmployeeID"));
    cmdSearch = ui::Named(new QPushButton(QStringLiteral("..."), &window), QStringLiteral("cmdSearch"));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    txtEmployee = ui::Named(new QLineEdit(&window), QStringLiteral("txtEmployee"));
    txtEmployee->setReadOnly(true);
    fmeUsers = ui::Named(new QFrame(&window), QStringLiteral("fmeUsers"));
    fmeUsers->setFrameShape(QFrame::StyledPanel);
    grdUsers = modGlobals::NewListGrid(fmeUsers, QStringLiteral("grdUsers"));
    auto* layout = new QVBoxLayout(fmeUsers);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(grdUsers);
    fmeUsers->hide();
    modGlobals::ClearGrid(*grdUsers, 1, kHeadings);
    modGlobals::SetColumnWidthsInTwips(*grdUsers, {80, 1200, 3000, 1900});

    // The name shown is the picked user's: an ID typed over it is nobody's until the next pick.
    ui::ClearCodeWhenNameEdited(txtEmployeeID, txtEmployee);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { Search(); });
    modGlobals::OnKeyPress(*txtEmployeeID, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            Search();
        }
    });
    connect(grdUsers, &QTableWidget::cellDoubleClicked, this, [this] { Pick(); });
    grdUsers->installEventFilter(this);
    txtEmployeeID->installEventFilter(this);
}

void StationUserSearch::Search()
{
    fmeUsers->show();
    modGlobals::ClearGrid(*grdUsers, 1, kHeadings);
    modGlobals::SetColumnWidthsInTwips(*grdUsers, {80, 1200, 3000, 1900});
    bool found = false;
    modGlobals::Trap([&] {
        const db::Recordset users = SearchStationUsers(session::Db(), session::App().session.StationCode, txtEmployeeID->text());
        if (users.RecordCount() == 0)
            return;
        modGlobals::BindGrid(*grdUsers, users, 1);
        found = true;
    });
    grdUsers->setEnabled(found);
    fmeUsers->setEnabled(found);
    if (found) {
        grdUsers->setCurrentCell(0, 1);
        grdUsers->setFocus();
    }
}

void StationUserSearch::Pick()
{
    if (!grdUsers->isEnabled() || grdUsers->currentRow() < 0)
        return;
    const int row = grdUsers->currentRow();
    const QString code = modGlobals::CellText(*grdUsers, row, 1);
    if (code.trimmed().isEmpty())
        return;
    txtEmployeeID->setText(code);
    txtEmployee->setText(modGlobals::CellText(*grdUsers, row, 2));
    fmeUsers->hide();
    onPicked();
}

bool StationUserSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Down from the ID box goes to the users found, when there are any.
    if (watched == txtEmployeeID && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        grdUsers->isEnabled() && !modGlobals::CellText(*grdUsers, 0, 1).trimmed().isEmpty()) {
        grdUsers->setFocus();
        return true;
    }
    if (enterPicks_ && watched == grdUsers && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Pick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace menu_reports::admin
