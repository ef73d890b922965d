#pragma once
#include <QString>

// The receivables' program-wide values, named as the system names them; they start afresh with the other
// program-wide values (session::ResetProgramState).
namespace receivables {

// The account picked for late charges (ReceivableHospNum, ReceivableIdNum, ...): the receivable search sets
// the numbers and the company, the late-charge window's header the membership and the admission type; the
// window's reset empties all five.
struct ReceivablePatientValues {
    QString HospNum;
    QString IdNum;       // an admission, or an ER or out-patient visit when it ends in "B"
    QString Company;     // the guarantor, "PERSONAL" for the patient's own account
    QString Membership;
    QString AdmType;
};

struct ReceivableValues {
    ReceivablePatientValues ReceivablePatient;

    // Whether the registration of a patient with an unpaid bill may go on: the registration's search
    // presets it False, the unpaid-bill window sets it True only once the permission is logged.
    bool AllowRegistrationWithBalance = false;
};

ReceivableValues& Receivables();

}  // namespace receivables
