#pragma once
#include <QString>

#include "discharge_order/data/DischargeOrderSave.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// Taking back a discharge order sent final: the order's saved fees and coded diagnoses go (unless the site
// keeps them) and billing gives the order back, all in one transaction. Both order windows use it.
namespace discharge_order {

struct RevocationRecord {
    QString IdNum;
    QString EmployeeCode;  // the validated user
    QString Reason;        // the reason given at the validation
    LoadedNotice Loaded;   // the notice as the window read it
    bool DeleteFees = false;       // every case type's fee rows
    bool DeleteDiagnoses = false;  // the visit's diagnoses and coded rows
};

// The rows to delete by the site's switches: none with RetainDataRevokeDischarge; the fees with
// ERDOrderCaseRate; the diagnoses with UseICDNurseDischarge.
void ChooseRevocationDeletes(RevocationRecord& record, bool retainData, bool caseRates, bool icdDiagnoses);

// The refusal of an order no longer sent final as the window read it: billing processed it, or another
// workstation revoked or changed it since.
QString NotRevocableText();

// Revokes the order in one transaction on the connection. An order that is not (or no longer) the one the
// window read in state "F" throws OrderRefused; a database error reaches the caller. Either leaves every
// row as it was.
void RevokeDischargeOrder(db::Connection& conn, const RevocationRecord& record);

// The reason given at the validation, as billing's revocation procedure keeps it: both windows check it
// before they revoke.
QList<modGlobals::SavedBox> RevocationReasonBoxes(const QString& reason);

}  // namespace discharge_order
