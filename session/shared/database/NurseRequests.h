#pragma once
#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

// Sending one request from the station to a department.
namespace modGlobals {

// Writes the request row and its logbook entry through STATION..Nurse_AppendNurseLogBook (the arguments
// in the caller's order, on the caller's connection and transaction) and answers the RequestNum the
// server gave it. A server whose procedure answers the number is taken at its word; one that answers
// nothing has the number read back from the visit's open request of that department and item, the
// newest when an older one is still open. Empty when none is found.
QString AppendNurseLogBook(db::Connection& conn, const QVariantList& arguments, const QString& idNum, const QString& revenueId,
                           const QString& itemId);

}  // namespace modGlobals
