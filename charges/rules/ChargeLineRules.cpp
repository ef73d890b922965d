#include "charges/rules/ChargeLineRules.h"

#include <algorithm>
#include <cmath>

#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/TextHelpers.h"

namespace charges {

LineSwitches CurrentLineSwitches()
{
    const auto& s = session::SiteSettings();
    const auto& p = session::Switches();
    LineSwitches sw;
    static_cast<pricing::MarkUpSwitches&>(sw) = pricing::CurrentMarkUpSwitches();
    sw.AllowZeroAmountORProcedure = p.AllowZeroAmountORProcedure();
    sw.ERShowZeroOnHand = s.AllowZeroOnHand;
    sw.ERAllowDecimalQty = p.ERAllowDecimalQty();
    return sw;
}

QString QuantityRefusal(const LineSwitches& sw, const QString& typedText)
{
    if (modGlobals::checks::LeadingNumber(typedText) <= 0)
        return QStringLiteral("Quantity should be greater than zero(0).");
    // Decimals allowed, the quantity is still one number ("2/3" passes the key filter but is none).
    bool taken = true;
    if (sw.ERAllowDecimalQty)
        taken = modGlobals::PlainNumber(typedText).has_value();
    else
        taken = std::all_of(typedText.begin(), typedText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!taken)
        return QStringLiteral("You are only allowed to enter whole number for quantity.");
    return {};
}

QString InitialReadingRefusal(double initial, double last)
{
    if (initial <= 0)
        return QStringLiteral("INVALID Initial Reading! It should be > 0");
    if (last > initial)
        return QStringLiteral("INVALID Initial Reading! It should be > Last Reading");
    return {};
}

QString LastReadingRefusal(double initial, double last)
{
    if (last < 0)
        return QStringLiteral("INVALID Last Reading! It should be >= 0");
    if (last > initial)
        return QStringLiteral("INVALID Last Reading! It should be <= Initial Reading");
    return {};
}

double PSIConsumed(double initial, double last)
{
    return initial - last;
}

int PSIQuantity(double consumed)
{
    return int(std::nearbyint(consumed));  // the default rounding mode: halves to the even number
}

}  // namespace charges
