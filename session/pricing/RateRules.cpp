#include "session/pricing/RateRules.h"

#include "session/checks/ValueConversions.h"

namespace pricing {

bool IsErVisit(const QString& IdNum)
{
    return IdNum.endsWith(QLatin1Char('B'));
}

QString EmergencyRateRule(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum)
{
    if (switches.ERRateI) {
        const bool emergency = lookups.IsEmergencyCase(IdNum);
        return switches.ERRateAUrgentCare && emergency ? QStringLiteral("A") : QStringLiteral("I");
    }
    return switches.IsERPhicCharge ? QStringLiteral("I") : QStringLiteral("A");
}

QString VisitRateClass(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum,
                       const QString& roomCode)
{
    return IsErVisit(IdNum) ? EmergencyRateRule(switches, lookups, IdNum) : lookups.GetRoomClassification(roomCode);
}

QString LineLetter(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit)
{
    QString letter = VisitRateClass(switches, lookups, visit.IdNum, visit.room);
    if (switches.EnableERHMORate && lookups.CheckIfHMO(visit.IdNum))
        letter = QStringLiteral("H");
    if (visit.vaPatient)
        letter = QStringLiteral("V");
    return letter;
}

double ServicePrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                    const CodeFinder::Rates& record, const QString& letter, const QString& revenueId,
                    const QString& itemCode)
{
    const auto visitClass = [&] { return VisitRateClass(switches, lookups, visit.IdNum, visit.room); };
    // The letters whose price is the record's own column.
    static const struct {
        char letter;
        double CodeFinder::Rates::*column;
    } columns[] = {{'A', &CodeFinder::Rates::ratea}, {'B', &CodeFinder::Rates::RateB}, {'C', &CodeFinder::Rates::RateC},
                   {'D', &CodeFinder::Rates::RateD}, {'E', &CodeFinder::Rates::RateE}, {'F', &CodeFinder::Rates::RateF},
                   {'G', &CodeFinder::Rates::RateG}, {'I', &CodeFinder::Rates::RateI}};
    for (const auto& column : columns)
        if (letter.size() == 1 && letter[0] == QLatin1Char(column.letter))
            return record.*column.column;
    if (letter == QLatin1String("H"))
        return switches.ERHMORateByRoomClass ? lookups.HMORateAtClass(revenueId, itemCode, visitClass()) : record.RateH;
    if (letter == QLatin1String("V"))
        return VAMarkUp(lookups, visit.patientType, QStringLiteral("PRC"), QString(), record.RateH);
    return lookups.RateAtClass(revenueId, itemCode, visitClass());
}

Price InternationalRate(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum, Price price)
{
    if (switches.AllowInternationalRate && lookups.IsInternationalPatient(IdNum))
        return price.Times(1.1);
    return price;
}

bool PriceDrugByVisit(const PriceSwitches& switches, bool inventorySwitch89)
{
    return switches.SiteCode == QLatin1String("JXP") ? inventorySwitch89 : switches.InventoryRoomClassRate;
}

SellingPrice DrugSellingPriceRule(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum)
{
    if (!IsErVisit(IdNum) || switches.ERSuppliesSellingPriceIn)
        return SellingPrice::In;
    const bool rateA = lookups.GetOPDClassificationRateType(IdNum.trimmed()) == QLatin1String("A");
    return rateA || switches.SupplyRateBasePType ? SellingPrice::Out : SellingPrice::In;
}

Price CompanyPriceRule(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum,
                       const QString& itemCode, const QString& locationId)
{
    if (!switches.isCompanyPrice || !lookups.IsCompanyAccount(IdNum))
        return Price::None();
    return lookups.CompanyPrice(itemCode.trimmed(), locationId);
}

double VAMarkUp(const PriceLookups& lookups, const QString& patientType, const QString& itemKind, const QString& itemCode,
                double basePrice)
{
    return (lookups.GetVAMarkUp(patientType, itemKind, itemCode) + 1) * basePrice;
}

double DoctorRate(const PriceLookups& lookups, const QString& doctorCode, const QString& IdNum, const QString& roomCode)
{
    const QString rateClass =
        IsErVisit(IdNum) ? lookups.GetOPDClassificationRateType(IdNum) : lookups.GetRoomClassification(roomCode);
    return lookups.GetDoctorRate(doctorCode, rateClass);
}

double FlatMarkUpAmount(const PriceSwitches& switches, double quantity, double unitPrice)
{
    return quantity * unitPrice + (switches.isMarkUp ? kFlatMarkUp : 0);
}

MarkedUpLine ERMarkUp(const MarkUpAnswer& answer, double quantity, double unitPrice, double amount)
{
    if (!(answer.value > 0))
        return {unitPrice, amount, {}};
    MarkedUpLine line{unitPrice, amount, {}};
    if (answer.operation == 2) {
        line.unitPrice = unitPrice + answer.value;
        line.markUpText = modGlobals::checks::PlainNumberText(answer.value);
    } else if (answer.operation == 1) {
        line.unitPrice = unitPrice * (1 + answer.value);
        line.markUpText = QStringLiteral(" ") + modGlobals::checks::PlainNumberText(answer.value * 100) + QStringLiteral("%");
    }
    line.amount = quantity * line.unitPrice;
    return line;
}

QString FixedRateFlag(const PriceSwitches& switches, const CodeFinder::Rates& record)
{
    return switches.UseBFileFixRate ? record.Fixrate : QStringLiteral("Y");
}

AdmissionTypeMarkUp ReadAdmissionTypeMarkUp(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum)
{
    if (switches.SiteCode != QLatin1String("DUV"))
        return {};
    const std::optional<QString> type = lookups.AdmissionTypeOf(IdNum);
    if (!type || *type != QLatin1String("9"))
        return {};
    return {true, lookups.AdmissionTypeMarkUpText()};
}

double QuantityAmount(const PriceSwitches& switches, const AdmissionTypeMarkUp& admissionType, bool stockLine,
                      double quantity, double unitPrice)
{
    double amount = quantity * unitPrice;
    if (switches.IsListCost && stockLine && admissionType.type9)
        amount += unitPrice * quantity * modGlobals::checks::LeadingNumber(admissionType.markUp) / 100;
    return amount;
}

}  // namespace pricing
