#pragma once
#include <QString>

namespace db {
class Connection;
}

// The look-ups the returns window makes while items are picked, on the connection given.
namespace medication::returns {

// The amount charged for one unit of the item on that charge slip, as "##########.##"; "0" when the slip
// charged none of it.
QString GetActualAmount(db::Connection& conn, const QString& chargeSlip, const QString& itemCode);
// Whether a return request of the item from that charge slip is still open (not revoked, not posted).
bool HasPendingReturnRequest(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode);
// How many parameters the communication procedure declares (asked of STATION's catalogue, the connection
// staying in its database).
int CommunicationParamCount(db::Connection& conn);

}  // namespace medication::returns
