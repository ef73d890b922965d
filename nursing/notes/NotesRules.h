#pragma once
#include <QString>
#include <QStringList>

// The notes tab's decisions that need no window: the shift lists and the shift a new note starts with.
namespace nursing::notes {

// The names both shift boxes start with, in this order.
const QStringList& StartingShifts();
// The site's further default names (site VQ: "7AM-3PM", "3PM-11PM", "11PM-7PM"); none elsewhere.
QStringList DefaultShiftsOfSite(const QString& siteCode);
// The shift of a new note by the server's hour when the names are the defaults: hours 6 to 17 give
// "6AM-6PM", every other hour "6PM-6AM".
QString ShiftOfHour(int hour);

}  // namespace nursing::notes
