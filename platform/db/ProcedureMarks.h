#pragma once
#include "platform/db/ProcedureRegistry.h"

namespace db {

// The body of a procedure of several statements that runs without a savepoint of its own inside the
// caller's transaction, registered so because every caller rolls its whole transaction back when the
// procedure fails: the savepoint would cost two statements a call and undo nothing anyone keeps. So
// that no caller can keep the half of it that ran all the same, a failure of the procedure inside a
// transaction ends that transaction: nothing more runs in it and nothing of it is committed until it
// has been rolled back. Called outside a transaction, it runs in one of its own like any procedure.
struct CallersRollBackWhole {
    ProcedureBody body;

    void operator()(ProcContext& context) const { body(context); }
};

inline bool RegisteredAsCallersRollBackWhole(const ProcedureDef& def)
{
    return def.body.target<CallersRollBackWhole>() != nullptr;
}

}  // namespace db
