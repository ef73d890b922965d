#pragma once
#include <QString>
#include <optional>

class QWidget;

// The questions every window asks the hospital database about a person, a visit or an account. Each
// asks afresh on the session connection with its values bound; how each fails and what it answers when
// it finds nothing is its row in LookupRules.cpp. A number ending in "B" is an ER or out-patient visit,
// any other an in-patient admission.
namespace modGlobals {

// Identity, names and numbers.
QString GetPatientFullName(const QString& HospNum);  // "LAST, FIRST MIDDLE"
QString GetPatientSex(const QString& HospNum);
QString GetOldHospNum(const QString& HospNum);
// The person of the undischarged admission, or of the visit neither discharged nor revoked.
QString GetActiveHospNum(const QString& IdNum);
bool ERMasterExists(const QString& IdNum, const QString& HospNum);

// Visit and account state.
// Whether billing has closed the account of the admission or visit (by its number's letter); with warn, a
// closed account is also told to the user. It reads the admission or visit afresh, into a patient component
// of its own. A window asks of its own stay, whatever patient the Patient List has picked since.
bool IsAccountClosed(bool warn, const QString& idNum);
// Whether the admission is under cash basis for ER charges. Finding the admission reloads the site
// settings, so that the whole program sees isAllowERPostChargesIfCashBasis as it now stands.
bool IsERCashBasis(const QString& IdNum);
// The guarantors of an admission: "PERSONAL" or the company, then "/" and the second one when set.
QString GetPatientAccountInfo(const QString& IdNum);
bool IsOwnAccount(const QString& IdNum);
// True for a personal visit, or one that has both its LOA and its HMO approval number.
bool HasLOAAndApprovalNo(const QString& HospNum, const QString& IdNum);
QString GetInpatientAccount(const QString& IdNum);
bool HasPendingAdmittingCommunication(const QString& HospNum, const QString& IdNum);
bool IsForReceivableUpdate(const QString& IdNum);
QString GetHowAdmittedText(const QString& IdNum);  // "Ambulatory", "Armborne", "Wheelchair", "Stretcher"
bool GetPatientsMedFlag(const QString& IdNum);

// Payer and class.
bool CheckIfHMO(const QString& IdNum);
bool IsVAAccount(const QString& IdNum);
bool IsValidPHICPatient(const QString& IdNum);
bool IsInternationalPatient(const QString& IdNum);
bool IsSeniorCitizen(const QString& IdNum);
bool IsCompanyClassS(const QString& accountNumber);
QString GetPatientClass(const QString& IdNum);  // "PAY PATIENT", "SERVICE PATIENT" or ""
QString GetOPDClassificationRateType(const QString& IdNum);
bool IsOPDRateTypeH(const QString& IdNum);

// Clinical flags.
QString GetPatientPrecautions(const QString& IdNum);
QString GetPatientProblemText(const QString& IdNum);
bool AllowsSeparateClaim(const QString& IdNum);
// Whether the visit falls under the PhilHealth CF4 requirement: admitted on or after the date of switch
// RequireCF4Start (any date when it is empty) and a valid PhilHealth patient.
bool IsCF4Required(const QString& IdNum);
bool IsEmergencyCase(const QString& IdNum);
bool IsTaggedForOR(const QString& IdNum);
bool IsBlacklistedPatient(const QString& HospNum);

// Packages and the chart's tags.
bool HasPackage(const QString& IdNum);
// kind "I": the admission's package, any other: the visit's.
QString GetPatientPackageName(const QString& IdNum, const QString& kind);
// Whether the patient (by hospital number) is on the PD First Z-package; App().patient.LastZPackageTransaction
// and *lastTransaction (when given) take the date of the patient's last PD transaction, written as the
// workstation writes a date, when so, and are empty otherwise (an error included). The window that asked
// keeps its own copy: the program-wide one is the last patient's looked up.
bool GetLastZPackageTransaction(const QString& HospNum, QString* lastTransaction = nullptr);
// The transplant and dialysis codes of a chart's visit, as its tags load found them ("" when the look-up failed).
struct ChartTags {
    QString transplantCode;
    QString dialysisCode;
};
// For the chart window of the visit idNum: its transplant and dialysis codes (also written to the
// program-wide values, with their labels), and the caption: baseCaption with the tags (executive package,
// VIP, senior citizen, admission package). A visit without its tbPatient2 row has no codes: "0" and "0".
ChartTags LoadPatientTags(QWidget& chart, const QString& idNum, const QString& baseCaption);
// Stores a visit's transplant and dialysis codes.
void SaveOtherInfo(const QString& idNum, const QString& transplantCode, const QString& dialysisCode);
// The printed texts of a transplant ("0", "1") and a dialysis ("0", "1", "2") code into TransplantLabel and
// DialysisLabel; a code other than these leaves its label as it was.
void SetTransplantDialysisLabels(const QString& transplantCode, const QString& dialysisCode);
// The printed text of each code; none for a code other than those.
std::optional<QString> TransplantLabelOf(const QString& transplantCode);
std::optional<QString> DialysisLabelOf(const QString& dialysisCode);

}  // namespace modGlobals
