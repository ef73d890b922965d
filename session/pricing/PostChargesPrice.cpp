#include "session/pricing/PostChargesPrice.h"

#include <algorithm>
#include <stdexcept>

namespace pricing {

ItemKind KindOfDepartment(const QString& revenueId, bool hasInventoryLocation)
{
    const QString dept = revenueId.trimmed();
    if (hasInventoryLocation)
        return ItemKind::Stock;
    if (dept == QLatin1String("MD") || dept == QLatin1String("SN"))
        return ItemKind::Doctor;
    if (dept == QLatin1String("HS"))
        return ItemKind::HeartStation;
    return ItemKind::OtherRevenue;
}

ItemKind StockDoctorOrService(const QString& revenueId, bool hasInventoryLocation)
{
    if (hasInventoryLocation)
        return ItemKind::Stock;
    return revenueId.trimmed() == QLatin1String("MD") ? ItemKind::Doctor : ItemKind::OtherRevenue;
}

const QList<KindSteps>& PostChargesSteps()
{
    using enum PriceStep;
    static const QList<KindSteps> table = {
        {ItemKind::Stock, {SellingPrice, CompanyPrice, StockVAMarkUp, Amount}},
        {ItemKind::Doctor, {DoctorFee, Amount}},
        {ItemKind::HeartStation, {LetterPrice, International, Amount, FixedRate}},
        {ItemKind::OtherRevenue, {LetterPrice, International, Amount, FlatMarkUp, ERMarkUp, FixedRate}},
    };
    return table;
}

ChargeLinePrice PostChargesPrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                                 const ChargeItem& item)
{
    const ItemKind kind = KindOfDepartment(item.revenueId, item.hasInventoryLocation);
    const auto found = std::find_if(PostChargesSteps().cbegin(), PostChargesSteps().cend(),
                                    [&](const KindSteps& row) { return row.kind == kind; });
    if (found == PostChargesSteps().cend())
        throw std::logic_error("An item kind without its pricing steps.");

    ChargeLinePrice line;
    line.admissionType = ReadAdmissionTypeMarkUp(switches, lookups, visit.IdNum);
    for (const PriceStep step : found->steps) {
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
            line.unitPrice = ServicePrice(switches, lookups, visit, item.record, LineLetter(switches, lookups, visit),
                                          item.revenueId, item.itemCode);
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
