#include "session/pricing/PostChargesPrice.h"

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
    const QList<PriceStep>& steps = StepsOfKind(PostChargesSteps(), KindOfDepartment(item.revenueId, item.hasInventoryLocation));
    ChargeLinePrice line;
    line.admissionType = ReadAdmissionTypeMarkUp(switches, lookups, visit.IdNum);
    // A service or exam is priced at the line letter: the emergency rule's, then the stay's own classes.
    return RunPriceSteps(steps, std::move(line), switches, lookups, visit, item, [&] { return LineLetter(switches, lookups, visit); });
}

}  // namespace pricing
