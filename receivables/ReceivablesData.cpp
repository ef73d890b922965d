#include "receivables/ReceivablesData.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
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
    return PatientCashCM(session::Db(), IdNum, station, ORNumber);
}

db::Recordset PatientCashCM(db::Connection& conn, const QString& IdNum, const QString& station, const QString& ORNumber)
{
    return conn.Call(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"), {IdNum, station, ORNumber}).rows;
}

qint64 DrawCMAdviceNumber(db::Connection& conn)
{
    if (conn.Execute(QStringLiteral("UPDATE BILLING..tbAssessmentNum SET CMAdvisenum = CMAdvisenum + 1"), {}) == 0)
        throw db::DbError(QStringLiteral("The credit-memo advice counter (BILLING..tbAssessmentNum) has no row."));
    return qint64(conn.Open(QStringLiteral("SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"), {}).Number(0)) - 1;
}

void SaveCMAdvise(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("BILLING..spCash_SaveCMAdvise"), values);
}

QString ReadAdjustmentRemarks(const QString& IDNo)
{
    const db::Recordset rs =
        session::Db().Open(QStringLiteral("SELECT AdjustmentRemarks FROM PATIENT_DATA..tbERMaster WHERE IDnum = ?"), {IDNo});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("AdjustmentRemarks"));
}

int WriteAdjustmentRemarks(db::Connection& conn, const QString& IDNo, const QString& remarks)
{
    return conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET AdjustmentRemarks = ? WHERE IDNum = ?"), {remarks, IDNo});
}

bool IsPackageRevenue(const QString& revenueId)
{
    return !session::Db()
                .Open(QStringLiteral("SELECT TOP 1 1 FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ? AND isPackage = 1"),
                      {revenueId.trimmed()})
                .Eof();
}

db::Recordset PackageStockItems(const QString& packageId)
{
    return session::Db().Open(QStringLiteral("SELECT RevenueID, SummaryCode, ItemID, Quantity, ISNULL(Amount, 0) AS Amount, LocationID, "
                                             "PackageID FROM BUILD_FILE..tbCoPackageItems "
                                             "WHERE PackageID = ? AND NOT ISNULL(LocationID, '') = ''"),
                              {packageId.trimmed()});
}

}  // namespace receivables::data
