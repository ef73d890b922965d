#pragma once
#include <QString>

// Two facts about a visit that the rate classes take from the patient and visit look-ups.
namespace modGlobals {

// Whether the ER registered the visit as an emergency case. Errors reach the caller.
bool IsEmergencyCase(const QString& IdNum);
// Whether the visit's OPD classification prices it at rate type "H" (an HMO's account). An error shows
// the error box and answers False.
bool IsOPDRateTypeH(const QString& IdNum);

}  // namespace modGlobals
