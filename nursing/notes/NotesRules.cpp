#include "nursing/notes/NotesRules.h"

namespace nursing::notes {

const QStringList& StartingShifts()
{
    static const QStringList shifts = {"6AM-2PM", "2PM-10PM", "10PM-6AM", "6AM-6PM", "6PM-6AM"};
    return shifts;
}

QStringList DefaultShiftsOfSite(const QString& siteCode)
{
    // "11PM-7PM" is the name stored notes carry, so it stays as it is.
    if (siteCode == QLatin1String("VQ"))
        return {"7AM-3PM", "3PM-11PM", "11PM-7PM"};
    return {};
}

QString ShiftOfHour(int hour)
{
    // 18:00 to 18:59 is evening: the day shift ends at six.
    return hour >= 6 && hour <= 17 ? QStringLiteral("6AM-6PM") : QStringLiteral("6PM-6AM");
}

}  // namespace nursing::notes
