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
    // Read as the window reads the stored sheet, through the server's own procedure.
    const db::Recordset rs =
        conn.Call(QStringLiteral("STATION..sp_ER_Get_DischargeInstructions_MedicationsSheet"), {idNum.trimmed()}).rows;
    if (rs.Eof())
        return {};
    return {.Exists = true,
            .TransNum = rs.Int(QStringLiteral("TransNum")),
            .Instructions = rs.Text(QStringLiteral("Instructions")),
            .CheckUpTo = rs.Text(QStringLiteral("CheckUpTo")),
            .CheckUpInOn = rs.Text(QStringLiteral("CheckUpInOn")),
            .Medications = rs.Text(QStringLiteral("Medications"))};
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
