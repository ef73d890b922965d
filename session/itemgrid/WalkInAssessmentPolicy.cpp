#include "session/itemgrid/WalkInAssessmentPolicy.h"

#include "session/itemgrid/ItemGridModel.h"

namespace itemgrid {

using namespace walkin;

namespace {

bool IsDoctorsFee(const ItemGridModel& grid, int row) { return grid.TextMatrix(row, Department).trimmed() == QLatin1String("MD"); }

}  // namespace

bool WalkInColumnSkipped(const ItemGridModel& grid, int row, int column, const CashAssessmentOptions& options)
{
    if (column != UnitPrice && column != Amount)
        return false;
    if (!options.IsShowAmount)
        return true;  // hidden
    if (options.isAllowEditAmount)
        return column == UnitPrice;
    return column == Amount || !IsDoctorsFee(grid, row);
}

int WalkInLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options)
{
    if (options.IsShowAmount && options.isAllowEditAmount)
        return Amount;
    // A doctor's line goes on to his fee, and the fee typed ends it.
    return options.IsShowAmount && IsDoctorsFee(grid, row) ? UnitPrice : Quantity;
}

// A doctor's line is complete from his look-up on, at a fee of "0": with amounts hidden no fee can be
// typed, and the line must still be saved.
bool WalkInLineComplete(const ItemGridModel& grid, int row)
{
    for (int column : {Department, ItemCode, Quantity, UnitPrice, Amount})
        if (grid.TextMatrix(row, column).isEmpty())
            return false;
    return true;
}

Policy WalkInAssessmentPolicy(std::function<CashAssessmentOptions()> options, const WalkInWork& work)
{
    Policy p;
    p.formatString = kAssessmentFormat;
    p.columnCount = Count;
    const int amount = options().IsShowAmount ? 1000 : 0;
    p.columns = QList<ColumnRule>(Count);
    p.columns[Department].maxLength = 3;
    p.columns[ItemCode].maxLength = 8;
    p.columns[Description].maxLength = 35;
    p.columns[Quantity] = {1000, 0, true};
    p.columns[UnitPrice].twips = amount;
    p.columns[Amount].twips = amount;
    for (int hidden : {Unused7, Unused8, Unused9, BasePrice})
        p.columns[hidden].twips = 1;
    p.adjustWidths = [options](QList<int>& twips, const Policy::WidthBasis&) {
        twips[Description] = 4 * twips[Quantity];
        twips[Number] = twips[Description] / 3 + 50;
        twips[Department] = twips[ItemCode] = 2 * twips[Number] - 300;
        twips[UnitPrice] = twips[Amount] = options().IsShowAmount ? 1000 : 0;
    };
    p.lineNumberPrefix = QStringLiteral(" ");

    p.prompts = AssessmentPrompts();
    p.prompts.insert(Amount, QStringLiteral("Type the total amount to charge."));

    p.skipColumns = {Description, Unused7, Unused8, Unused9, BasePrice};
    // No item before a department, no quantity or price before the item was found.
    p.needs = {{Department, Department}, {Description, Description}};
    p.skippedOnLine = [options](const ItemGridModel& grid, int row, int column) {
        return WalkInColumnSkipped(grid, row, column, options());
    };
    p.lineEndColumn = [options](const ItemGridModel& grid, int row) { return WalkInLineEndColumn(grid, row, options()); };
    p.lastEntryColumn = Amount;
    p.lastEnterableColumn = Amount;
    p.addRowOnEnterBelow = Unused8;
    p.addRowOnLeaveBelow = Unused8;
    p.maxLines = [options] { return options().AssessmentMaxItems; };
    p.homeEndJump = true;
    p.blockedVerticalMoveEntersAgain = true;

    p.completeRow = WalkInLineComplete;
    p.codeColumn = ItemCode;
    p.codeSharesColumns = {Department};
    p.departmentColumn = Department;
    // Another department typed over a line's item asks before it takes the item, its prices and its amount
    // away: a doctor's-fee line must never keep a service's code and money.
    p.descriptionColumn = Description;
    p.departmentRefusal = QStringLiteral("Department code does not exist.");

    AddEnterWork(p, {{ItemCode, work.item}, {Quantity, work.quantity}, {UnitPrice, work.unitPrice}, {Amount, work.amount}});
    return p;
}

}  // namespace itemgrid
