#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// What the nurses' documentation shares: the date-time text its saves send, the notes' backquotes, the
// re-validation loop of its saves, and the refusal of a record another workstation changed meanwhile.
namespace nursing {

// "12/13/2026 03:04:05 PM": the date, a blank, the time on the 12-hour clock with AM or PM.
QString DateTimeText(const QDate& date, const QTime& time);
// A stored date and time as the lists show it, in the same form; a text that is no date stays as it is.
QString ListDateTime(const QString& stored);

// Every apostrophe replaced by a backquote, as notes are kept.
QString Backquoted(QString text);

// Shows the user validation window until somebody signs in, asking the question (after "Unable to continue
// this transaction. " and a line break) each time nobody did: the code of the user who signed, trimmed;
// empty when the user answers No.
QString SignedUser(const QString& question, bool informationIcon = false);

// Shows the user validation window once: the code of the user who signed in, trimmed; empty when nobody did.
QString ValidatedUser();

// The record shown was changed or removed at another workstation since it was loaded: nothing is written.
void TellChangedElsewhere();

}  // namespace nursing
