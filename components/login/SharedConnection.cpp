#include "components/login/SharedConnection.h"

#include <QList>

#include "components/Component.h"
#include "platform/db/DbError.h"

namespace components {

namespace {

struct Offer {
    const void* owner;
    QString connectionString;
    db::Connection* connection;
};

// Never destroyed: components held by program-wide objects withdraw their offers from their destructors,
// which run at exit after a function-local list would already be gone.
QList<Offer>& Offers()
{
    static auto* offers = new QList<Offer>;
    return *offers;
}

}  // namespace

void OfferConnection(const void* owner, const QString& connectionString, db::Connection* connection)
{
    WithdrawConnection(owner);
    if (connection && !connectionString.isEmpty())
        Offers().append({owner, connectionString, connection});
}

void WithdrawConnection(const void* owner)
{
    Offers().removeIf([owner](const Offer& offer) { return offer.owner == owner; });
}

db::Connection& SharedConnection(const QString& connectionString)
{
    // The latest offer wins: a second login on the same string is the one now signed in.
    for (auto it = Offers().crbegin(); it != Offers().crend(); ++it) {
        if (!connectionString.isEmpty() && it->connectionString == connectionString)
            return *it->connection;
    }
    throw db::DbError(QStringLiteral("The component has no connection to the hospital server."));
}

db::Connection& ConnectedComponent::Connection() const
{
    return SharedConnection(connectionString_);
}

}  // namespace components
