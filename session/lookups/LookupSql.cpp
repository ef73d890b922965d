#include "session/lookups/LookupSql.h"

#include "session/core/ProgramState.h"

namespace modGlobals::lookups {

bool Exists(const QString& sql, const db::Params& params)
{
    return !session::Db().Open(sql, params).Eof();
}

QString FirstText(const QString& sql, const db::Params& params)
{
    db::Recordset rs = session::Db().Open(sql, params);
    return rs.Eof() ? QString() : rs.Text(0);
}

QString FirstCallText(const QString& procedure, const QString& argument, const QString& column)
{
    db::Recordset rs = session::Db().Call(procedure, {argument}).rows;
    return rs.Eof() ? QString() : rs.Text(column);
}

bool CallReturnsRow(const QString& procedure, const QString& argument)
{
    return !session::Db().Call(procedure, {argument}).rows.Eof();
}

bool AsBoolean(const QVariant& value)
{
    const QString text = db::Recordset::ToText(value).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool number = false;
    const double n = text.toDouble(&number);
    return number && n != 0;
}

}  // namespace modGlobals::lookups
