#pragma once
#include <QHash>
#include <QString>

// Why a procedure that writes keeps the savepoint the embedded server opens around it inside the caller's
// transaction. A procedure whose whole work is one statement is registered as such and needs none; every
// other writer is named here with its reason, so that each one's savepoint is weighed and none is kept
// by default. By the procedure's normal name (ProcedureRegistry::NormalName).
namespace server {

const QHash<QString, QString>& SavepointReasons();

}  // namespace server
