#include "medication/WardRequestData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace medication::data {

bool IsCompanyAccount(const QString& IdNum, bool visitsToo)
{
    const bool visit = visitsToo && IdNum.trimmed().endsWith(QLatin1Char('B'));
    const QString sql =
        visit ? QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum "
                               "FROM Patient_data..tboutpatient WHERE IDNum = ?")
              : QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum "
                               "FROM Patient_data..tbpatient WHERE IDNum = ?");
    const db::Recordset rs = session::Db().Open(sql, {IdNum});
    return !rs.Eof() && rs.Text(QStringLiteral("AccountNum")) != rs.Text(QStringLiteral("HospNum"));
}

}  // namespace medication::data
