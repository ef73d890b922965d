#include "charges/window/ItemTestData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace charges::data {

bool IsHeartStationProcedure(const QString& itemCode)
{
    const db::Recordset rs = session::Db().Open(QStringLiteral("SELECT ISNULL(SectionID, '') AS SectionID FROM Build_File..tbCoOtherRevenue "
                                                               "WHERE Othersectionid = 'ER' AND OtherRevenueID = ?"),
                                                {itemCode});
    return !rs.Eof() && rs.Text(QStringLiteral("SectionID")).trimmed() == QLatin1String("HS");
}

}  // namespace charges::data
