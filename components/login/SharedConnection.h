#pragma once
#include <QString>

namespace db {
class Connection;
}

// The components that start-up hands a connection string (the drug item, the item lists, the ward-task
// lists) reach the hospital through the connection the login component opened under that string, as a
// pooled connection would: one session, one connection. Their reads then see the session's own work and
// their writes join the caller's transaction, instead of waiting on it from a second connection.
namespace components {

// The login component offers its connection under its connection string while it holds it; owner tells
// whose offer it is, so that withdrawing one offer leaves another owner's offer of the same string.
void OfferConnection(const void* owner, const QString& connectionString, db::Connection* connection);
void WithdrawConnection(const void* owner);

// The connection offered under that string; throws DbError when none is.
db::Connection& SharedConnection(const QString& connectionString);

}  // namespace components
