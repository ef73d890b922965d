#include "session/pricing/WalkInAssessmentPrice.h"

#include <algorithm>
#include <stdexcept>


namespace pricing {

const QList<WalkInKindSteps>& WalkInAssessmentSteps()
{
    using enum WalkInPriceStep;
    static const QList<WalkInKindSteps> table = {
        {ItemKind::Stock, {SellingPriceOut, PackageRate, Amount}},
        {ItemKind::Doctor, {DoctorAtZero, Amount}},
        {ItemKind::OtherRevenue, {ServiceRate, Amount, ERMarkUp}},
    };
    return table;
}

WalkInLinePrice WalkInAssessmentPrice(const PriceSwitches& switches, const WalkInItem& in)
{
    const ItemKind kind = StockDoctorOrService(in.item.revenueId, in.item.hasInventoryLocation);
    const auto found = std::find_if(WalkInAssessmentSteps().cbegin(), WalkInAssessmentSteps().cend(),
                                    [&](const WalkInKindSteps& row) { return row.kind == kind; });
    if (found == WalkInAssessmentSteps().cend())
        throw std::logic_error("An item kind without its pricing steps.");

    const ChargeItem& item = in.item;
    WalkInLinePrice result;
    ChargeLinePrice& line = result.line;
    for (const WalkInPriceStep step : found->steps) {
        switch (step) {
        case WalkInPriceStep::SellingPriceOut:
            line.unitPrice = item.sellingPriceOut;
            break;
        case WalkInPriceStep::PackageRate:
            if (const auto package = PricePackageLine(item.itemCode, in.packageRate, QLatin1String(kWalkInPackageLetter))) {
                result.unpriced = package->unpriced;
                line.unitPrice = package->unitPrice;
            }
            break;
        case WalkInPriceStep::DoctorAtZero:
            line.unitPrice = 0;
            break;
        case WalkInPriceStep::ServiceRate:
            line.unitPrice = switches.ERRateI ? item.record.RateI : item.record.ratea;
            break;
        case WalkInPriceStep::Amount:
            line.quantity = 1;
            line.basePrice = line.unitPrice;
            line.amount = line.quantity * line.unitPrice;
            break;
        case WalkInPriceStep::ERMarkUp:
            if (item.revenueId.trimmed() == QLatin1String("ER") && switches.UseNewERMarkUp && item.askMarkUp) {
                const MarkedUpLine marked = ERMarkUp(item.askMarkUp(), line.quantity, line.unitPrice, line.amount);
                line.unitPrice = marked.unitPrice;
                line.amount = marked.amount;
            }
            break;
        }
    }
    return result;
}

}  // namespace pricing
