#pragma once
#include <QString>

#include "session/orders/OrderBasket.h"
#include "session/pricing/Price.h"

namespace requests {

// The order-basket row of an exam ticked on a catalogue list line (the chart's lists, a department
// picker's), with the details "Other Request Details" has just handed back: DEPT, CODE and DESCRIPTION
// from the line, QTY 1, the amount (empty when the exam has no price), STAT, REMARKS, the list's name with
// the line and its place, the specimen, transplant and dialysis codes, the morning pick-up and the reason.
// What only some lists write (section, portable machine, previous sample) is the caller's.
orders::OrderRow ListOrderRow(const QString& listName, const QString& line, int index, const pricing::Price& amount);

}  // namespace requests
