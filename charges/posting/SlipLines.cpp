#include "charges/posting/SlipPosting.h"
#include "session/checks/InventoryLookups.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/itemgrid/ItemGridModel.h"

namespace charges {

SlipLine SlipLineOfGridRow(const itemgrid::ItemGridModel& grid, int row)
{
    namespace col = itemgrid::postcharges;
    const auto cell = [&](int column) { return grid.TextMatrix(row, column); };
    SlipLine line;
    line.row = row;
    line.department = cell(col::Department);
    line.itemCode = cell(col::ItemCode);
    line.description = cell(col::Description);
    line.quantity = cell(col::Quantity);
    line.amount = cell(col::Amount);
    line.location = cell(col::Location);
    line.arCode = cell(col::ARCode);
    line.oxygenFlag = cell(col::OxygenFlag);
    line.initialReading = cell(col::InitialReading);
    line.lastReading = cell(col::LastReading);
    line.tankNumber = cell(col::TankNumber);
    line.packageId = cell(col::PackageId);
    line.markUp = cell(col::MarkUp);
    line.dosageId = cell(col::DosageId);
    if (!line.location.trimmed().isEmpty())
        line.stockRevenue = modGlobals::GetLocationInventoryType(line.location) == QLatin1String("C") ? QStringLiteral("CS")
                                                                                                     : QStringLiteral("PH");
    return line;
}

}  // namespace charges
