#include "session/pricing/CashAssessmentPrice.h"

#include <algorithm>
#include <stdexcept>

namespace pricing {

namespace {

bool PricedFromReading(const ChargeLineToMark& line)
{
    return line.kind == ChargeLineKind::OxygenByReading && line.psiReading > 0;
}

}  // namespace

ItemKind CashItemKind(const QString& revenueId, bool hasInventoryLocation)
{
    if (hasInventoryLocation)
        return ItemKind::Stock;
    if (revenueId.trimmed() == QLatin1String("HS"))
        return ItemKind::HeartStation;
    if (revenueId == QLatin1String("MD"))
        return ItemKind::Doctor;
    return ItemKind::OtherRevenue;
}

const QList<CashKindSteps>& CashAssessmentSteps()
{
    using enum CashPriceStep;
    static const QList<CashKindSteps> table = {
        {ItemKind::Stock, {SellingPrice, KorbyPharmacy, Amount}},
        {ItemKind::Doctor, {DoctorFee, Amount}},
        {ItemKind::HeartStation, {ServiceRate, Amount, FixedRate}},
        {ItemKind::OtherRevenue, {ServiceRate, Amount, FlatMarkUp, ERMarkUp, FixedRate}},
    };
    return table;
}

QString CashServiceLetter(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum)
{
    PriceSwitches rule = switches;
    if (switches.ERExcludeCashInRateI)
        rule.ERRateI = false;
    return EmergencyRateRule(rule, lookups, IdNum);
}

ChargeLinePrice CashAssessmentPrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                                    const ChargeItem& item)
{
    const ItemKind kind = CashItemKind(item.revenueId, item.hasInventoryLocation);
    const auto found = std::find_if(CashAssessmentSteps().cbegin(), CashAssessmentSteps().cend(),
                                    [&](const CashKindSteps& row) { return row.kind == kind; });
    if (found == CashAssessmentSteps().cend())
        throw std::logic_error("An item kind without its pricing steps.");

    ChargeLinePrice line;
    for (const CashPriceStep step : found->steps) {
        switch (step) {
        case CashPriceStep::SellingPrice:
            line.unitPrice = DrugSellingPriceRule(switches, lookups, visit.IdNum) == SellingPrice::Out ? item.sellingPriceOut
                                                                                                      : item.sellingPriceIn;
            break;
        case CashPriceStep::KorbyPharmacy:
            if (switches.SiteCode == QLatin1String("KORBY") && item.revenueId.trimmed() == QLatin1String("PH"))
                line.unitPrice = item.sellingPriceOut;
            break;
        case CashPriceStep::DoctorFee:
            line.unitPrice = switches.IsShowAmount && !lookups.DoctorHasBillRate(item.itemCode)
                                 ? DoctorRate(lookups, item.itemCode, visit.IdNum, visit.room)
                                 : (item.pickDoctorFee ? item.pickDoctorFee() : 0);
            break;
        case CashPriceStep::ServiceRate:
            line.unitPrice = CashServiceLetter(switches, lookups, visit.IdNum) == QLatin1String("A") ? item.record.ratea
                                                                                                     : item.record.RateI;
            break;
        case CashPriceStep::Amount:
            line.quantity = 1;
            line.basePrice = line.unitPrice;
            line.amount = line.quantity * line.unitPrice;
            break;
        case CashPriceStep::FlatMarkUp:
            line.amount = FlatMarkUpAmount(switches, line.quantity, line.unitPrice);
            break;
        case CashPriceStep::ERMarkUp:
            if (item.revenueId.trimmed() == QLatin1String("ER") && switches.UseNewERMarkUp && item.askMarkUp) {
                const MarkedUpLine marked = ERMarkUp(item.askMarkUp(), line.quantity, line.unitPrice, line.amount);
                line.unitPrice = marked.unitPrice;
                line.amount = marked.amount;
            }
            break;
        case CashPriceStep::FixedRate:
            line.fixRateSet = true;
            line.fixRate = FixedRateFlag(switches, item.record);
            break;
        }
    }
    return line;
}

const QList<CashQuantityStep>& CashQuantitySteps()
{
    using enum CashQuantityStep;
    static const QList<CashQuantityStep> order = {QuantityAmount, OxygenReading, StatHoliday};
    return order;
}

AssessmentQuantityPrice CashAssessmentQuantityPrice(const MarkUpSwitches& switches, const ChargeLineToMark& line,
                                                    const std::function<bool()>& statHoliday)
{
    const double q = line.quantity;
    const double p = line.unitPrice;
    AssessmentQuantityPrice priced;
    for (const CashQuantityStep step : CashQuantitySteps()) {
        switch (step) {
        case CashQuantityStep::QuantityAmount:
            if (line.kind == ChargeLineKind::OxygenByReading)
                break;
            if (!switches.isMarkUp) {
                priced.amount = q * p;
            } else if (line.kind == ChargeLineKind::Stock && line.admissionType.type9) {
                PriceSwitches markUp;
                markUp.IsListCost = true;  // here the admission-type mark-up follows isMarkUp
                priced.amount = QuantityAmount(markUp, line.admissionType, true, q, p);
            } else {
                priced.amount = q * (p + kFlatMarkUp);
            }
            break;
        case CashQuantityStep::OxygenReading:
            if (line.kind == ChargeLineKind::OxygenByReading)
                priced.amount = OxygenReadingAmount(switches.PSIOxygenComputationType, q, p, line.psiReading);
            break;
        case CashQuantityStep::StatHoliday:
            if (!switches.isstat || !statHoliday)
                break;
            priced.statHoliday = statHoliday();
            if (PricedFromReading(line))
                priced.amount += *priced.statHoliday ? p * switches.CashStatRate / 100 : 0;
            else
                priced.amount = q * p + (*priced.statHoliday ? p * switches.CashStatRate / 100 : 0);
            break;
        }
    }
    return priced;
}

}  // namespace pricing
