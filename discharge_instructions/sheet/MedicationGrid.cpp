#include "discharge_instructions/sheet/MedicationGrid.h"

#include <QLineEdit>

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/clsParameters.h"

namespace discharge_instructions {

using namespace drugs;

namespace {

const QString kDrugs = QStringLiteral("#|Drugs                                                             |");
const QString kTail = QStringLiteral("Duration     |A        |P        |N        |Remarks");

// Enter keeps what was typed in the cell and moves on.
itemgrid::Entry KeepTyped(itemgrid::ItemEntryGrid& grid)
{
    grid.Grid().SetTextMatrix(grid.Row(), grid.Col(), grid.txtEntry->text());
    return itemgrid::Entry::MoveOn;
}

}  // namespace

DrugGridOptions CurrentDrugGridOptions()
{
    return {.woq = session::App().site.SiteCode == QLatin1String("WOQ"),
            .printPrescription = session::Switches().StationEnablePrintPrescription()};
}

QString DrugFormatString(const DrugGridOptions& options)
{
    if (options.woq)
        return kDrugs + QStringLiteral("Dose     |Frequency     |") + kTail;
    return kDrugs + (options.printPrescription ? QStringLiteral("Qty     |") : QStringLiteral("Dose     |")) +
           QStringLiteral("Freq     |") + kTail;
}

QList<int> DrugColumnTwips(const DrugGridOptions& options)
{
    if (options.woq)
        return {-1, -1, 0, -1, 0, 0, 0, 0, 4000};
    return {0, 4000, 600, 600, 600, 600, 600, 600, 4000};
}

int DrugColumnMaxLength(int column)
{
    static const int limits[Count] = {0, 200, 200, 50, 50, 20, 20, 20, 0};
    return column >= 0 && column < Count ? limits[column] : 0;
}

bool IsDrugRowComplete(const MedicineRow& row, bool woq)
{
    if (woq)
        return !row.Drug.isEmpty() && !row.Frequency.isEmpty();
    return !row.Drug.isEmpty() && !row.Dose.isEmpty() && !row.Frequency.isEmpty() && !row.Duration.isEmpty() &&
           (!row.TimeA.isEmpty() || !row.TimeB.isEmpty() || !row.TimeC.isEmpty());
}

MedicineRow DrugRowOf(const itemgrid::ItemGridModel& grid, int row)
{
    const auto cell = [&](int column) { return grid.TextMatrix(row, column); };
    return {cell(Drug), cell(Dose), cell(Frequency), cell(Duration), cell(TimeA), cell(TimeB), cell(TimeC), cell(Remarks)};
}

bool DrugMoveRefused(const itemgrid::ItemGridModel& grid, int column, int targetRow)
{
    return (column > Drug && grid.TextMatrix(targetRow, Drug).isEmpty()) ||
           (column > Frequency && grid.TextMatrix(targetRow, Frequency).isEmpty());
}

itemgrid::Policy DrugGridPolicy(const DrugGridOptions& options, DosageLookup dosage)
{
    itemgrid::Policy p;
    p.formatString = DrugFormatString(options);
    p.columnCount = Count;
    const QList<int> twips = DrugColumnTwips(options);
    for (int column = 0; column < Count; ++column) {
        itemgrid::ColumnRule rule;
        rule.maxLength = DrugColumnMaxLength(column);
        rule.keepsCase = true;
        // A column the grid sizes to its heading gets that width here, as the engine leaves its own width alone.
        rule.twips = twips[column];
        p.columns << rule;
    }
    // A shown column is at least as wide as its padded heading, as the grid sizes a heading's column.
    p.adjustWidths = [twips](QList<int>& widths, const itemgrid::Policy::WidthBasis& basis) {
        for (int column = 0; column < widths.size(); ++column)
            if (twips.value(column) != 0)
                widths[column] = qMax(twips.value(column), basis.headingTwips(column) + 120);
    };
    if (options.woq)
        p.skipColumns = {Dose, Duration, TimeA, TimeB, TimeC};
    p.keysAsTyped = true;
    p.lineEndColumn = [](const itemgrid::ItemGridModel&, int) { return int(Remarks); };
    p.lastEntryColumn = Remarks;
    // Lines grow only from the remarks column: by Enter there (its work below) or by leaving it.
    p.addRowOnEnterBelow = 0;
    p.addRowOnLeaveFrom = Remarks;
    p.addRowOnLeaveBelow = Count;
    p.renumberOnAdd = true;
    p.verticalMoveRefused = DrugMoveRefused;
    const bool woq = options.woq;
    p.completeRow = [woq](const itemgrid::ItemGridModel& grid, int row) { return IsDrugRowComplete(DrugRowOf(grid, row), woq); };
    // No key removes a line: a medicine is dropped by blanking its drug.
    p.f3 = [](itemgrid::ItemEntryGrid&) {};
    for (int column : {Drug, Dose, Duration, TimeA, TimeB, TimeC})
        p.enterWork.insert(column, KeepTyped);
    p.enterWork.insert(Frequency, [dosage](itemgrid::ItemEntryGrid& grid) {
        const std::optional<QString> code = dosage ? dosage(grid.txtEntry->text()) : std::nullopt;
        if (!code) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Dosage code does not exist."));
            return itemgrid::Entry::Stop;
        }
        grid.Grid().SetTextMatrix(grid.Row(), Frequency, *code);
        return itemgrid::Entry::MoveOn;
    });
    p.enterWork.insert(Remarks, [](itemgrid::ItemEntryGrid& grid) {
        const int row = grid.Row();
        grid.Grid().SetTextMatrix(row, Remarks, grid.txtEntry->text());
        if (grid.CompleteRow(row))
            grid.AddRow(row);
        return itemgrid::Entry::MoveOn;
    });
    return p;
}

}  // namespace discharge_instructions
