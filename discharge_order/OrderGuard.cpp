#include "discharge_order/OrderGuard.h"

namespace discharge_order {

modGlobals::VisitGuard OrderGuard(const QString& idNum)
{
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords());
    if (guard.idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive))
        guard.Check(modGlobals::VisitState::AdmissionRequested, modGlobals::AdmissionRequestedWords());
    return guard;
}

modGlobals::VisitGuard ResetGuard(const QString& idNum)
{
    modGlobals::VisitGuard guard = OrderGuard(idNum);
    guard.Check(modGlobals::VisitState::OrderSentFinal, AlreadySentWords());
    return guard;
}

modGlobals::GuardWords AlreadySentWords()
{
    return {ui::Icon::Critical, QStringLiteral("Notification"),
            QStringLiteral("Sorry, discharge order was already sent. You can no longer modify the data.")};
}

}  // namespace discharge_order
