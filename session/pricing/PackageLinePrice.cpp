#include "session/pricing/PackageLinePrice.h"

#include "session/checks/ValueConversions.h"

namespace pricing {

std::optional<PackageLinePrice> PricePackageLine(const QString& itemCode, const PackageRateLookup& packageRate, const QString& letter)
{
    if (!itemCode.trimmed().endsWith(u'P'))
        return std::nullopt;
    const QString rate = packageRate ? packageRate(itemCode, letter) : QString();
    return PackageLinePrice{modGlobals::checks::LeadingNumber(rate), rate.trimmed().isEmpty()};
}

}  // namespace pricing
