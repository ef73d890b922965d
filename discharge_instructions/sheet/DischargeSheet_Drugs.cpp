// The take-home medicine grid of the sheet: its layout and stored lines, the drug and dosage look-ups and
// the look-up button that rides on the current drug cell. The keys are the item entry grid's.
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include "components/codes/CodeFinder.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "discharge_instructions/sheet/MedicationGrid.h"
#include "discharge_instructions/data/SheetData.h"
#include "discharge_instructions/sheet/DischargeSheet.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"

namespace discharge_instructions {

void DischargeSheet::EmptyMedicineGrid()
{
    drugGrid->SetUpEntryGrid();
    // Lines carry no number until the first line added numbers them all.
    drugGrid->Grid().SetTextMatrix(1, drugs::Number, QString());
    txtEntry->hide();
    cmdFind->hide();
}

void DischargeSheet::LoadDischargeMedications(const QString& idNum)
{
    EmptyMedicineGrid();
    itemgrid::ItemGridModel& grid = drugGrid->Grid();
    int row = 0;
    for (db::Recordset rs = data::Medications(session::Db(), idNum); !rs.Eof(); rs.MoveNext()) {
        if (++row > 1)
            grid.AddItem();
        for (int column = drugs::Drug; column <= drugs::Remarks; ++column)
            grid.SetTextMatrix(row, column, rs.Text(column - 1));
    }
    cmdFind->hide();
}

bool DischargeSheet::IsDrugRowComplete(int row) const
{
    return drugGrid->CompleteRow(row);
}

void DischargeSheet::AddDrugRow(int row)
{
    drugGrid->AddRow(row);
}

void DischargeSheet::ShowDrugEditor(int column, int row)
{
    drugGrid->txtEntry_GotFocus();
    drugGrid->PutTextBox(column, row);
    if (!txtEntry->isHidden())
        txtEntry->setFocus();
    // As on entering a cell: what the nurse types replaces the cell's text (a stored drug when the tab
    // opens, the dose after a look-up) rather than joining it. Selected after the focus, whose arrival
    // sets the box's length limit and with it puts the cursor at the end.
    txtEntry->selectAll();
}

void DischargeSheet::PlaceFindButton()
{
    if (drugGrid->Col() != drugs::Drug) {
        cmdFind->hide();
        return;
    }
    const QRect cell = grdDrugs->visualRect(drugGrid->Grid().index(drugGrid->Row() - 1, drugs::Drug));
    cmdFind->setGeometry(cell.right() - cmdFind->width() + 1, cell.top(), cmdFind->width(), cell.height());
    cmdFind->show();
    cmdFind->raise();
}

std::optional<QString> DischargeSheet::LookUpDosage(const QString& typed)
{
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (!search.SearchListing(typed, CodeFinder::kDosages))
        return std::nullopt;
    return search.DosageRecord.ResultCode;
}

void DischargeSheet::cmdFind_Click()
{
    grdDrugs->setUpdatesEnabled(false);
    const auto repaint = qScopeGuard([this] { grdDrugs->setUpdatesEnabled(true); });
    session::FamilyComponents& components = session::App().components;
    const QString code = components.DrugListPicker->ShowList(*txtEntry, QStringLiteral("20"));
    DrugCatalog::DrugRecord& drug = components.DrugItem->Drug;
    if (!drug.SearchDrug(code)) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notifcation"),
                   QStringLiteral("Medicine not found in the inventory.") + QStringLiteral("\r\n\r\n") +
                       QStringLiteral("You may however type the name of medicine manually."));
        return;
    }
    const int row = drugGrid->Row();
    drugGrid->Grid().SetTextMatrix(row, drugs::Drug, drug.DrugName + u' ' + drug.Description);
    // At WOQ the dose is hidden: the box goes on to the frequency, as Enter would.
    const int next = drugGrid->ExcemptCol(drugs::Dose) ? int(drugs::Frequency) : int(drugs::Dose);
    drugGrid->SetCurrentCell(row, next);
    ShowDrugEditor(next, row);
    PlaceFindButton();
}

QList<MedicineRow> DischargeSheet::DrugRows() const
{
    QList<MedicineRow> rows;
    const itemgrid::ItemGridModel& grid = drugGrid->Grid();
    for (int row = 1; row < grid.Rows(); ++row)
        rows << DrugRowOf(grid, row);
    return rows;
}

}  // namespace discharge_instructions
