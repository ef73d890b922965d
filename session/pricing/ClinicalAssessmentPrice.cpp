#include "session/pricing/ClinicalAssessmentPrice.h"

#include <algorithm>
#include <stdexcept>

#include "session/settings/clsParameters.h"

namespace pricing {

namespace {

constexpr double kUltrasoundPortable = 100;

bool TakesRateBAtTaven(const QString& dept)
{
    return dept == QLatin1String("LB") || dept == QLatin1String("XR") || dept == QLatin1String("US");
}

}  // namespace

const QList<ClinicalKindSteps>& ClinicalAssessmentSteps()
{
    using enum ClinicalPriceStep;
    static const QList<ClinicalKindSteps> table = {
        {ClinicalLineKind::Stock, {SellingPrice, PackageRate, KorbyPharmacy, Amount, StockFixedRate}},
        {ClinicalLineKind::Doctor, {DoctorAtZero}},
        {ClinicalLineKind::OtherRevenue, {ServiceRate, Amount, FlatMarkUp, MarkUp}},
        {ClinicalLineKind::Exam,
         {ServiceRate, TavenRateB, PortableMachine, FixedRate, LabProfessionalFee, Amount, FlatMarkUp, MarkUp}},
        {ClinicalLineKind::StockWithoutLocation, {SellingPrice, Amount, FlatMarkUp, MarkUp}},
    };
    return table;
}

ClinicalSwitches CurrentClinicalSwitches()
{
    const auto& p = session::Switches();
    return {.HidePortableClinAss = p.HidePortableClinAss(),
            .PortableAmount = double(p.PortableAmount()),
            .NurseClinicalAssessmentGetPF = p.NurseClinicalAssessmentGetPF()};
}

ClinicalLinePrice ClinicalAssessmentPrice(const PriceSwitches& switches, const ClinicalSwitches& clinical, const PriceLookups& lookups,
                                          const PricedVisit& visit, const ClinicalItem& in)
{
    const auto found = std::find_if(ClinicalAssessmentSteps().cbegin(), ClinicalAssessmentSteps().cend(),
                                    [&](const ClinicalKindSteps& row) { return row.kind == in.kind; });
    if (found == ClinicalAssessmentSteps().cend())
        throw std::logic_error("An item kind without its pricing steps.");

    const ChargeItem& item = in.item;
    const QString dept = item.revenueId.trimmed();
    ClinicalLinePrice result;
    ChargeLinePrice& line = result.line;
    for (const ClinicalPriceStep step : found->steps) {
        switch (step) {
        case ClinicalPriceStep::SellingPrice:
            line.unitPrice = DrugSellingPriceRule(switches, lookups, visit.IdNum) == SellingPrice::Out ? item.sellingPriceOut
                                                                                                      : item.sellingPriceIn;
            break;
        case ClinicalPriceStep::PackageRate:
            if (const auto package = PricePackageLine(item.itemCode, in.packageRate, in.roomClassLetter)) {
                result.unpriced = package->unpriced;
                line.unitPrice = package->unitPrice;
            }
            break;
        case ClinicalPriceStep::KorbyPharmacy:
            if (switches.SiteCode == QLatin1String("KORBY") && dept == QLatin1String("PH")) {
                line.unitPrice = item.sellingPriceOut;
                result.unpriced = false;
            }
            break;
        case ClinicalPriceStep::DoctorAtZero:
            line.unitPrice = 0;
            break;
        case ClinicalPriceStep::ServiceRate:
            line.unitPrice = CashServiceLetter(switches, lookups, visit.IdNum) == QLatin1String("A") ? item.record.ratea
                                                                                                     : item.record.RateI;
            break;
        case ClinicalPriceStep::TavenRateB:
            if (switches.SiteCode == QLatin1String("TAVEN") && TakesRateBAtTaven(dept) && !IsErVisit(visit.IdNum.trimmed()))
                line.unitPrice = item.record.RateB;
            break;
        case ClinicalPriceStep::PortableMachine:
            if ((dept == QLatin1String("XR") || dept == QLatin1String("US")) && !clinical.HidePortableClinAss && in.askPortable &&
                in.askPortable())
                line.unitPrice += dept == QLatin1String("XR") ? clinical.PortableAmount : kUltrasoundPortable;
            break;
        case ClinicalPriceStep::FixedRate:
            line.fixRateSet = true;
            line.fixRate = FixedRateFlag(switches, item.record);
            break;
        case ClinicalPriceStep::StockFixedRate:
            line.fixRateSet = true;
            line.fixRate = QStringLiteral("Y");
            break;
        case ClinicalPriceStep::LabProfessionalFee:
            if (dept == QLatin1String("LB") && clinical.NurseClinicalAssessmentGetPF && in.professionalFee)
                line.unitPrice += in.professionalFee(item.itemCode);
            break;
        case ClinicalPriceStep::Amount:
            line.quantity = 1;
            line.basePrice = line.unitPrice;
            line.amount = line.quantity * line.unitPrice;
            break;
        case ClinicalPriceStep::FlatMarkUp:
            line.amount = FlatMarkUpAmount(switches, line.quantity, line.unitPrice);
            break;
        case ClinicalPriceStep::MarkUp:
            if (switches.UseNewERMarkUp && item.askMarkUp) {
                const MarkedUpLine marked = ERMarkUp(item.askMarkUp(), line.quantity, line.unitPrice, line.amount);
                line.unitPrice = marked.unitPrice;
                line.amount = marked.amount;
                line.markUpText = marked.markUpText.trimmed();
            }
            break;
        }
    }
    return result;
}

const QList<ClinicalQuantityStep>& ClinicalQuantitySteps()
{
    using enum ClinicalQuantityStep;
    static const QList<ClinicalQuantityStep> order = {QuantityAmount, OxygenReading, StatHoliday};
    return order;
}

AssessmentQuantityPrice ClinicalAssessmentQuantityPrice(const MarkUpSwitches& switches, const ChargeLineToMark& line,
                                                      const std::function<bool()>& statHoliday)
{
    const double q = line.quantity;
    const double p = line.unitPrice;
    const bool byReading = line.kind == ChargeLineKind::OxygenByReading;
    AssessmentQuantityPrice priced;
    for (const ClinicalQuantityStep step : ClinicalQuantitySteps()) {
        switch (step) {
        case ClinicalQuantityStep::QuantityAmount:
            if (!byReading)
                priced.amount = switches.isMarkUp && line.kind != ChargeLineKind::OxygenByHand ? q * (p + kFlatMarkUp) : q * p;
            break;
        case ClinicalQuantityStep::OxygenReading:
            if (byReading)
                priced.amount = OxygenReadingAmount(0, 1, p, line.psiReading);
            break;
        case ClinicalQuantityStep::StatHoliday:
            if (!switches.isstat || !statHoliday)
                break;
            priced.statHoliday = statHoliday();
            if (byReading) {
                // The reading's amount is the tank's use: the surcharge goes on it, never on reading x price.
                if (*priced.statHoliday && line.psiReading > 0)
                    priced.amount += priced.amount * switches.CashStatRate / 100;
            } else {
                priced.amount = ClinicalUnitPriceAmount(switches, q, p, *priced.statHoliday ? QStringLiteral("Y") : QString());
            }
            break;
        }
    }
    return priced;
}

double ClinicalUnitPriceAmount(const MarkUpSwitches& switches, double quantity, double unitPrice, const QString& statAnswer)
{
    const double amount = quantity * unitPrice;
    return statAnswer == QLatin1String("Y") ? amount + quantity * (unitPrice * switches.CashStatRate / 100) : amount;
}

}  // namespace pricing
