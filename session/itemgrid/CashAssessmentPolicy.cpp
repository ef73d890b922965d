#include "session/itemgrid/CashAssessmentPolicy.h"

#include "session/itemgrid/ItemGridModel.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"
#include "session/settings/HospitalSettings.h"

namespace itemgrid {

// Columns 0 to 14 are the same in both grids.
using namespace cashassessment;

namespace {

// What sets one assessment grid apart from the other.
struct Shape {
    int columnCount;
    int fixedRate;
    QList<int> oneTwip;  // hidden columns kept one twip wide
    std::function<bool(const ItemGridModel& grid, int row)> complete;
    QHash<int, QString> morePrompts;
    QString departmentRefusal;
    std::function<int(const ItemGridModel& grid, int row, const CashAssessmentOptions& options)> lineEnd;
};

bool IsDoctorsFee(const ItemGridModel& grid, int row)
{
    return grid.TextMatrix(row, Department) == QLatin1String("MD");
}

QList<ColumnRule> Columns(const Shape& shape, const CashAssessmentOptions& options)
{
    const int amount = options.IsShowAmount ? 1000 : 0;
    QList<ColumnRule> columns(shape.columnCount);
    // Columns 0 to 2 take their widths from the description's heading (adjustWidths).
    columns[Department].maxLength = 3;
    columns[ItemCode].maxLength = 8;
    columns[Description] = {4000, 35};
    columns[Quantity] = {1000, 0, true};
    columns[UnitPrice] = {amount, 0, true};
    columns[Amount].twips = amount;
    for (int hidden : shape.oneTwip)
        columns[hidden].twips = 1;
    // The fixed-rate marker is hidden too: nothing of it is typed.
    return columns;
}

// A cash line: priced and counted.
bool CashComplete(const ItemGridModel& grid, int row)
{
    return modGlobals::LeadingNumber(grid.TextMatrix(row, UnitPrice)) > 0 &&
           modGlobals::LeadingNumber(grid.TextMatrix(row, Amount)) > 0 && !grid.TextMatrix(row, Quantity).isEmpty() &&
           !grid.TextMatrix(row, ItemCode).isEmpty() && !grid.TextMatrix(row, Department).isEmpty();
}

// A clinical line: every cell the save sends holds text.
bool ClinicalComplete(const ItemGridModel& grid, int row)
{
    for (int column : {Department, ItemCode, Quantity, UnitPrice, Amount})
        if (grid.TextMatrix(row, column).isEmpty())
            return false;
    return true;
}

Policy AssessmentPolicy(const Shape& shape, std::function<CashAssessmentOptions()> options, const CashAssessmentWork& work)
{
    Policy p;
    p.formatString = kAssessmentFormat;
    p.columnCount = shape.columnCount;
    p.columns = Columns(shape, options());
    p.adjustWidths = [options](QList<int>& twips, const Policy::WidthBasis& basis) {
        twips[Number] = basis.headingTwips(Description) / 3 + 50;
        twips[Department] = twips[ItemCode] = 2 * twips[Number] - 300;
        // Prices and amounts are computed and saved but shown only by setting, read at each load.
        twips[UnitPrice] = twips[Amount] = options().IsShowAmount ? 1000 : 0;
    };

    p.prompts = AssessmentPrompts();
    p.prompts.insert(shape.morePrompts);

    const int fixedRate = shape.fixedRate;
    p.skipColumns = {Description, Amount};
    p.skippedOnLine = [options, fixedRate](const ItemGridModel& grid, int row, int column) {
        return column == UnitPrice && !CashUnitPriceOpen(grid, row, options(), fixedRate);
    };
    // No item before a department, no quantity or price before the item was resolved.
    p.needs = {{Department, Department}, {Description, Description}};
    p.lineEndColumn = [options, lineEnd = shape.lineEnd](const ItemGridModel& grid, int row) {
        return lineEnd(grid, row, options());
    };
    p.lastEntryColumn = Amount;
    p.lastEnterableColumn = Amount;
    p.addRowOnEnterBelow = shape.columnCount;
    p.addRowOnLeaveBelow = Location + 1;
    p.maxLines = [options] { return options().AssessmentMaxItems; };

    p.verticalMoveNeedsCell = true;
    // From the unit price only onto a doctor's fee line, unless amounts may be edited.
    p.verticalMoveRefused = [options](const ItemGridModel& grid, int column, int targetRow) {
        return column == UnitPrice && !options().isAllowEditAmount && !IsDoctorsFee(grid, targetRow);
    };

    p.completeRow = shape.complete;
    p.codeColumn = ItemCode;
    p.codeSharesColumns = {Department};
    // The last line is compared too: an earlier line changed to the last line's item is still a repeat.
    p.codeCheckSeesLastRow = true;
    p.departmentColumn = Department;
    p.descriptionColumn = Description;
    p.departmentRefusal = shape.departmentRefusal;
    p.departmentStoredTrimmed = true;
    p.keptLine = KeptLine::First;

    AddEnterWork(p, {{ItemCode, work.item}, {Quantity, work.quantity}, {UnitPrice, work.unitPrice}});
    return p;
}

}  // namespace

const QString kAssessmentFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

QHash<int, QString> AssessmentPrompts()
{
    return {{Department, QStringLiteral("Type the Department Code.(See Department Codes for the list)")},
            {ItemCode, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key.")},
            {Quantity, QStringLiteral("Type quantity to charge.")}};
}

void AddEnterWork(Policy& policy, std::initializer_list<std::pair<int, std::function<Entry(ItemEntryGrid&)>>> work)
{
    for (const auto& [column, entered] : work)
        if (entered)
            policy.enterWork.insert(column, entered);
}

CashAssessmentOptions CurrentCashAssessmentOptions()
{
    const auto& s = session::SiteSettings();
    return {.IsShowAmount = s.IsShowAmount, .isAllowEditAmount = s.isAllowEditAmount, .AssessmentMaxItems = s.AssessmentMaxItems};
}

bool CashUnitPriceOpen(const ItemGridModel& grid, int row, const CashAssessmentOptions& options, int fixedRateColumn)
{
    return IsDoctorsFee(grid, row) || grid.TextMatrix(row, fixedRateColumn) == QLatin1String("N") || options.isAllowEditAmount;
}

int ClinicalLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options)
{
    if (grid.TextMatrix(row, Department).trimmed() == QLatin1String("MD") ||
        grid.TextMatrix(row, clinicalassessment::FixedRate) == QLatin1String("N") || options.isAllowEditAmount)
        return UnitPrice;
    return Quantity;
}

int CashLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options, int fixedRateColumn)
{
    if (!options.IsShowAmount)
        return Quantity;
    if (grid.TextMatrix(row, fixedRateColumn) == QLatin1String("N") || options.isAllowEditAmount)
        return UnitPrice;
    return IsDoctorsFee(grid, row) ? UnitPrice : Quantity;
}

Policy CashAssessmentPolicy(std::function<CashAssessmentOptions()> options, const CashAssessmentWork& work)
{
    const Shape shape{Count,
                      FixedRate,
                      {Location, ARCode, Unused, BasePrice},
                      CashComplete,
                      {},
                      QStringLiteral("Department code does not exist! Please refer to the list of department codes."),
                      [](const ItemGridModel& grid, int row, const CashAssessmentOptions& options) {
                          return CashLineEndColumn(grid, row, options);
                      }};
    return AssessmentPolicy(shape, std::move(options), work);
}

Policy ClinicalAssessmentPolicy(std::function<CashAssessmentOptions()> options, const CashAssessmentWork& work)
{
    namespace c = clinicalassessment;
    const Shape shape{c::Count,
                      c::FixedRate,
                      {c::Location, c::Emptied, c::StatAnswer, c::Unused10},
                      ClinicalComplete,
                      {{Amount, QStringLiteral("Type the total amount to charge.")}},
                      QStringLiteral("Department code does not exist. Please refer to the list of department codes."),
                      ClinicalLineEndColumn};
    return AssessmentPolicy(shape, std::move(options), work);
}

}  // namespace itemgrid
