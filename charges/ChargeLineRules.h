#pragma once
#include <QString>

#include "session/pricing/RateRules.h"

// The amount rules of a Post Charges line when its quantity or unit price is entered, as plain functions
// of the numbers and the switches, so the window's handlers only read cells and write results.
namespace charges {

struct LineSwitches {
    bool IsListCost = false;
    bool isMarkUp = false;  // the flat mark-up of 50 on the unit price
    bool isstat = false;
    double CashStatRate = 0;  // percent
    int PSIOxygenComputationType = 0;
    bool ERInputMarkUpPostCharge = false;
    bool AllowZeroAmountORProcedure = false;
    bool ERShowZeroOnHand = false;
    bool ERAllowDecimalQty = false;
};
LineSwitches CurrentLineSwitches();

inline constexpr double kFlatMarkUp = 50;

// The amount when the quantity of a line other than oxygen is confirmed: list cost (the admission-type
// mark-up of a drug or supply line), the flat mark-up of other lines, or quantity x price.
double QuantityAmount(const LineSwitches& sw, const pricing::AdmissionTypeMarkUp& admissionType, bool stockLine,
                      double quantity, double price);

// The amount of an oxygen line taken by its tank reading (reading: the dialog's result, 0 when left).
double OxygenReadingAmount(const LineSwitches& sw, double quantity, double price, int reading);
// The amount of an oxygen line not taken by reading.
double OxygenPlainAmount(const LineSwitches& sw, double typed, double price);

// The stat or holiday answer: the surcharge once per line on Yes; on No the flat mark-up on the typed
// quantity, or quantity x price.
double StatAmount(const LineSwitches& sw, bool stat, double typed, double quantity, double price);

// Why a typed quantity is refused ("" when it is taken).
QString QuantityRefusal(const LineSwitches& sw, const QString& typedText);

}  // namespace charges
