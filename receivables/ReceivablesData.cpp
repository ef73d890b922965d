#include "receivables/ReceivablesData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace receivables::data {

PatientNameAndAddress ReadPatientNameAndAddress(const QString& hospNum)
{
    db::Recordset rs = session::Db().Open(QStringLiteral("Select Patient_data.dbo.fn_GetPatientName(?) as PxName, "
                                                         "Patient_Data.dbo.fn_GetCompleteAddress(?) as PxAddress"),
                                          {hospNum, hospNum});
    return {rs.Text(QStringLiteral("PXName")), rs.Text(QStringLiteral("PxAddress"))};
}

void SaveAdmitWithBalanceLog(const QString& hospNum, const QString& employeeCode)
{
    session::Db().Call(QStringLiteral("Patient_data..sp_Adm_SaveAdmitWithBalanceLogs"), {hospNum, employeeCode});
}

db::Recordset PatientCashCM(const QString& IdNum, const QString& station, const QString& ORNumber)
{
    return session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"), {IdNum, station, ORNumber}).rows;
}

}  // namespace receivables::data
