#include "platform/db/Connection.h"

#include "platform/db/Dates.h"

namespace db {

QDateTime Connection::ServerNow()
{
    Recordset rs = Open(QStringLiteral("SELECT GETDATE() AS Now"));
    return rs.Eof() ? QDateTime() : rs.Date(QStringLiteral("Now"));
}

}  // namespace db
