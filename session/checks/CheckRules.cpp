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
    const QString sql = QString::fromLatin1(def.sql);
    if (def.source == Source::Procedure)
        return session::Db().Call(sql, params).rows;
    return session::Db().Open(sql, params);
}

bool Exists(const CheckDef& def, const db::Params& params)
{
    return !Read(def, params).IsEmpty();
}

}  // namespace modGlobals::checks
