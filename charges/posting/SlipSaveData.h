#pragma once
#include <QString>
#include <QVariantList>
#include <optional>

namespace db {
class Connection;
}

// The statements of a charge slip's posting and reprint, each on the connection of the caller's
// transaction, every value bound.
namespace charges::data {

// One charge line of an item that is not a drug or supply (STATION..Nurse_AppendCharging, 21 values).
void AppendChargingLine(db::Connection& conn, const QVariantList& values);

// The stock-card line the posting just wrote for the visit, item and slip that no package claims yet.
std::optional<qint64> UntaggedStockLine(db::Connection& conn, const QString& IdNum, const QString& itemCode, const QString& slip);
// Tags the stock-card line with its package.
void TagStockLine(db::Connection& conn, const QString& packageId, qint64 sequenceNumber);

// One stock line of the slip into this workstation's print buffer (PATIENT_DATA..sp_ER_SaveChargePrint).
void SaveChargePrint(db::Connection& conn, const QString& itemCode, double amount, double quantity,
                     const QString& department, const QString& description);
// Fills this workstation's print buffer with the lines the slip holds (PATIENT_DATA..sp_ER_ReprintChargeSlip).
void ReprintChargeSlip(db::Connection& conn, const QString& slip);

// The tank reading of an oxygen line (STATION..sp_Save_Oxygen_Monitoring, 10 values).
void SaveOxygenMonitoring(db::Connection& conn, const QVariantList& values);
// The admission's or visit's late charges are settled (LateCharges 0 in tbPatient, or tbOutPatient for a
// number ending in "B").
void SettleLateCharges(db::Connection& conn, const QString& IdNum);
// The heart station's record of a procedure (Station..sp_ER_InsertCardioMasterfile, 10 values).
void InsertCardioMasterfile(db::Connection& conn, const QVariantList& values);

}  // namespace charges::data
