#pragma once
#include <QString>
#include <optional>

#include "platform/db/Recordset.h"
#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

// The chart's statements about the requests it sends and takes back, every value bound: the request
// lists of tab 1, the assessment list, revocation, and what the Save button reads around its transaction.
namespace chart::data {

// Kinds of the ward-task request list.
inline const QString kProcessedRequests = QStringLiteral("1");
inline const QString kPendingRequests = QStringLiteral("2");
inline const QString kRequestsWithResults = QStringLiteral("3");

// The stay's requests of a kind, from the ward-task request list on the session's connection.
db::Recordset Requests(const QString& idNum, const QString& kind);
// The clinical assessments entered for the stay.
db::Recordset AssessmentStatus(const QString& idNum);
// Takes one request back in a transaction of its own, after the guard read the request again; throws
// modGlobals::VisitRefused, nothing written, when it was processed or revoked since the click.
void RevokeRequest(const modGlobals::VisitGuard& guard, const QString& requestNum, const QString& user, const QString& reason);
// The reason given for taking a request back, as the revocation procedure keeps it on the request.
QList<modGlobals::SavedBox> RevocationReasonBoxes(const QString& reason);

// The admitting diagnosis of an admission; nullopt when the admission has no history row.
std::optional<QString> AdmittingDiagnosis(const QString& idNum);
// Whether the user has staging rows (laboratory requests of the user's last save, at any workstation).
bool CountUserStatRequests(const QString& user);
// Puts a laboratory request into the print group of its form.
void SetPrintGroup(const QString& requestNum, const QString& printGroup);

}  // namespace chart::data
