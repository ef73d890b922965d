#include "session/pricing/LateChargePrice.h"

namespace pricing {

ItemKind LateChargeKind(const QString& revenueId, bool hasInventoryLocation)
{
    return StockDoctorOrService(revenueId, hasInventoryLocation);
}

const QList<LateKindSteps>& LateChargeSteps()
{
    using enum PriceStep;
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
    // A doctor is looked up by the code as the grid trims it.
    ChargeItem priced = item;
    if (kind == ItemKind::Doctor)
        priced.itemCode = item.itemCode.trimmed();
    LateChargeLinePrice result;
    // The emergency rule's letter is worked out beside the service's own, and kept only as the patient's
    // rate class.
    result.line = RunPriceSteps(StepsOfKind(LateChargeSteps(), kind), {}, switches, lookups, visit, priced, [&] {
        const QString letter = ReceivableLetter(switches, lookups, visit);
        result.patientRateClass = EmergencyRateRule(switches, lookups, visit.IdNum);
        return letter;
    });
    return result;
}

}  // namespace pricing
