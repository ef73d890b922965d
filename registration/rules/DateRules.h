#pragma once
#include <QChar>
#include <QDate>
#include <QLocale>
#include <optional>

// Date rules of the registration window that need no window.
namespace registration {

// True when checkDate is on or after fromDate plus six calendar months. A month too short for the day
// ends the six months on its last day, and one day is added then: 31 March gives 1 October.
bool IsDateSixMonthsAhead(const QDate& fromDate, const QDate& checkDate);

// The workstation's date separator: the first character of its short date format that is not a letter.
QChar WorkstationDateSeparator(const QLocale& locale = QLocale::system());

// The date of a masked "mm/dd/yyyy" box (with that separator); none while the box is not complete or
// the parts make no date.
std::optional<QDate> MaskedDate(const QString& text, QChar separator);
// Whether a masked box holds no digit at all.
bool MaskedBoxEmpty(const QString& text);
// A date of a grid as the registration shows it, "MM/dd/yyyy": what QDate::fromString reads with that
// format (an invalid date for text that makes none), the grid's own shape read without Qt's date parser.
QDate GridDate(const QString& text);
// A date as the masked date boxes show it ("MM/dd/yyyy"), or `empty` for no date.
QString MaskedDateText(const QDate& date, const QString& empty);
// What the birth-date box shows for a person on file without a birth date.
inline const QString kEmptyBirthMask = QStringLiteral("  /  /    ");

// A complete birth date is plausible when it is not after today and its year is after 1800.
bool IsPlausibleBirthDate(const QDate& birthDate, const QDate& today);

}  // namespace registration
