#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Recordset.h"
#include "requests/hemodialysis/HemodialysisRules.h"
#include "session/shared/database/SavedBoxes.h"

// Every statement of the hemodialysis notification, on the session connection, values bound. A database
// error reaches the caller.
namespace requests::data {

// The access types in use, in the order of their numbers.
QStringList HemoAccessTypes();
// The dialyzers in use whose description begins with the text, by description: Code, Description.
db::Recordset HemoDialyzers(const QString& descriptionStart);
// When the visit has a notification still pending: the time it was sent, as the server gives it.
std::optional<QString> PendingHemoNotification(const QString& idNum);
// "P", "S" or another class of the admission (in-patient) or visit; nullopt when it has no row.
std::optional<QString> HemoPatientClass(const QString& idNum, bool inPatient);
void SaveHemoNotification(const QStringList& values);
// The notification's typed boxes with the columns the request keeps them in.
QList<modGlobals::SavedBox> HemoBoxes(const HemoEntries& entries);
// The station's notifications: the second column is the key the revocation takes.
db::Recordset HemoNotifications(const QString& station);
void RevokeHemoNotification(const QString& key);

}  // namespace requests::data
