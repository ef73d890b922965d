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
struct SlipLineState {
    // What the charge slip still holds of the item: charged (revocations less), less returned, less what
    // open return requests ask back.
    double held = 0;
    // Whether an open return request (not revoked, not posted) asks some of it back.
    bool pendingRequest = false;
};
// Both in one statement, as a return checks each of its lines.
SlipLineState ReadSlipLine(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode);
// How many parameters the communication procedure declares (asked of STATION's catalogue, the connection
// staying in its database).
int CommunicationParamCount(db::Connection& conn);

}  // namespace medication::returns
