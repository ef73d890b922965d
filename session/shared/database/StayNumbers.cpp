#include "session/shared/database/StayNumbers.h"

#include "platform/db/Connection.h"

namespace modGlobals {

QString HospNumOfStay(db::Connection& conn, const QString& idNum)
{
    const bool admission = !idNum.isEmpty() && idNum.back().isDigit();
    const db::Recordset rs = conn.Open(admission ? QStringLiteral("SELECT Hospnum from Patient_Data..tbPatient WHERE IdNum = ?")
                                                 : QStringLiteral("SELECT Hospnum from Patient_Data..tbOutPatient WHERE IdNum = ?"),
                                       {idNum.trimmed()});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("HospNum"));
}

}  // namespace modGlobals
