#pragma once
#include <QString>

#include "platform/db/Recordset.h"

// The statements of the list of patients sent from the outpatient department.
namespace patients {

// STATION..sp_Nurse_Get_Patient_ForERAdmissionFromOPD: the referrals waiting; columns 1 and 2 (counting
// from 0) hold the hospital number and the out-patient visit's IdNum.
db::Recordset WaitingOPDReferrals();

// Revokes the referral (the transfer procedure with an empty ER visit and the code "2") in one
// transaction, committed before this returns. On a failure nothing is kept and the error reaches the caller.
void RevokeOPDReferral(const QString& hospNum, const QString& opdIdNum);

}  // namespace patients
