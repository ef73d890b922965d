#include "receivables/ReceivableGuard.h"

namespace receivables {

modGlobals::GuardWords InvoicedWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! \n"
                           " Please contact Accounts Receivable Section.")};
}

modGlobals::VisitGuard ReceivableUpdateGuard(const QString& idNum)
{
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(modGlobals::VisitState::Invoiced, InvoicedWords());
    return guard;
}

}  // namespace receivables
