#pragma once
#include <QString>

// What a line's status in the lists of assessments entered allows. The status is the server's text:
// "REVOKED", "GIVEN" (processed by the cashier), the receipt of a paid line ("OR..."), anything else
// while the line is still open. Compared upper-cased and trimmed, so " or-1" and "Given" count too.
namespace assessment {

enum class AssessmentState { Open, Revoked, Processed };

AssessmentState StateOfStatus(const QString& status);

// The refusal shown for a line that may not be revoked ("Can't revoke " and the line's name, then why);
// empty for an open line.
QString RevocationRefusal(AssessmentState state, const QString& name);

// The clinical departments' list words its refusals otherwise and reads the status its own way: "GIVEN"
// and "REVOKED" upper-cased and trimmed, "OR" from the untrimmed text, so a blank before "OR" leaves the
// line open; only an exact "REVOKED" gets the revoked message. Empty for an open line.
QString ClinicalRevocationRefusal(const QString& status);
// The walk-ins' list words them as the clinical one, and reads the status by the cash list's rule.
QString WalkInRevocationRefusal(const QString& status);
bool ClinicalStatusRevoked(const QString& status);

}  // namespace assessment
