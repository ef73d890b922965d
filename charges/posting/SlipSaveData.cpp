#include "charges/posting/SlipSaveData.h"

#include "platform/db/Connection.h"
#include "session/shared/database/StationLog.h"

namespace charges::data {

void AppendChargingLine(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("STATION..Nurse_AppendCharging"), values);
}

std::optional<qint64> UntaggedStockLine(db::Connection& conn, const QString& IdNum, const QString& itemCode, const QString& slip)
{
    const db::Recordset rs = conn.Open(QStringLiteral("Select SequenceNumber From INVENTORY..tbInvStockcard "
                                                      "Where IDNum = ? and ItemId = ? and RefNum = ? and Isnull(PackageID,'') = ''"),
                                       {IdNum.trimmed(), itemCode.trimmed(), slip.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return qint64(rs.Number(0));
}

void TagStockLine(db::Connection& conn, const QString& packageId, qint64 sequenceNumber)
{
    conn.Execute(QStringLiteral("Update INVENTORY..tbInvStockcard Set PackageID = ? Where SequenceNumber = ?"),
                 {packageId, sequenceNumber});
}

void SaveChargePrint(db::Connection& conn, const QString& itemCode, double amount, double quantity,
                     const QString& department, const QString& description)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_SaveChargePrint"), {itemCode, amount, quantity, department, description});
}

void ReprintChargeSlip(db::Connection& conn, const QString& slip)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_ReprintChargeSlip"), {slip.trimmed()});
}

void SaveOxygenMonitoring(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"), values);
}

void SettleLateCharges(db::Connection& conn, const QString& IdNum)
{
    const QString statement = IdNum.trimmed().endsWith(QLatin1Char('B'))
                                  ? QStringLiteral("Update Patient_Data..tbOutPatient Set LateCharges = 0 Where IDNum = ?")
                                  : QStringLiteral("Update Patient_Data..tbPatient Set LateCharges = 0 Where IDNum = ?");
    conn.Execute(statement, {IdNum.trimmed()});
}

void InsertCardioMasterfile(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("Station..sp_ER_InsertCardioMasterfile"), values);
}

}  // namespace charges::data
