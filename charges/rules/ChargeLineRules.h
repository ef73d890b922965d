#pragma once
#include <QString>

#include "session/pricing/MarkUpChain.h"

// The amount rules of a Post Charges line when its quantity or unit price is entered, as plain functions
// of the numbers and the switches, so the window's handlers only read cells and write results.
namespace charges {

// The mark-ups' switches and those of the quantity and unit-price checks.
struct LineSwitches : pricing::MarkUpSwitches {
    bool AllowZeroAmountORProcedure = false;
    bool ERShowZeroOnHand = false;
    bool ERAllowDecimalQty = false;
};
LineSwitches CurrentLineSwitches();

// Why a typed quantity is refused ("" when it is taken).
QString QuantityRefusal(const LineSwitches& sw, const QString& typedText);

// The tank readings of an oxygen line: why an initial or a last reading is refused ("" when taken), the
// quantity consumed (equal readings consume nothing), and the line's quantity, rounded half to even.
QString InitialReadingRefusal(double initial, double last);
QString LastReadingRefusal(double initial, double last);
double PSIConsumed(double initial, double last);
int PSIQuantity(double consumed);

}  // namespace charges
