#pragma once
#include <QString>

namespace db {
class Connection;
}

// What a charge slip still holds of a drug or supply it issued, as a return and a revocation of the line
// both read it inside their own writing transaction: the slip's stock-card rows of the item and its open
// return requests are read under the update lock, so that a return and a revocation of the same line, at
// two workstations, take turns and the second sees what the first took back.
namespace charges::data {

struct SlipLineState {
    // Charged (reversals less), less returned, less what open return requests ask back.
    double held = 0;
    // Returned on credit memos.
    double returned = 0;
    // Asked back by return requests the pharmacy has neither posted nor seen revoked.
    double asked = 0;
    bool pendingRequest = false;
};

// The condition of a return request still open: neither revoked in the ER nor posted by the pharmacy.
QString OpenReturnRequest();

SlipLineState ReadSlipLine(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode);

}  // namespace charges::data
