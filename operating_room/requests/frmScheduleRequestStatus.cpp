#include "operating_room/requests/frmScheduleRequestStatus.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "operating_room/requests/ScheduleRequests.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/GridBinding.h"
#include "platform/ui/FormConstants.h"

namespace operating_room {

namespace {
using ui::kNotification;
}  // namespace

frmScheduleRequestStatus::frmScheduleRequestStatus()
{
    Design();
    connect(mshflexPending, &QTableWidget::cellClicked, this, [this] { mshflexPending_Click(); });
    connect(mshflexPending, &QTableWidget::currentCellChanged, this, [this] { mshflexPending_EnterCell(); });
    for (int index : {1, 2})
        connect(cmdPending[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdPending_Click(index); });
}

frmScheduleRequestStatus& frmScheduleRequestStatus::Instance() { return session::FormInstance<frmScheduleRequestStatus>::Get(); }

void frmScheduleRequestStatus::Open()
{
    session::FormInstance<frmScheduleRequestStatus>::ShowModal([](frmScheduleRequestStatus& form) { form.Form_Load(); });
}

void frmScheduleRequestStatus::SetRequestGridLayout()
{
    modGlobals::ClearGrid(*mshflexPending, 1, requests::Headings());
    mshflexPending->setColumnCount(requests::Columns);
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
        if (!list.IsEmpty())
            modGlobals::BindGrid(*mshflexPending, list, 1, 1);
    });
    const bool named = !modGlobals::CellText(*mshflexPending, 0, requests::PatientName).isEmpty();
    if (!named && mshflexPending->rowCount() <= 1) {
        mshflexPending->setRowCount(1);
        mshflexPending->setEnabled(false);
    } else {
        mshflexPending->setEnabled(true);
    }
    if (named && mshflexPending->rowCount() >= 1) {
        mshflexPending->setCurrentCell(0, requests::PatientName);
        mshflexPending_EnterCell();
        ColourRequestRows();
    }
    cmdPending[1]->setEnabled(false);
}

void frmScheduleRequestStatus::ColourRequestRows()
{
    for (int row = 0; row < mshflexPending->rowCount(); ++row) {
        const std::optional<QColor> colour = RequestRowColour(modGlobals::CellText(*mshflexPending, row, requests::Status));
        if (!colour)
            continue;
        for (int column = 0; column < mshflexPending->columnCount(); ++column) {
            if (QTableWidgetItem* cell = mshflexPending->item(row, column))
                cell->setForeground(*colour);
        }
    }
}

void frmScheduleRequestStatus::mshflexPending_Click() { cmdPending[1]->setEnabled(true); }

void frmScheduleRequestStatus::mshflexPending_EnterCell()
{
    const int row = mshflexPending->currentRow();
    if (row >= 0)
        lblRecNum->setText(RequestCounter(row + 1, mshflexPending->rowCount()));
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
    const int row = mshflexPending->currentRow();
    if (row < 0)
        return;
    const auto cell = [&](int column) { return modGlobals::CellText(*mshflexPending, row, column); };
    if (const std::optional<QString> refusal = RevokeRefusal(cell(requests::Status))) {
        ui::Notify(ui::Icon::Warning, kNotification, *refusal);
        return;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), QStringLiteral("Are you sure to revoke  this request?")) !=
        ui::Button::Yes)
        return;
    auto& dialogs = session::App().dialogs;
    dialogs.ValidatedEmployeeCode.clear();
    frmTransaction_UserValidation& validation = frmTransaction_UserValidation::Instance();
    validation.PostOrCancel = 0;
    validation.Show();
    if (dialogs.ValidatedEmployeeCode.isEmpty())
        return;
    const RequestRevocation revocation{cell(requests::IdNum), cell(requests::Code), dialogs.ValidatedEmployeeCode, cell(requests::Number)};
    modGlobals::Trap([&] {
        // Confirmed or revoked on another workstation since the list was read: that status is told, and the
        // list shows it.
        const std::optional<QString> refusal = RevokeScheduleRequest(session::Db(), revocation);
        ui::Notify(ui::Icon::Warning, kNotification, refusal ? *refusal : QStringLiteral("OR Schedule request successfully revoked."));
        Form_Load();
    });
}

}  // namespace operating_room
