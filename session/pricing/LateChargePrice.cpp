#include "session/pricing/LateChargePrice.h"

#include <algorithm>
#include <stdexcept>

namespace pricing {

ItemKind LateChargeKind(const QString& revenueId, bool hasInventoryLocation)
{
    return StockDoctorOrService(revenueId, hasInventoryLocation);
}

const QList<LateKindSteps>& LateChargeSteps()
{
    using enum LatePriceStep;
    static const QList<LateKindSteps> table = {
        {ItemKind::Stock, {SellingPrice, StockVAMarkUp, Amount}},
        {ItemKind::Doctor, {DoctorFee, Amount}},
        {ItemKind::OtherRevenue, {LetterPrice, International, Amount, ERMarkUp}},
    };
    return table;
}

QString ReceivableLetter(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit)
{
    const bool erVisit = IsErVisit(visit.IdNum);
    QString letter = erVisit ? lookups.GetOPDClassificationRateType(visit.IdNum) : lookups.GetRoomClassification(visit.room);
    if (switches.IsTesnova)
        letter = erVisit ? QStringLiteral("B") : QStringLiteral("F");
    if (switches.EnableERHMORate && lookups.CheckIfHMO(visit.IdNum))
        letter = QStringLiteral("H");
    if (visit.vaPatient)
        letter = QStringLiteral("V");
    return letter;
}

LateChargeLinePrice LateChargePrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                                    const ChargeItem& item)
{
    const ItemKind kind = LateChargeKind(item.revenueId, item.hasInventoryLocation);
    const auto found = std::find_if(LateChargeSteps().cbegin(), LateChargeSteps().cend(),
                                    [&](const LateKindSteps& row) { return row.kind == kind; });
    if (found == LateChargeSteps().cend())
        throw std::logic_error("An item kind without its pricing steps.");

    LateChargeLinePrice result;
    ChargeLinePrice& line = result.line;
    for (const LatePriceStep step : found->steps) {
        switch (step) {
        case LatePriceStep::SellingPrice:
            line.unitPrice = DrugSellingPriceRule(switches, lookups, visit.IdNum) == SellingPrice::Out ? item.sellingPriceOut
                                                                                                      : item.sellingPriceIn;
            break;
        case LatePriceStep::StockVAMarkUp:
            if (visit.vaPatient)
                line.unitPrice = VAMarkUp(lookups, visit.patientType, QStringLiteral("INV"), item.itemCode,
                                          visit.patientType == QLatin1String("I") ? item.sellingPriceIn : item.sellingPriceOut);
            break;
        case LatePriceStep::DoctorFee:
            line.unitPrice = !lookups.DoctorHasBillRate(item.itemCode.trimmed()) && switches.IsShowAmount
                                 ? DoctorRate(lookups, item.itemCode.trimmed(), visit.IdNum, visit.room)
                                 : (item.pickDoctorFee ? item.pickDoctorFee() : 0);
            break;
        case LatePriceStep::LetterPrice: {
            const QString letter = ReceivableLetter(switches, lookups, visit);
            result.patientRateClass = EmergencyRateRule(switches, lookups, visit.IdNum);
            line.unitPrice = ServicePrice(switches, lookups, visit, item.record, letter, item.revenueId, item.itemCode);
            break;
        }
        case LatePriceStep::International:
            line.unitPrice = InternationalRate(switches, lookups, visit.IdNum, Price::Of(line.unitPrice)).Value();
            break;
        case LatePriceStep::Amount:
            line.quantity = 1;
            line.basePrice = line.unitPrice;
            line.amount = line.quantity * line.unitPrice;
            break;
        case LatePriceStep::ERMarkUp:
            if (item.revenueId.trimmed() == QLatin1String("ER") && switches.UseNewERMarkUp && item.askMarkUp) {
                const MarkedUpLine marked = ERMarkUp(item.askMarkUp(), line.quantity, line.unitPrice, line.amount);
                line.unitPrice = marked.unitPrice;
                line.amount = marked.amount;
                line.markUpText = marked.markUpText;
            }
            break;
        }
    }
    return result;
}

}  // namespace pricing
