#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "session/orders/OrderBasket.h"

// Pricing the basket again when the stay has moved to a room of another class before the save: each row
// is priced by the rule of the window that added it (they differ on purpose), found by the list name the
// row records in LIST ("" for the request window).
namespace chart {

class frmFinal;

// The new price text of the row for the stay as the chart header now shows it; nullopt when the rule
// cannot price it (the row then keeps its price, and the user is told).
using RowPricing = std::function<std::optional<QString>(const frmFinal& chart, const orders::OrderRow& row)>;

// The rule for the row's list: the chart's own lists', the request window's for a row without a list,
// else the department pickers' (which leaves a row of no picker unpriced).
RowPricing RowPricingFor(const QString& listName);

}  // namespace chart
