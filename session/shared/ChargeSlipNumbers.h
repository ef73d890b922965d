#pragma once
#include <QString>

namespace db {
class Connection;
}

// The charge-slip numbers of the ER: one counter row (PATIENT_DATA..tbERChargeSlip) that the ER fee of a
// registration, the charge, assessment and late-charge windows all draw from.
namespace modGlobals {

// Draws the next charge slip, "C" & n & "T", and moves the counter on by one. It runs in the caller's
// transaction (or in one of its own): the counter row is written before it is read, so a second
// workstation waits for this one's commit or rollback and never gets the same number, and a rollback gives
// the number back. Throws DbError naming the counter, with nothing written, when the counter row is missing.
QString DrawChargeSlipNumber(db::Connection& conn);

}  // namespace modGlobals
