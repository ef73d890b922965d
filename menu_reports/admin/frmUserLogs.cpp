#include "menu_reports/admin/frmUserLogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

#include "menu_reports/admin/AdminData.h"
#include "menu_reports/admin/LogKinds.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "platform/db/Connection.h"
#include "platform//ui/MsgBox.h"
#include "platform/ui/EscapeKey.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/lists/RecordListModel.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "platform/ui/FormConstants.h"

namespace {

using ui::kNotification;

QString DayOf(const QCheckBox& filter, const QDateEdit& picker)
{
    return filter.isChecked() ? picker.date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

using Columns = QList<session::RecordListModel::Column>;

// An empty grid's headings behind its blank marker column.
Columns LogHeadings(bool withEmployee)
{
    Columns columns = {{QString(), QString()}};
    QStringList headings = {QStringLiteral("Patient Name"), QStringLiteral("Adm. #"), QStringLiteral("Details")};
    if (withEmployee)
        headings << QStringLiteral("Employee");
    headings << QStringLiteral("Transaction Date") << QStringLiteral("Hostname");
    for (const QString& heading : headings)
        columns.append({heading, QString()});
    return columns;
}

void SetShapeColour(QFrame& shape, const QColor& colour)
{
    QPalette palette = shape.palette();
    palette.setColor(QPalette::Window, colour);
    shape.setPalette(palette);
}

}  // namespace

frmUserLogs::frmUserLogs()
{
    Design();
    ui::OnEscape(*this, [this] { done(QDialog::Rejected); });
    transactionRows_ = new session::RecordListModel(LogHeadings(true), this);
    mshTransactions->setModel(transactionRows_);
    userRows_ = new session::RecordListModel(LogHeadings(false), this);
    mshUsers->setModel(userRows_);
    SetShapeColour(*Shape2, QColor(0x00, 0x00, 0xC0));
    for (int index = 0; index < 2; ++index)
        connect(Option1[index], &QRadioButton::clicked, this, [this, index] { Option1_Click(index); });
    connect(chkFilterTransactions, &QCheckBox::clicked, this, [this] {
        if (!cboTransactions->currentText().isEmpty())
            lblSearch_Click();
    });
    connect(dtpFilterTransactions, &QDateEdit::dateChanged, this, [this] {
        if (!cboTransactions->currentText().isEmpty())
            lblSearch_Click();
    });
    connect(chkUser, &QCheckBox::clicked, this, [this] {
        if (!users->txtEmployeeID->text().isEmpty())
            cmdSearchUser_Click();
    });
    connect(dtpUser, &QDateEdit::dateChanged, this, [this] {
        if (!users->txtEmployeeID->text().isEmpty())
            cmdSearchUser_Click();
    });
    connect(cmdCloseUserGrid, &QPushButton::clicked, this, [this] { users->fmeUsers->hide(); });
}

void frmUserLogs::Show()
{
    session::FormInstance<frmUserLogs>::ShowModal([](frmUserLogs& window) { window.Form_Load(); });
}

void frmUserLogs::Form_Load()
{
    modGlobals::Trap([] { modGlobals::RefreshServerDate(); });
    const QDate today = session::App().session.ServerNow.date();
    // Set before any kind or user is chosen, so the date changes search nothing.
    dtpFilterTransactions->setDate(today);
    dtpUser->setDate(today);
    chkFilterTransactions->setChecked(true);
    chkUser->setChecked(true);
    FormatTransactionGrid();
    FormatUserLogGrid();
    Option1[0]->setChecked(true);
    Option1_Click(0);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmUserLogs::Option1_Click(int index)
{
    fTransactions->setVisible(index == 0);
    fUsers->setVisible(index == 1);
}

void frmUserLogs::FormatTransactionGrid()
{
    transactionRows_->Bind(LogHeadings(true), db::Recordset(), 1);
    modGlobals::SetColumnWidthsInTwips(*mshTransactions, {0, 2500, 1000, 2500, 2500, 2500, 2500});
}

void frmUserLogs::FormatUserLogGrid()
{
    userRows_->Bind(LogHeadings(false), db::Recordset(), 1);
    modGlobals::SetColumnWidthsInTwips(*mshUsers, {0, 2500, 1000, 2500, 2500, 2500});
}

void frmUserLogs::LoadLogs(QTableView& grid, session::RecordListModel& list, QLabel& count, const std::function<db::Recordset()>& query)
{
    count.setText(QStringLiteral("No. of Records: 0"));
    try {
        const db::Recordset rows = query();
        if (rows.RecordCount() == 0)
            return;
        count.setText(QStringLiteral("No. of Records: %1").arg(rows.RecordCount()));
        list.Bind(session::RecordListModel::ResultColumns(list.BoundColumns(), rows, 1), rows, 0);
        // A column too narrow for what it now shows is widened; the marker column stays hidden.
        modGlobals::WidenToContents(grid, 1, rows.FieldCount());
        // The grid painted before anything else runs.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } catch (const std::exception& error) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("LoadByTransaction"), modGlobals::ErrorDescription(error));
    }
}

void frmUserLogs::lblSearch_Click()
{
    if (cboTransactions->currentText().isEmpty()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please select transaction type."));
        return;
    }
    LoadByTransaction(menu_reports::admin::LogKindCode(cboTransactions->currentText()));
}

void frmUserLogs::LoadByTransaction(const QString& kindCode)
{
    FormatTransactionGrid();
    const QString day = DayOf(*chkFilterTransactions, *dtpFilterTransactions);
    LoadLogs(*mshTransactions, *transactionRows_, *lblRecords, [&] { return menu_reports::admin::LogsByTransaction(session::Db(), kindCode, day); });
}

void frmUserLogs::cmdSearchUser_Click()
{
    const QString employee = users->txtEmployeeID->text().trimmed();
    if (employee.isEmpty()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please select user to filter search."));
        return;
    }
    FormatUserLogGrid();
    const QString day = DayOf(*chkUser, *dtpUser);
    LoadLogs(*mshUsers, *userRows_, *lblUserRecords, [&] { return menu_reports::admin::LogsByUser(session::Db(), employee, day); });
}

bool frmUserLogs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblSearch && event->type() == QEvent::MouseButtonPress)
        SetShapeColour(*Shape2, QColor(0x00, 0x00, 0xFF));
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblSearch) {
            SetShapeColour(*Shape2, QColor(0x00, 0x00, 0xC0));
            lblSearch_Click();
            return true;
        }
        if (watched == cmdSearchUser) {
            cmdSearchUser_Click();
            return true;
        }
        if (watched == lblClose) {
            done(QDialog::Rejected);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
