#include "operating_room/requests/frmScheduleRequestStatus.h"

#include <QLabel>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableView>

#include "operating_room/requests/ScheduleRequests.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/lists/RecordListModel.h"
#include "platform/ui/FormConstants.h"

namespace operating_room {

namespace {
using ui::kNotification;

// The grid as laid out: its headings over blank columns.
QList<session::RecordListModel::Column> LaidOutColumns()
{
    QList<session::RecordListModel::Column> columns;
    for (const QString& heading : requests::Headings())
        columns.append({heading, QString()});
    return columns;
}

}  // namespace

frmScheduleRequestStatus::frmScheduleRequestStatus()
{
    Design();
    connect(mshflexPending, &QTableView::clicked, this, [this] { mshflexPending_Click(); });
    connect(mshflexPending->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { mshflexPending_EnterCell(); });
    for (int index : {1, 2})
        connect(cmdPending[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdPending_Click(index); });
    ui::OnEscape(*this, *cmdPending[2]);
}

frmScheduleRequestStatus& frmScheduleRequestStatus::Instance() { return session::FormInstance<frmScheduleRequestStatus>::Get(); }

void frmScheduleRequestStatus::Open()
{
    session::FormInstance<frmScheduleRequestStatus>::ShowModal([](frmScheduleRequestStatus& form) { form.Form_Load(); });
}

void frmScheduleRequestStatus::SetRequestGridLayout()
{
    rows_->SetRowColour({});
    rows_->Bind(LaidOutColumns(), db::Recordset(), 1);
    const QList<int> twips = requests::ColumnTwips();
    modGlobals::SetColumnWidthsInTwips(*mshflexPending, twips);
    for (int column = 0; column < twips.size(); ++column)
        mshflexPending->setColumnHidden(column, twips[column] == 0);
}

void frmScheduleRequestStatus::Form_Load()
{
    SetRequestGridLayout();
    modGlobals::Trap([this] {
        const db::Recordset list = ScheduleRequests(session::Db(), session::App().session.StationCode);
        if (list.IsEmpty())
            return;
        // The procedure's columns from column 1 on, headed by their names, as the grid shows a result.
        rows_->Bind(session::RecordListModel::ResultColumns(LaidOutColumns(), list, 1), list, 0);
        modGlobals::WidenToContents(*mshflexPending, 1, list.FieldCount());
    });
    const bool named = !Cell(0, requests::PatientName).isEmpty();
    mshflexPending->setEnabled(named || Rows() > 1);
    if (named) {
        mshflexPending->setCurrentIndex(rows_->index(0, requests::PatientName));
        mshflexPending_EnterCell();
        ColourRequestRows();
    }
    cmdPending[1]->setEnabled(false);
}

void frmScheduleRequestStatus::ColourRequestRows()
{
    // Each row's colour is its status's, read when the row is drawn.
    rows_->SetRowColour([](const session::RecordListModel& rows, int row) {
        return RequestRowColour(rows.Text(row, requests::Status)).value_or(QColor());
    });
}

int frmScheduleRequestStatus::Rows() const
{
    return rows_->rowCount();
}

QString frmScheduleRequestStatus::Cell(int row, int column) const
{
    return rows_->Text(row, column);
}

void frmScheduleRequestStatus::mshflexPending_Click() { cmdPending[1]->setEnabled(true); }

void frmScheduleRequestStatus::mshflexPending_EnterCell()
{
    const int row = mshflexPending->currentIndex().row();
    if (row >= 0)
        lblRecNum->setText(RequestCounter(row + 1, Rows()));
}

void frmScheduleRequestStatus::cmdPending_Click(int index)
{
    if (index == 1)
        Revoke();
    else if (index == 2)
        reject();
}

void frmScheduleRequestStatus::Revoke()
{
    const int row = mshflexPending->currentIndex().row();
    if (row < 0)
        return;
    const auto cell = [&](int column) { return Cell(row, column); };
    if (const std::optional<QString> refusal = RevokeRefusal(cell(requests::Status))) {
        ui::Notify(ui::Icon::Warning, kNotification, *refusal);
        return;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), QStringLiteral("Are you sure to revoke  this request?")) !=
        ui::Button::Yes)
        return;
    const session::Signer signer = frmTransaction_UserValidation::Ask();
    if (!signer)
        return;
    const RequestRevocation revocation{cell(requests::IdNum), cell(requests::Code), signer.EmployeeCode, cell(requests::Number)};
    modGlobals::Trap([&] {
        // Confirmed or revoked on another workstation since the list was read: that status is told, and the
        // list shows it.
        const std::optional<QString> refusal = RevokeScheduleRequest(session::Db(), revocation);
        ui::Notify(ui::Icon::Warning, kNotification, refusal ? *refusal : QStringLiteral("OR Schedule request successfully revoked."));
        Form_Load();
    });
}

}  // namespace operating_room
