// The returns window's entry: an item picked from the visit's issued items into Code, and the returned
// quantity or the reason committed.
#include <QLabel>
#include <QLineEdit>

#include "components/drugs/DrugCatalog.h"
#include "components/drugs/IssuedItems.h"
#include "medication/returns/ReturnRules.h"
#include "medication/returns/frmReturn.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/clsParameters.h"
#include "session/shared/TextHelpers.h"
#include "platform/ui/FormConstants.h"

using namespace medication::returns;

namespace {

using ui::kNotification;

QString Plain(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

itemgrid::Entry frmReturn::PickItem()
{
    itemgrid::ItemGridModel& grid = Entry->Grid();
    IssuedItems::clsIssuedMedicines& issued = *session::App().components.IssuedMedicinesPicker;
    const int row = Entry->Row();
    const QString idNum = PatientID.trimmed();
    const QString code = txtEntry->text().trimmed();
    QString chargeSlip = grid.TextMatrix(row, ChargeSlip);
    bool listed = false;
    if (Drug().QuantityIssued(idNum, code) == 0) {
        if (!code.isEmpty())
            ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("That medicine was not posted to the patient."));
        issued.DrugsORCSR = !isCSRMode;
        if (chargeSlip.trimmed().isEmpty()) {
            txtEntry->setText(issued.ListIssuedbyDrugs(idNum, QStringLiteral("List of Issued ") +
                                                                 (isCSRMode ? QStringLiteral("Supplies") : QStringLiteral("Medicines"))));
            chargeSlip = issued.ChargeSlip;
        } else {
            txtEntry->setText(issued.ShowList(idNum, chargeSlip.trimmed(), lblPatInfo[2]));
        }
        listed = true;
    }
    const QString picked = txtEntry->text().trimmed();
    if (listed && picked.isEmpty()) {
        // The list closed without a choice: the row stays as it was.
        grid.SetTextMatrix(row, Code, QString());
        return itemgrid::Entry::Stop;
    }
    if (session::Switches().NoDirectReturnSupplies() && HasPendingReturnRequest(idNum, chargeSlip.trimmed(), picked)) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Pending return request was detected for this item with the same chargeslip."));
        txtEntry->clear();
        return itemgrid::Entry::Stop;
    }
    const int found = FindItemRow(picked, chargeSlip);
    bool accepted = found == row;
    if (found != 0 && found != row) {
        ui::Notify(ui::Icon::Information, kNotification,
                   QStringLiteral("Drug code is already in line ") + QStringLiteral(" ") + QString::number(found) + QStringLiteral("."));
    } else if (found == 0) {
        const QString location = isCSRMode ? QStringLiteral("21") : QStringLiteral("20");
        const bool inCatalogue = session::Switches().InventoryRoomClassRate() ? Drug().SearchDrug(picked, location, Header(9))
                                                                             : Drug().SearchDrug(picked, location);
        if (inCatalogue) {
            grid.SetTextMatrix(row, Description, Drug().DrugName + QLatin1Char(' ') + Drug().Description);
            grid.SetTextMatrix(row, Stock, Plain(Drug().Invent.StockOnHand));
            if (issued.IssuedQuantity > 0)
                grid.SetTextMatrix(row, UnitAmount, GetActualAmount(chargeSlip.trimmed(), picked));
            grid.SetTextMatrix(row, QtyIssued, Plain(issued.IssuedQuantity));
            if (grid.TextMatrix(row, ChargeSlip).trimmed().isEmpty())
                grid.SetTextMatrix(row, ChargeSlip, issued.ChargeSlip);
            grid.SetTextMatrix(row, Amount, FormatPattern(CellValue(grid, row, UnitAmount) * CellValue(grid, row, QtyReturned),
                                                          QStringLiteral("####.##")));
            accepted = true;
        }
    }
    grid.SetTextMatrix(row, Code, txtEntry->text());
    if (accepted && !picked.isEmpty()) {
        txtEntry->clear();
        Entry->HideEditors();
        const Cell next = MoveFrom({row, Code}, Qt::Key_End);
        GoToCell(next.row, next.column);
    }
    UpdateButtons();
    return itemgrid::Entry::Stop;
}

itemgrid::Entry frmReturn::CommitCell()
{
    itemgrid::ItemGridModel& grid = Entry->Grid();
    const int row = Entry->Row();
    const int column = Entry->Col();
    if (column == QtyReturned) {
        const double returned = modGlobals::LeadingNumber(txtEntry->text());
        if (returned > CellValue(grid, row, QtyIssued)) {
            ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Quantity returned is greater than quantity issued."));
            return itemgrid::Entry::Stop;
        }
        grid.SetTextMatrix(row, Amount, FormatPattern(CellValue(grid, row, UnitAmount) * returned, QStringLiteral("####.00")));
        lblPatInfo[6]->setText(QStringLiteral(" ") + TotalAmount());
    }
    Entry->HideEditors();
    grid.SetTextMatrix(row, column, txtEntry->text());
    GoToCell(qMin(row + 1, kLines), Code);
    return itemgrid::Entry::Stop;
}
