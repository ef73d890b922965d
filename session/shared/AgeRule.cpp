#include "session/shared/AgeRule.h"

namespace modGlobals {

int AgeInYears(const QDate& birthDate, const QDate& today)
{
    if (!birthDate.isValid() || !today.isValid() || birthDate > today)
        return 0;
    int years = today.year() - birthDate.year();
    // Not yet the birthday this year: compared as (month, day), so 29 February is reached on 1 March.
    if (today.month() < birthDate.month() || (today.month() == birthDate.month() && today.day() < birthDate.day()))
        --years;
    return years;
}

}  // namespace modGlobals
