#include "session/pricing/MarkUpChain.h"

#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace pricing {

MarkUpSwitches CurrentMarkUpSwitches()
{
    const auto& s = session::SiteSettings();
    MarkUpSwitches sw;
    sw.IsListCost = s.IsListCost;
    sw.isMarkUp = s.isMarkUp;
    sw.isstat = s.isstat;
    sw.CashStatRate = s.CashStatRate;
    sw.PSIOxygenComputationType = s.PSIOxygenComputationType;
    sw.ERInputMarkUpPostCharge = session::Switches().ERInputMarkUpPostCharge();
    return sw;
}

const QList<MarkUpStep>& PostChargesMarkUpOrder()
{
    using enum MarkUpStep;
    static const QList<MarkUpStep> order = {MarkUpType, ListCost, StatHoliday, InputAmount};
    return order;
}

double OxygenReadingAmount(int computationType, double quantity, double price, int reading)
{
    if (computationType == 1)
        return quantity * price;
    if (reading >= 100)
        return price * reading / 100;
    if (reading >= 1)
        return price;
    return price * quantity;
}

MarkedChargeLine PostChargesMarkUps(const MarkUpSwitches& switches, const ChargeLineToMark& line,
                                    const MarkUpQuestions& questions)
{
    const double quantity = line.quantity;
    MarkedChargeLine marked{line.unitPrice, quantity * line.unitPrice, {}, 0};
    for (const MarkUpStep step : PostChargesMarkUpOrder()) {
        switch (step) {
        case MarkUpStep::MarkUpType:
            if (questions.markUpType) {
                const MarkedUpLine typed = ERMarkUp(questions.markUpType(), quantity, marked.unitPrice, marked.amount);
                marked.unitPrice = typed.unitPrice;
                marked.amount = typed.amount;
                marked.markUpText = typed.markUpText;
            }
            break;
        case MarkUpStep::ListCost:
            switch (line.kind) {
            case ChargeLineKind::Stock: {
                PriceSwitches listCost;
                listCost.IsListCost = switches.IsListCost;
                marked.amount = QuantityAmount(listCost, line.admissionType, true, quantity, marked.unitPrice);
                break;
            }
            case ChargeLineKind::Service:
            case ChargeLineKind::OxygenByHand: {
                // Oxygen typed by hand takes the flat mark-up whatever the list-cost setting says.
                const bool flat = switches.isMarkUp && (switches.IsListCost || line.kind == ChargeLineKind::OxygenByHand);
                marked.amount = quantity * (marked.unitPrice + (flat ? kFlatMarkUp : 0));
                break;
            }
            case ChargeLineKind::OxygenByReading:
                marked.amount = OxygenReadingAmount(switches.PSIOxygenComputationType, quantity, marked.unitPrice, line.psiReading);
                break;
            }
            break;
        case MarkUpStep::StatHoliday:
            if (!switches.isstat || !questions.statHoliday)
                break;
            if (line.kind == ChargeLineKind::OxygenByReading) {
                // The reading's amount stands for the tank's use: the surcharge goes on it, and a No leaves
                // it (the per-unit answer would bill every PSI of the reading as a unit).
                if (questions.statHoliday())
                    marked.amount += marked.unitPrice * switches.CashStatRate / 100;
            } else if (questions.statHoliday()) {
                // The answer replaces what the list-cost and admission-type steps made of the amount.
                marked.amount = quantity * marked.unitPrice + marked.unitPrice * switches.CashStatRate / 100;  // once per line
            } else {
                marked.amount = quantity * (marked.unitPrice + (switches.isMarkUp ? kFlatMarkUp : 0));
            }
            break;
        case MarkUpStep::InputAmount:
            if (!switches.ERInputMarkUpPostCharge || !questions.inputAmount)
                break;
            if (const double typed = questions.inputAmount(); typed != 0) {
                // The typed amount is added to the line once; the unit price takes its share of it, so the
                // unit price still times the quantity gives the amount.
                marked.inputShare = quantity > 0 ? typed / quantity : typed;
                marked.unitPrice += marked.inputShare;
                marked.amount += typed;
            }
            break;
        }
    }
    return marked;
}

}  // namespace pricing
