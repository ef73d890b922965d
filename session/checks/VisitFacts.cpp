#include "session/checks/VisitFacts.h"

#include "platform/db/Connection.h"
#include "session/shared/Errors.h"
#include "session/shared/ProgramState.h"

namespace modGlobals {

bool IsEmergencyCase(const QString& IdNum)
{
    db::Recordset rs =
        session::Db().Open(QStringLiteral("SELECT isEmergencyCase FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {IdNum});
    return !rs.Eof() && rs.Text(0) == QLatin1String("1");
}

bool IsOPDRateTypeH(const QString& IdNum)
{
    try {
        db::Recordset rs = session::Db().Open(
            QStringLiteral("SELECT C.Class FROM PATIENT_DATA..tbOutPatient O "
                           "JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = O.AccountNum WHERE O.IDNum = ?"),
            {IdNum});
        return !rs.Eof() && rs.Text(0) == QLatin1String("P");
    } catch (...) {
        ShowErrorMessage();
        return false;
    }
}

}  // namespace modGlobals
