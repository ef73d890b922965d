#include "session/pricing/Price.h"

#include "session/checks/ValueConversions.h"

namespace pricing {

QString Price::Text() const
{
    return value_ ? modGlobals::checks::PlainNumberText(*value_) : QString();
}

}  // namespace pricing
