#pragma once
#include <QDate>

// The one age rule of the program: whole years by the calendar, from the birth date to the server's
// date. A birthday counts from its own day on, so a person born a year ago today is 1; one born on
// 29 February becomes a year older on 1 March in a common year.
namespace modGlobals {

// The age in whole years on `today`; 0 for a birth date after it or for an invalid date.
int AgeInYears(const QDate& birthDate, const QDate& today);

}  // namespace modGlobals
