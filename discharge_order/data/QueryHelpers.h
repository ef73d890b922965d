#pragma once
#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "session/settings/clsParameters.h"

// The shapes of the order's one-row look-ups, shared by its statement files.
namespace discharge_order::data::detail {

// The first column of the first row as text; empty when there is no row or it is Null.
inline QString FirstText(db::Connection& conn, const QString& sql, const db::Params& params)
{
    const db::Recordset rs = conn.Open(sql, params);
    return rs.Eof() ? QString() : rs.Text(0);
}

inline bool AnyRow(db::Connection& conn, const QString& sql, const db::Params& params)
{
    return !conn.Open(sql, params).Eof();
}

// Descriptions and package names are shown upper-cased unless the site keeps their letter case; the switch
// is read at every call, so a change of it shows at the next look-up.
inline QString Shown(const QString& text)
{
    return session::Switches().DisableAutoUCaseHBPS() ? text : text.toUpper();
}

}  // namespace discharge_order::data::detail
