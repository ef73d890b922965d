#pragma once
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The statements of the posted-charges list's revocation that the window and the line writes share.
namespace charges::data {

// What is left of a posted line's amount (PATIENT_DATA..sp_VerifyER_Charges): none when the server has
// nothing of the line left to revoke; 0 or less for a line posted at no charge.
std::optional<double> RemainingAmount(db::Connection& conn, const QString& IdNum, const QString& itemCode,
                                      const QString& chargeSlip, const QString& revenueId);

}  // namespace charges::data
