#pragma once
#include <QString>
#include <optional>

#include "platform/db/Recordset.h"
#include "session/shared/database/VisitGuard.h"

// The statements of the list of ER patients for admission and of its revocation.
namespace patients {

// Patient_Data..sp_ER_Get_List_Patient_ForAdmission: the requests to admit; columns 1 and 2 (counting
// from 0) hold the hospital number and the ER visit's IdNum, the last column "Pending" or "Admitted".
db::Recordset AdmissionRequests();

// The state of the request to admit the visit: none when there is no request, "" while it is pending,
// "A" once the patient is admitted, any other letter when it was closed.
std::optional<QString> AdmissionRequestState(const QString& idNum);

// Takes back a pending admission: the visit's discharge is revoked and "Revoke for admission" is recorded
// on its profile with the server's time, both in one transaction, committed before this returns, after the
// guard read the request's state again under its lock: a request no longer pending throws
// modGlobals::VisitRefused with nothing undone. On a failure nothing is kept and the error reaches the caller.
void RevokeAdmissionRequest(const modGlobals::VisitGuard& guard, const QString& hospNum, const QString& user);

}  // namespace patients
