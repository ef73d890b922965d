#include "session/checks/CheckRules.h"

#include <stdexcept>

#include "session/core/ProgramState.h"
#include "session/checks/CheckValues.h"

namespace modGlobals::checks {

const CheckDef& FindCheck(const char* name)
{
    for (const QList<CheckDef>* table : {&RequestChecks(), &PriceAndStockLookups()})
        for (const CheckDef& def : *table)
            if (qstrcmp(def.name, name) == 0)
                return def;
    throw std::logic_error(std::string("No check or look-up is named ") + name);
}

db::Recordset Read(const CheckDef& def, const db::Params& params)
{
    return Read(session::Db(), def, params);
}

bool Exists(const CheckDef& def, const db::Params& params)
{
    return Exists(session::Db(), def, params);
}

db::Recordset Read(db::Connection& conn, const CheckDef& def, const db::Params& params)
{
    const QString sql = QString::fromLatin1(def.sql);
    if (def.source == Source::Procedure)
        return conn.Call(sql, params).rows;
    return conn.Open(sql, params);
}

bool Exists(db::Connection& conn, const CheckDef& def, const db::Params& params)
{
    return !Read(conn, def, params).IsEmpty();
}

}  // namespace modGlobals::checks
