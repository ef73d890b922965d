#pragma once
#include <QString>

#include "session/shared/database/VisitGuard.h"

// Receivable Update takes late charges only for an account billing has not invoiced: the receivable
// search refuses an invoiced one at the pick, and the late-charge save and the revocation of a late charge
// read it again inside their transaction.
namespace receivables {

// The search's refusal of an invoiced account.
modGlobals::GuardWords InvoicedWords();

// What the pick checked of the account, for the saves of the window it opened.
modGlobals::VisitGuard ReceivableUpdateGuard(const QString& idNum);

}  // namespace receivables
