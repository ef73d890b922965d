#include "components/codes/RVSQuorix.h"

#include "components/frmPickList.h"
#include "platform/db/Connection.h"

namespace RVSQuorix {

void RVS::List()
{
    QList<QStringList> rows;
    db::Recordset rs = Connection().Open(QStringLiteral("SELECT node_key, description, Unit FROM MEDICARE..tbMedRVS ORDER BY node_key"));
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({rs.Text(0), rs.Text(1), rs.Text(2)});
    const int chosen = components::PickRow(QStringLiteral("frmRVSList"), QStringLiteral("Relative Value Scale"),
                                           {QStringLiteral("RVS Code"), QStringLiteral("Description"), QStringLiteral("Units")}, rows);
    RVSCode.clear();
    RVSDescription.clear();
    RVSPoints = 0;
    if (chosen < 0)
        return;
    RVSCode = rows[chosen][0];
    RVSDescription = rows[chosen][1];
    RVSPoints = rows[chosen][2].toDouble();
}

}  // namespace RVSQuorix
