#pragma once
#include <QDate>

#include "receivables/ReceivablesGlobals.h"
#include "session/shared/PatientHeader.h"

namespace PersonFinder {
class clsPatientSearch;
}
namespace session {
struct StayValues;
}

// The header of Receivable Update: the admission or visit picked for late charges, read through the
// patient component, and what the late-charge lines are priced and posted with.
namespace receivables {

struct ReceivableHeaderLoad {
    // The switch that shows a visit's first doctor as its attending doctor.
    bool Doc1AttendingDR = false;
    // The server's day, to which the days admitted are counted.
    QDate today;
    // Switch ERPxPHICAmountCharge: whether the stay's ER charges go to PhilHealth is looked up for it.
    bool phicCharge = false;
};

// The sixteen boxes for the picked account. An admission or visit not found gives empty boxes (txtID
// empty); a visit whose person is not found gives its two dates only. Sets the window's stay values the
// entry grid reads (the numbers, room class, room, station, account, address, days admitted, the PhilHealth
// charge flag), and the account's membership and admission type when the server has a row for them (else
// they keep their values).
session::PatientHeader LoadReceivableHeader(PersonFinder::clsPatientSearch& search, ReceivablePatientValues& account,
                                            session::StayValues& current, const ReceivableHeaderLoad& load);

}  // namespace receivables
