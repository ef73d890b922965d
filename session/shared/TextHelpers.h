#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// Text helpers of the shared procedures: Null-safe text, filling to a width, names typed with commas,
// the birth-date search key and quantity checks. None keeps state; none traps errors.
namespace modGlobals {

// A Null value becomes a single blank, any other value its text; the argument is replaced by that text,
// which is also returned.
QString NullToSpace(QVariant& value);

// Mode 1: the text trimmed and filled with blanks up to the width, or the text unchanged (not trimmed)
// when the trimmed text is not shorter than the width. Any other mode gives an empty text.
QString PadRightToWidth(const QString& text, int width, int mode);

int TrimmedLength(const QString& text);

// The text as a statement's value: a null text (an untouched box, a missing cell) reaches the server as
// NULL, which matches nothing; this gives an empty text instead.
QString TextValue(const QString& text);

// The number a text starts with, as typed into a number or date box ("05" is 5, "7th" is 7, "-30" is -30);
// 0 when it starts with none.
double LeadingNumber(const QString& text);

// The number a text holds when it is one decimal number and nothing else (sign, digits, one point as the
// decimal separator, blanks around it allowed); none for "", "1,250.50", "2/3", "nan", "inf" or a number
// beyond a double. A quantity or amount that is stored is read this way, never by its leading number.
std::optional<double> PlainNumber(const QString& text);

// Whether the value's text, trimmed, is empty (a Null value counts as blank).
bool IsBlankVariant(const QVariant& value);

// Whether a quantity cell's text is acceptable: one decimal number while switch ERAllowDecimalQty is on
// ("2/3" is not), otherwise digits only (an empty text too).
bool IsValidQuantityText(const QString& text);

// Splits "last, first, middle" at the first two commas, each part trimmed; a missing part is empty and a
// third comma stays inside the middle name.
void SplitNameParts(const QString& text, QString& lastName, QString& firstName, QString& middleName);

// The birth-date search key of the master patient search: the trimmed year, then ".mm" when the month's
// number is 1 to 12, then ".dd" when the day's number is 1 to 31 (the day only after a month):
// 1980, 5, 7 gives "1980.05.07". A month out of range gives the year alone.
QString BuildDottedCode(const QString& year, const QString& month, const QString& day);

// A date in the store's form ('yyyy-MM-dd HH:mm:ss', seconds optional) as the lists show it, "12/10/2026
// 02:05 PM"; any other text as it is. Rewritten character by character, without parsing: a list may show
// hundreds of dates.
QString ListDateShown(const QString& stored);

}  // namespace modGlobals
