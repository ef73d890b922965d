#pragma once
#include <QString>

#include "session/shared/Stay.h"

// Rate classes and prices: the letter that picks a catalogue row's price column (RateA to RateI) for a
// room, a patient or a visit, the prices themselves, doctors' fees, the VA mark-up and the
// accounts-receivable codes. How each fails and what it answers when nothing is found is its row in
// LookupTable.cpp.
namespace modGlobals {

// The room's rate class; empty for an unknown room or a room whose class has none.
QString GetRoomClassification(const QString& roomCode);
// The rate class of the department request pickers: "F" for a special patient (isSpecial 1 or 9); for any
// other ER or out-patient visit ("O") "A", or "H" at site KORBY when its OPD rate type is "H"; otherwise
// the room's class; "A" for an unknown visit.
QString GetPatientRateClass(const QString& IdNum, const QString& patientType, const QString& roomCode);

// The class the rates by class price a visit at: an admission its room's class; an ER or out-patient visit
// (a number ending in an upper-case "B") "A" or "I" by the ER's rules (pricing::EmergencyRateRule), with
// the PhilHealth charge flag of the stay priced.
QString RateClassOfVisit(const session::StayValues& stay, const QString& IdNum, const QString& roomCode);
// The item's price, and its HMO price, at the visit's class; 0 when the class is empty (no price is
// asked for) or the catalogue has no price. A price that cannot be read shows the error box and gives 0.
double GetRateByClass(const session::StayValues& stay, const QString& IdNum, const QString& roomCode, const QString& revenueId,
                      const QString& itemCode);
double GetHMORateByClass(const session::StayValues& stay, const QString& IdNum, const QString& roomCode, const QString& revenueId,
                         const QString& itemCode);
// The same at a class the caller has worked out (session/pricing); 0 for an empty class.
double GetRateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass);
double GetHMORateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass);

// The package's price for the letter "A" to "E" (upper case only), as the assessment grids' price column
// holds it (see SignedNumberText); empty for any other letter or an unknown package.
QString GetPackageRate(const QString& packageId, const QString& rateLetter);
// The professional fee a laboratory exam carries for the class of the room; 0 for a room without a class
// (nothing is asked) or an exam without a fee at the class.
double GetPFAmountByClass(const QString& roomCode, const QString& itemCode);
// The doctor's professional fee at the rate class; 0 when none is kept.
double GetDoctorRate(const QString& doctorCode, const QString& rateClass);
// Whether the doctor has a fee in use in the doctor's own fee list.
bool DoctorHasBillRate(const QString& doctorCode);
// The VA mark-up of an item ("PRC" procedures and exams, "INV" stock items) for a patient type "I" or "O";
// 0 when none is kept.
double GetVAMarkUp(const QString& patientType, const QString& itemKind, const QString& itemCode);
// The accounts-receivable code of the department's transactions of a kind ("1" charges and assessments,
// "2" revoked charges, "3" late charges) in a module ("ERM").
QString GetARCode(const QString& revenueId, const QString& moduleCode, const QString& transactionKind);

}  // namespace modGlobals
