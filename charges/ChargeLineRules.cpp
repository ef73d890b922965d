#include "charges/ChargeLineRules.h"

#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace charges {

LineSwitches CurrentLineSwitches()
{
    const auto& s = session::SiteSettings();
    const auto& p = session::Switches();
    LineSwitches sw;
    sw.IsListCost = s.IsListCost;
    sw.isMarkUp = s.isMarkUp;
    sw.isstat = s.isstat;
    sw.CashStatRate = s.CashStatRate;
    sw.PSIOxygenComputationType = s.PSIOxygenComputationType;
    sw.ERInputMarkUpPostCharge = p.ERInputMarkUpPostCharge();
    sw.AllowZeroAmountORProcedure = p.AllowZeroAmountORProcedure();
    sw.ERShowZeroOnHand = s.AllowZeroOnHand;
    sw.ERAllowDecimalQty = p.ERAllowDecimalQty();
    return sw;
}

double QuantityAmount(const LineSwitches& sw, const pricing::AdmissionTypeMarkUp& admissionType, bool stockLine,
                      double quantity, double price)
{
    if (sw.IsListCost && !stockLine && sw.isMarkUp)
        return quantity * (price + kFlatMarkUp);
    pricing::PriceSwitches priceSwitches;
    priceSwitches.IsListCost = sw.IsListCost;
    return pricing::QuantityAmount(priceSwitches, admissionType, stockLine, quantity, price);
}

double OxygenReadingAmount(const LineSwitches& sw, double quantity, double price, int reading)
{
    if (sw.PSIOxygenComputationType == 1)
        return quantity * price;
    if (reading >= 100)
        return price * reading / 100;
    if (reading >= 1)
        return price;
    return price * quantity;
}

double OxygenPlainAmount(const LineSwitches& sw, double typed, double price)
{
    return sw.isMarkUp ? typed * (price + kFlatMarkUp) : typed * price;
}

double StatAmount(const LineSwitches& sw, bool stat, double typed, double quantity, double price)
{
    if (stat)
        return quantity * price + price * sw.CashStatRate / 100;
    return sw.isMarkUp ? typed * (price + kFlatMarkUp) : quantity * price;
}

QString QuantityRefusal(const LineSwitches& sw, const QString& typedText)
{
    if (modGlobals::checks::LeadingNumber(typedText) <= 0)
        return QStringLiteral("Quantity should be greater than zero(0).");
    if (!sw.ERAllowDecimalQty) {
        for (const QChar c : typedText)
            if (c < u'0' || c > u'9')
                return QStringLiteral("You are only allowed to enter whole number for quantity.");
    }
    return {};
}

}  // namespace charges
