#include "discharge_instructions/data/SheetData.h"

#include "platform/db/Connection.h"

namespace discharge_instructions::data {

db::Recordset PatientsForInstructions(db::Connection& conn, const QString& stationCode)
{
    return conn.Call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"), {stationCode}).rows;
}

db::Recordset StoredSheet(db::Connection& conn, const QString& procedure, const QString& idNum)
{
    return conn.Call(procedure, {idNum.trimmed()}).rows;
}

db::Recordset HomeCarePlan(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("STATION..NurseHomeCarePlan_Retrieve"), {idNum.trimmed()}).rows;
}

db::Recordset Medications(db::Connection& conn, const QString& idNum)
{
    return conn.Call(QStringLiteral("STATION..LoadNurseMedications"), {idNum}).rows;
}

LoadedSheet SheetNow(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Open(
        QStringLiteral("SELECT TOP 1 ISNULL(TransNum, 0), ISNULL(Instructions, ''), ISNULL(CheckUpTo, ''), ISNULL(CheckUpInOn, ''), "
                       "ISNULL(Medications, '') "
                       "FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ? ORDER BY TransNum DESC"),
        {idNum});
    if (rs.Eof())
        return {};
    return {.Exists = true, .TransNum = rs.Int(0), .Instructions = rs.Text(1), .CheckUpTo = rs.Text(2), .CheckUpInOn = rs.Text(3),
            .Medications = rs.Text(4)};
}

void UpdateSheet(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet"), values);
}

void DeleteMedications(db::Connection& conn, const QString& idNum)
{
    conn.Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?"), {idNum});
}

void InsertMedication(db::Connection& conn, const QString& idNum, const QString& user, const MedicineRow& row)
{
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeMedications (Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, "
                                "Transdate, UserID, IDNum, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?)"),
                 {row.Drug, row.Dose, row.Frequency, row.Duration, row.TimeA, row.TimeB, row.TimeC, user, idNum, row.Remarks});
}

}  // namespace discharge_instructions::data
