#include "requests/entry/frmRequest.h"

#include <cmath>

#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "requests/entry/RequestEntryRules.h"
#include "requests/RequestKeys.h"
#include "session/checks/ExamChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/orders/OrderBasket.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "platform/ui/EscapeKey.h"

using namespace requests;

namespace {

using frmRequestForm = session::FormInstance<frmRequest>;

void SetRequestCell(QTableWidget& grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid.item(row, column))
        item->setText(text);
    else
        grid.setItem(row, column, new QTableWidgetItem(text));
}

}  // namespace

frmRequest::frmRequest()
{
    CreateControls();
    // An apostrophe typed anywhere in the window is dropped; the grid's box upper-cases through its own filter.
    FilterRequestKeys(*this, {});
}

frmRequest::~frmRequest() = default;

frmRequest& frmRequest::Instance()
{
    return ::frmRequestForm::Get();
}

bool frmRequest::Loaded()
{
    return ::frmRequestForm::Loaded();
}

void frmRequest::Unload()
{
    ::frmRequestForm::Unload();
}

itemgrid::ItemGridModel& frmRequest::Grid()
{
    return Entry->Grid();
}

void frmRequest::Form_Load()
{
    statPreset_ = session::SiteSettings().ERClinicalDFSTAT && modGlobals::IsStatPresetAllowed(IdNum);
    txtEntry->clear();
    Entry->SetUpEntryGrid();
    SetUpProfileGrid();
}

void frmRequest::Form_Activate()
{
    quantityOpen_ = true;
    ApplySkipColumns();
}

void frmRequest::ApplySkipColumns()
{
    Entry->SetSkipColumns(RequestSkipColumns(Department, quantityOpen_, statPreset_));
}

itemgrid::Entry frmRequest::QuantityEntered()
{
    auto& grid = Grid();
    const int row = Entry->Row();
    const double maximum = MaxQuantity(Department, grid.TextMatrix(row, kReqCode));
    // Only a number goes into the basket: "2/" would be refused by the server after the nurse signed.
    bool number = false;
    const double quantity = txtEntry->text().trimmed().toDouble(&number);
    if (!number || !std::isfinite(quantity) || quantity <= 0 || quantity > maximum) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QuantityRefusal(maximum));
        Entry->mshflexEntry_EnterCell();
        return itemgrid::Entry::Stop;
    }
    // The amount holds quantity x unit price; the unit price is what the amount makes of the old quantity.
    const double oldQuantity = modGlobals::checks::LeadingNumber(grid.TextMatrix(row, kReqQty));
    const double unitPrice = modGlobals::checks::LeadingNumber(grid.TextMatrix(row, kReqAmount)) / (oldQuantity > 0 ? oldQuantity : 1);
    grid.SetTextMatrix(row, kReqQty, modGlobals::checks::PlainNumberText(quantity));
    grid.SetTextMatrix(row, kReqAmount, modGlobals::checks::PlainNumberText(quantity * unitPrice));
    return itemgrid::Entry::MoveOn;
}

itemgrid::Entry frmRequest::TextEntered(int column)
{
    Grid().SetTextMatrix(Entry->Row(), column, txtEntry->text());
    return itemgrid::Entry::MoveOn;
}

void frmRequest::DeleteLine()
{
    // The line's profile members go with it, so they never reach the chart to block later orders.
    const QString code = Grid().TextMatrix(Entry->Row(), kReqCode).trimmed();
    if (!code.isEmpty())
        modGlobals::ClearGridRowsByCode(code, *mshflexProfileList);
    Entry->DeleteRow(Entry->Row());
}

bool frmRequest::Check_Code_Exist(const QString& code) const
{
    if (!Orders.basket)
        return false;
    const orders::OrderBasketModel& basket = *Orders.basket;
    for (int row = 0; row < basket.Count(); ++row)
        if (basket.Text(row, orders::kBasketDept).trimmed() == Department.trimmed() &&
            basket.Text(row, orders::kBasketCode).trimmed() == code.trimmed())
            return true;
    return false;
}

void frmRequest::cmdOption_Click(int index)
{
    modGlobals::Trap([&] {
        switch (index) {
        case 0:
            Accept();
            break;
        case 1:
            close();
            break;
        case 2:
            DeleteRequest();
            break;
        default:
            break;
        }
    });
}

void frmRequest::Accept()
{
    const session::ProgramState& app = session::App();
    auto& grid = Grid();
    if (const int row = LineLackingReason(Department, app.site.SiteCode, session::SiteSettings().blnRequireRadioReason, grid)) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"),
                   QStringLiteral("Please enter reason of procedure: ") + grid.TextMatrix(row, kReqDescription) + QStringLiteral("  ."));
        return;
    }
    if (Orders.basket)
        for (int row = 1; row < grid.Rows(); ++row)
            if (!grid.TextMatrix(row, kReqCode).isEmpty())
                Orders.basket->Add(AcceptedRow(Department, grid, row));
    CopyProfileListToOrders();
    close();
}

void frmRequest::CopyProfileListToOrders()
{
    if (!Orders.profiles || modGlobals::IsEmptyGrid(*mshflexProfileList))
        return;
    QTableWidget& chart = *Orders.profiles;
    for (int row = 0; row < mshflexProfileList->rowCount(); ++row) {
        int target = 0;
        if (chart.rowCount() == 0 || !modGlobals::CellText(chart, 0, 1).isEmpty()) {
            target = chart.rowCount();
            chart.insertRow(target);
        }
        for (int column = 1; column <= 4; ++column)
            SetRequestCell(chart, target, column, modGlobals::CellText(*mshflexProfileList, row, column));
    }
}

void frmRequest::DeleteRequest()
{
    auto& grid = Grid();
    const int row = Entry->Row();
    if (!Entry->QualifiedRow(row)) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Notification"),
                   QStringLiteral("Are you sure to delete the request?")) != ui::Button::Yes)
        return;
    modGlobals::ClearGridRowsByCode(grid.TextMatrix(row, kReqCode).trimmed(), *mshflexProfileList);
    if (grid.Rows() < 3) {
        txtEntry->clear();
        grid.BlankLine(row, kReqCode, kReqIncludePreviousSample);
        return;
    }
    Entry->RemoveLine(row);
    Entry->SetCurrentCell(qMin(row, grid.Rows() - 1), Entry->Col());
    Entry->mshflexEntry_EnterCell();
}

void requests::OpenRequestEntry(const QString& department, const QString& caption, const RequestVisit& visit,
                                const ChartOrders& chart)
{
    frmRequest& form = frmRequest::Instance();
    form.setWindowTitle(caption);
    // Exit leaves the lines out of the basket without a question; the close box asks first, in the
    // department's caption.
    ui::AskBeforeDroppingTypedWork(form, QStringLiteral("Are you sure you want to leave %1?").arg(caption.trimmed()),
                                   [&form] { return form.Entry->HasTypedLines(); });
    form.Department = department;
    form.txtDept->setText(department);
    form.VAPatient = visit.VAPatient;
    form.IdNum = visit.IdNum;
    form.Room = visit.Room;
    form.Stay = visit.Stay;
    form.Orders = chart;
    form.Form_Load();
    form.Form_Activate();
    ui::RunModal(form);
    frmRequest::Unload();
}
