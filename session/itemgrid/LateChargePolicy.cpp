#include "session/itemgrid/LateChargePolicy.h"

#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/TextHelpers.h"

namespace itemgrid {

using namespace latecharge;

namespace {

const QString kLateChargeFormat = QStringLiteral(
    "<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount |||||||||||<Dosage ID");

QList<ColumnRule> Columns()
{
    QList<ColumnRule> columns(Count);
    // Widths that depend on the settings or on a heading are set by adjustWidths.
    columns[Number].twips = -1;
    columns[Department].maxLength = 3;
    columns[ItemCode].maxLength = 8;
    columns[Description].maxLength = 35;
    columns[Quantity] = {1000, 0, true};
    columns[Amount].numeric = true;
    for (int hidden : {Location, ARCode, Unused, BasePrice})
        columns[hidden].twips = 1;
    columns[DosageId].twips = -1;
    return columns;
}

bool Complete(const ItemGridModel& grid, int row)
{
    return modGlobals::LeadingNumber(grid.TextMatrix(row, UnitPrice)) > 0 &&
           modGlobals::LeadingNumber(grid.TextMatrix(row, Amount)) > 0 && !grid.TextMatrix(row, Quantity).isEmpty() &&
           !grid.TextMatrix(row, ItemCode).isEmpty() && !grid.TextMatrix(row, Department).isEmpty();
}

}  // namespace

LateChargeOptions CurrentLateChargeOptions()
{
    const auto& s = session::SiteSettings();
    return {.IsShowAmount = s.IsShowAmount,
            .isAllowEditAmount = s.isAllowEditAmount,
            .ShowDosagePostMedicines = session::Switches().ShowDosagePostMedicines()};
}

bool LateChargeColumnSkipped(const ItemGridModel& grid, int row, int column, const LateChargeOptions& options)
{
    const QString dept = grid.TextMatrix(row, Department).trimmed();
    if (dept.isEmpty())
        return false;
    if (column == Description)
        return true;
    if (options.isAllowEditAmount)
        return column == UnitPrice;
    return column == Amount || (column == UnitPrice && dept != QLatin1String("MD"));
}

int LateChargeLineEnd(const LateChargeOptions& options)
{
    return options.IsShowAmount && options.isAllowEditAmount ? Amount : Quantity;
}

Policy LateChargePolicy(std::function<LateChargeOptions()> options, const LateChargeWork& work)
{
    Policy p;
    p.formatString = kLateChargeFormat;
    p.columnCount = Count;
    p.columns = Columns();
    p.adjustWidths = [options](QList<int>& twips, const Policy::WidthBasis& basis) {
        const LateChargeOptions o = options();
        twips[Number] = basis.headingTwips(Description) / 3 + 50;
        twips[Department] = twips[ItemCode] = 2 * twips[Number] - 300;
        twips[Description] = o.ShowDosagePostMedicines ? 3000 : 4000;
        twips[UnitPrice] = twips[Amount] = o.IsShowAmount ? 1000 : 0;
        twips[DosageId] = o.ShowDosagePostMedicines ? 1000 : basis.headingTwips(DosageId);
    };

    p.prompts = {{Department, QStringLiteral("Type the Charging Code.(See Department Codes for the list)")},
                 {ItemCode, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key")},
                 {Quantity, QStringLiteral("Type how many quantity to charge")},
                 {Amount, QStringLiteral("Type the total amount to charge")}};

    // Each line follows its own department: a doctor's fee line typed earlier opens no other line's price.
    p.skippedOnLine = [options](const ItemGridModel& grid, int row, int column) {
        return LateChargeColumnSkipped(grid, row, column, options());
    };
    // No item before a department, nothing after the item before it was resolved.
    p.needs = {{Department, Department}, {Description, ItemCode}};
    p.lineEndColumn = [options](const ItemGridModel&, int) { return LateChargeLineEnd(options()); };
    p.lastEntryColumn = Amount;
    p.lastEnterableColumn = Location;
    p.addRowOnEnterBelow = p.addRowOnLeaveBelow = ARCode;  // a line completed in columns 0 to 7
    p.homeEndJump = true;
    p.leftRightLeftToBox = true;

    p.completeRow = Complete;
    p.codeColumn = ItemCode;
    p.codeSharesColumns = {Department};
    // Every other line, the last one too: a repeat typed on the last line is still a repeat.
    p.codeCheckSeesLastRow = true;
    p.departmentColumn = Department;
    p.descriptionColumn = Description;
    p.departmentRefusal = QStringLiteral("Department code does not exist.");
    p.refusedDepartmentKept = true;
    p.keptLine = KeptLine::First;
    p.lineNumberPrefix = QStringLiteral(" ");

    p.enterAllowed = work.enterAllowed;
    const std::pair<int, std::function<Entry(ItemEntryGrid&)>> columnWork[] = {
        {ItemCode, work.item}, {Quantity, work.quantity}, {UnitPrice, work.unitPrice}, {Amount, work.amount}};
    for (const auto& [column, entered] : columnWork)
        if (entered)
            p.enterWork.insert(column, entered);
    return p;
}

}  // namespace itemgrid
