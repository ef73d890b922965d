#include "session/itemgrid/PostChargesPolicy.h"

#include <QSet>

#include "session/itemgrid/ItemGridModel.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace itemgrid {

using namespace postcharges;

namespace {

const QString kPostChargesFormat = QStringLiteral(
    "<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount |||||||||||<Dosage ID");

bool IsDoctorsFee(const ItemGridModel& grid, int row)
{
    return grid.TextMatrix(row, Department).trimmed() == QLatin1String("MD");
}

QList<ColumnRule> Columns(const PostChargesOptions& options)
{
    const int amount = options.IsShowAmount ? 1000 : 0;
    QList<ColumnRule> columns(Count);
    // Columns 0 to 2 take their widths from the description's heading (adjustWidths).
    columns[Department].maxLength = 3;
    columns[ItemCode].maxLength = 8;
    columns[Description] = {options.ShowDosagePostMedicines ? 3000 : 4000, 35};
    columns[Quantity] = {1000, 0, true};
    columns[UnitPrice] = {amount, 0, true};
    columns[Amount].twips = amount;
    for (int hidden : {Location, ARCode, Unused, BasePrice})
        columns[hidden].twips = 1;
    columns[DosageId].twips = options.ShowDosagePostMedicines ? 1000 : 0;
    return columns;
}

bool Complete(const ItemGridModel& grid, int row, bool zeroAllowed)
{
    const double price = modGlobals::LeadingNumber(grid.TextMatrix(row, UnitPrice));
    const double amount = modGlobals::LeadingNumber(grid.TextMatrix(row, Amount));
    const bool priced = zeroAllowed ? price >= 0 && amount >= 0 : price > 0 && amount > 0;
    return priced && !grid.TextMatrix(row, Department).isEmpty() && !grid.TextMatrix(row, ItemCode).isEmpty() &&
           !grid.TextMatrix(row, Quantity).isEmpty();
}

}  // namespace

PostChargesOptions CurrentPostChargesOptions()
{
    return {.IsShowAmount = session::SiteSettings().IsShowAmount,
            .isAllowEditAmount = session::SiteSettings().isAllowEditAmount,
            .ShowDosagePostMedicines = session::Switches().ShowDosagePostMedicines(),
            .AllowZeroAmountORProcedure = session::Switches().AllowZeroAmountORProcedure(),
            .NoPackageItemExclude = session::Switches().NoPackageItemExclude(),
            .DontMixPackages = session::Switches().DontMixPackages()};
}

bool IsPackageRow(const ItemGridModel& grid, int row)
{
    return !grid.TextMatrix(row, PackageId).isEmpty();
}

bool HasDuplicateItems(const ItemGridModel& grid)
{
    QSet<QString> seen;
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString dept = grid.TextMatrix(row, Department).trimmed();
        const QString item = grid.TextMatrix(row, ItemCode).trimmed();
        if (dept.isEmpty() && item.isEmpty())
            continue;
        // Joined with a separator no cell holds, so ("LB", "1") and ("L", "B1") stay apart.
        const QString whole = dept + QChar(u'\x1f') + item;
        if (seen.contains(whole))
            return true;
        seen.insert(whole);
    }
    return false;
}

bool UnitPriceOpen(const ItemGridModel& grid, int row, const PostChargesOptions& options)
{
    return IsDoctorsFee(grid, row) || grid.TextMatrix(row, FixedRate) == QLatin1String("N") || options.isAllowEditAmount;
}

Policy PostChargesPolicy(const PostChargesOptions& options, const PostChargesWork& work)
{
    Policy p;
    p.formatString = kPostChargesFormat;
    p.columnCount = Count;
    p.columns = Columns(options);
    p.adjustWidths = [](QList<int>& twips, const Policy::WidthBasis& basis) {
        twips[Number] = basis.headingTwips(Description) / 3 + 50;
        twips[Department] = twips[ItemCode] = 2 * twips[Number] - 300;
    };

    p.prompts = {{Department, QStringLiteral("Enter Department Code.")},
                 {ItemCode, QStringLiteral("Enter the Service Code or First letters of Service Name then Press the <Enter> Key")},
                 {Quantity, QStringLiteral("Enter quantity to charge.")},
                 {UnitPrice, QStringLiteral("Enter unit price.")},
                 {Amount, QStringLiteral("Enter total amount to charge.")}};

    p.skipColumns = {Description, Amount};
    p.skippedOnLine = [options](const ItemGridModel& grid, int row, int column) {
        return column == UnitPrice && !UnitPriceOpen(grid, row, options);
    };
    // No item before a department, nothing after the item before it was resolved.
    p.needs = {{Department, Department}, {Description, Description}};
    p.lineLocked = [options](const ItemGridModel& grid, int row) {
        return (options.NoPackageItemExclude && IsPackageRow(grid, row)) ||
               (options.DontMixPackages && IsPackageRow(grid, 1));
    };
    p.lineEndColumn = [options](const ItemGridModel& grid, int row) {
        return options.IsShowAmount && UnitPriceOpen(grid, row, options) ? UnitPrice : Quantity;
    };
    p.lastEntryColumn = Amount;
    p.lastEnterableColumn = Location;
    p.addRowOnEnterBelow = p.addRowOnLeaveBelow = ARCode;

    p.verticalMoveNeedsCell = true;
    // From the unit price only into another doctor's fee line, unless amounts may be edited.
    p.verticalMoveRefused = [options](const ItemGridModel& grid, int column, int targetRow) {
        return column == UnitPrice && !options.isAllowEditAmount && !IsDoctorsFee(grid, targetRow);
    };

    p.completeRow = [zero = options.AllowZeroAmountORProcedure](const ItemGridModel& grid, int row) {
        return Complete(grid, row, zero);
    };
    p.codeColumn = ItemCode;
    p.codeSharesColumns = {Department};
    // Every other line, the last one too: a package may end the grid with the very item typed again.
    p.codeCheckSeesLastRow = true;
    p.departmentColumn = Department;
    p.descriptionColumn = Description;
    p.keptLine = KeptLine::First;

    const std::pair<int, std::function<Entry(ItemEntryGrid&)>> columnWork[] = {
        {ItemCode, work.item}, {Quantity, work.quantity}, {UnitPrice, work.unitPrice}, {Amount, work.amount}};
    for (const auto& [column, entered] : columnWork)
        if (entered)
            p.enterWork.insert(column, entered);
    return p;
}

}  // namespace itemgrid
