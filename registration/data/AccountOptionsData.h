#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The reads of the registration window's account and insurance options. A database error throws
// DbError to the caller.
namespace registration::data {

// The names of the doctors the account accredits, in the server's order.
QStringList AccreditedDoctors(const QString& accountNumber);

// The PhilHealth member number of the member with exactly these names (an empty middle name matches only
// an empty one); empty when the member has none; none when no member has these names.
std::optional<QString> PhilHealthMemberNumber(const QString& lastName, const QString& firstName,
                                              const QString& middleName);

}  // namespace registration::data
