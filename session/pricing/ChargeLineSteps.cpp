#include "session/pricing/ChargeLineSteps.h"

#include <algorithm>
#include <stdexcept>

namespace pricing {

const QList<PriceStep>& StepsOfKind(const QList<KindSteps>& table, ItemKind kind)
{
    const auto found = std::find_if(table.cbegin(), table.cend(), [&](const KindSteps& row) { return row.kind == kind; });
    if (found == table.cend())
        throw std::logic_error("An item kind without its pricing steps.");
    return found->steps;
}

ChargeLinePrice RunPriceSteps(const QList<PriceStep>& steps, ChargeLinePrice line, const PriceSwitches& switches,
                              const PriceLookups& lookups, const PricedVisit& visit, const ChargeItem& item,
                              const std::function<QString()>& letter)
{
    for (const PriceStep step : steps) {
        switch (step) {
        case PriceStep::SellingPrice:
            line.unitPrice = DrugSellingPriceRule(switches, lookups, visit.IdNum) == SellingPrice::Out ? item.sellingPriceOut
                                                                                                      : item.sellingPriceIn;
            break;
        case PriceStep::CompanyPrice:
            if (const Price company = CompanyPriceRule(switches, lookups, visit.IdNum, item.itemCode, item.locationId);
                company.Known())
                line.unitPrice = company.Value();
            break;
        case PriceStep::StockVAMarkUp:
            if (visit.vaPatient)
                line.unitPrice = VAMarkUp(lookups, visit.patientType, QStringLiteral("INV"), item.itemCode,
                                          visit.patientType == QLatin1String("I") ? item.sellingPriceIn : item.sellingPriceOut);
            break;
        case PriceStep::DoctorFee:
            line.unitPrice = !lookups.DoctorHasBillRate(item.itemCode) && switches.IsShowAmount
                                 ? DoctorRate(lookups, item.itemCode, visit.IdNum, visit.room)
                                 : (item.pickDoctorFee ? item.pickDoctorFee() : 0);
            break;
        case PriceStep::LetterPrice:
            line.unitPrice = ServicePrice(switches, lookups, visit, item.record, letter(), item.revenueId, item.itemCode);
            break;
        case PriceStep::International:
            line.unitPrice = InternationalRate(switches, lookups, visit.IdNum, Price::Of(line.unitPrice)).Value();
            break;
        case PriceStep::Amount:
            line.quantity = 1;
            line.basePrice = line.unitPrice;
            line.amount = line.quantity * line.unitPrice;
            break;
        case PriceStep::FlatMarkUp:
            line.amount = FlatMarkUpAmount(switches, line.quantity, line.unitPrice);
            break;
        case PriceStep::ERMarkUp:
            if (item.revenueId.trimmed() == QLatin1String("ER") && switches.UseNewERMarkUp && item.askMarkUp) {
                const MarkedUpLine marked = ERMarkUp(item.askMarkUp(), line.quantity, line.unitPrice, line.amount);
                line.unitPrice = marked.unitPrice;
                line.amount = marked.amount;
                line.markUpText = marked.markUpText;
            }
            break;
        case PriceStep::FixedRate:
            line.fixRateSet = true;
            line.fixRate = FixedRateFlag(switches, item.record);
            break;
        }
    }
    return line;
}

}  // namespace pricing
