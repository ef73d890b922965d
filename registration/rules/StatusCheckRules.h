#pragma once
#include <QString>

namespace registration {

// An unpaid amount as the unpaid-bill message shows it ("########.##"): no thousands separator, at most
// two decimals, no zero before the point, and the point even after a whole amount (1500 -> "1500.").
QString UnpaidAmountText(double amount);

}  // namespace registration
