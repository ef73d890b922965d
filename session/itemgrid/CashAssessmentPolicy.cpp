#include "session/itemgrid/CashAssessmentPolicy.h"

#include "session/itemgrid/ItemGridModel.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"
#include "session/settings/HospitalSettings.h"

namespace itemgrid {

using namespace cashassessment;

namespace {

const QString kFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

bool IsDoctorsFee(const ItemGridModel& grid, int row)
{
    return grid.TextMatrix(row, Department) == QLatin1String("MD");
}

QList<ColumnRule> Columns(const CashAssessmentOptions& options)
{
    const int amount = options.IsShowAmount ? 1000 : 0;
    QList<ColumnRule> columns(Count);
    // Columns 0 to 2 take their widths from the description's heading (adjustWidths).
    columns[Department].maxLength = 3;
    columns[ItemCode].maxLength = 8;
    columns[Description] = {4000, 35};
    columns[Quantity] = {1000, 0, true};
    columns[UnitPrice] = {amount, 0, true};
    columns[Amount].twips = amount;
    for (int hidden : {Location, ARCode, Unused, BasePrice})
        columns[hidden].twips = 1;
    // The fixed-rate marker is hidden too: nothing of it is typed.
    return columns;
}

bool Complete(const ItemGridModel& grid, int row)
{
    return modGlobals::LeadingNumber(grid.TextMatrix(row, UnitPrice)) > 0 &&
           modGlobals::LeadingNumber(grid.TextMatrix(row, Amount)) > 0 && !grid.TextMatrix(row, Quantity).isEmpty() &&
           !grid.TextMatrix(row, ItemCode).isEmpty() && !grid.TextMatrix(row, Department).isEmpty();
}

}  // namespace

CashAssessmentOptions CurrentCashAssessmentOptions()
{
    const auto& s = session::SiteSettings();
    return {.IsShowAmount = s.IsShowAmount, .isAllowEditAmount = s.isAllowEditAmount, .AssessmentMaxItems = s.AssessmentMaxItems};
}

bool CashUnitPriceOpen(const ItemGridModel& grid, int row, const CashAssessmentOptions& options)
{
    return IsDoctorsFee(grid, row) || grid.TextMatrix(row, FixedRate) == QLatin1String("N") || options.isAllowEditAmount;
}

int CashLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options)
{
    if (!options.IsShowAmount)
        return Quantity;
    if (grid.TextMatrix(row, FixedRate) == QLatin1String("N") || options.isAllowEditAmount)
        return UnitPrice;
    return IsDoctorsFee(grid, row) ? UnitPrice : Quantity;
}

Policy CashAssessmentPolicy(std::function<CashAssessmentOptions()> options, const CashAssessmentWork& work)
{
    Policy p;
    p.formatString = kFormat;
    p.columnCount = Count;
    p.columns = Columns(options());
    p.adjustWidths = [options](QList<int>& twips, const Policy::WidthBasis& basis) {
        twips[Number] = basis.headingTwips(Description) / 3 + 50;
        twips[Department] = twips[ItemCode] = 2 * twips[Number] - 300;
        // Prices and amounts are computed and saved but shown only by setting, read at each load.
        twips[UnitPrice] = twips[Amount] = options().IsShowAmount ? 1000 : 0;
    };

    p.prompts = {{Department, QStringLiteral("Type the Department Code.(See Department Codes for the list)")},
                 {ItemCode, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key.")},
                 {Quantity, QStringLiteral("Type quantity to charge.")}};

    p.skipColumns = {Description, Amount};
    p.skippedOnLine = [options](const ItemGridModel& grid, int row, int column) {
        return column == UnitPrice && !CashUnitPriceOpen(grid, row, options());
    };
    // No item before a department, no quantity or price before the item was resolved.
    p.needs = {{Department, Department}, {Description, Description}};
    p.lineEndColumn = [options](const ItemGridModel& grid, int row) { return CashLineEndColumn(grid, row, options()); };
    p.lastEntryColumn = Amount;
    p.lastEnterableColumn = Amount;
    p.addRowOnEnterBelow = Count;
    p.addRowOnLeaveBelow = Location + 1;
    p.maxLines = [options] { return options().AssessmentMaxItems; };

    p.verticalMoveNeedsCell = true;
    // From the unit price only onto a doctor's fee line, unless amounts may be edited.
    p.verticalMoveRefused = [options](const ItemGridModel& grid, int column, int targetRow) {
        return column == UnitPrice && !options().isAllowEditAmount && !IsDoctorsFee(grid, targetRow);
    };

    p.completeRow = Complete;
    p.codeColumn = ItemCode;
    p.codeSharesColumns = {Department};
    // The last line is compared too: an earlier line changed to the last line's item is still a repeat.
    p.codeCheckSeesLastRow = true;
    p.departmentColumn = Department;
    p.descriptionColumn = Description;
    p.departmentRefusal = QStringLiteral("Department code does not exist! Please refer to the list of department codes.");
    p.departmentStoredTrimmed = true;
    p.keptLine = KeptLine::First;

    const std::pair<int, std::function<Entry(ItemEntryGrid&)>> columnWork[] = {
        {ItemCode, work.item}, {Quantity, work.quantity}, {UnitPrice, work.unitPrice}};
    for (const auto& [column, entered] : columnWork)
        if (entered)
            p.enterWork.insert(column, entered);
    return p;
}

}  // namespace itemgrid
