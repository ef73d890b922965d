#pragma once
#include <QString>

// The HMO approval and LOA numbers of an ER or out-patient visit (PATIENT_DATA..tbOutPatient), which the
// request save, Post Charges and the LOA confirmation read and complete. Every value is bound.
namespace charges {

struct VisitLoa {
    QString LOANum;
    QString HMOApprovalNum;
};

// The visit's LOA and approval numbers; empty texts when the visit has no row or no numbers.
VisitLoa ReadVisitLoa(const QString& HospNum, const QString& IdNum);
// Writes both numbers to the visit and logs each under the user, in one transaction.
void SaveVisitLoa(const QString& HospNum, const QString& IdNum, const VisitLoa& loa, const QString& user);

// The visit's stored HMO approval number, "" when none; an error shows the standard error box and answers "".
QString GetApprovalNumber(const QString& IdNum);
// Asks for the approval number in the input box "Approval Number", proposing the stored one. True with a
// non-blank entry, which approvalNumber then holds; a blank entry or Cancel tells the user and answers False,
// and so does an error (after the standard error box).
bool AskApprovalNumber(const QString& IdNum, QString& approvalNumber);

}  // namespace charges
