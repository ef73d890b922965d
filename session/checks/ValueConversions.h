#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// How the checks and look-ups read the values the database hands back, where a value that is Null or no
// number is an error rather than a silent 0 or empty text.
namespace modGlobals::checks {

// The value as a number; Null fails with "Invalid use of Null", text that is no number with "Type mismatch".
double NumberOrFail(const QVariant& value);
// The value as text; Null fails with "Invalid use of Null".
QString TextOrFail(const QVariant& value);
// The value as a truth value: a number is true unless 0, the texts "True" and "False" (any letter case)
// and number texts as themselves; Null fails with "Invalid use of Null", any other text with "Type mismatch".
bool BooleanOrFail(const QVariant& value);

// The number a text begins with: leading blanks skipped, a point as the decimal separator, reading stops
// at the first character that cannot continue the number; 0 for a text that does not begin with one.
double LeadingNumber(const QString& text);

// A number as the price columns of the assessment grids hold it: a leading blank before a value of zero or
// more (a minus sign before a negative one), a point as the decimal separator, no zero before the point:
// 1500 is " 1500", 0.5 is " .5", -0.25 is "-.25".
QString SignedNumberText(double value);

// A number as prices and amounts are written into grid cells: plain decimal text, at most 15 significant
// digits, a point as the decimal separator, no trailing zeros and no exponent (1320, 0.5, -12.25), so that
// LeadingNumber reads it back as the same price and a product such as 1000 x 1.2 x 1.1 shows as 1320.
QString PlainNumberText(double value);

// A date and time as this workstation's regional settings write them (short date, time with seconds);
// empty for Null or a value that is no date.
QString RegionalDateTime(const QVariant& value);
// A date and time as "mm/dd/yyyy hh:mm:ss AM/PM" (12-hour clock); empty for Null or a value that is no date.
QString UsDateTime(const QVariant& value);

}  // namespace modGlobals::checks
