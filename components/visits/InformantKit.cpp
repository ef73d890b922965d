#include "components/visits/InformantKit.h"

#include "platform/db/Connection.h"

namespace InformantKit {

void Informant::LoadInformant(const QString& idNum, db::Connection& connection)
{
    InformantName.clear();
    InformantAddress.clear();
    InformantTelNumber.clear();
    InformantRelationship.clear();
    db::Recordset rs = connection.Open(QStringLiteral("SELECT InformantName, InformantAddress, InformantTelNumber, "
                                                      "InformantRelationship FROM PATIENT_DATA..tbInformant WHERE IDNum = ?"),
                                       {idNum.trimmed()});
    if (rs.Eof())
        return;
    InformantName = rs.Text(QStringLiteral("InformantName"));
    InformantAddress = rs.Text(QStringLiteral("InformantAddress"));
    InformantTelNumber = rs.Text(QStringLiteral("InformantTelNumber"));
    InformantRelationship = rs.Text(QStringLiteral("InformantRelationship"));
}

}  // namespace InformantKit
