#include "discharge_instructions/data/SheetData.h"

#include <QDateTime>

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

modGlobals::LoadedRows SheetRow(const QString& idNum, bool withDiet)
{
    QStringList columns = {QStringLiteral("TransNum"), QStringLiteral("Instructions"), QStringLiteral("Medications"),
                           QStringLiteral("CheckUpTo"), QStringLiteral("CheckUpInOn")};
    if (withDiet)
        columns << QStringLiteral("Diet");
    return {QStringLiteral("STATION..tbNurseDischargeInstructions"), QStringLiteral("IDNum = ?"), {idNum.trimmed()}, columns, {}, {}, true};
}

modGlobals::LoadedRows MedicineRows(const QString& idNum)
{
    return {QStringLiteral("STATION..tbNurseDischargeMedications"),
            QStringLiteral("IDNum = ?"),
            {idNum.trimmed()},
            {QStringLiteral("Drug"), QStringLiteral("Dose"), QStringLiteral("Frequency"), QStringLiteral("Duration"), QStringLiteral("TimeA"),
             QStringLiteral("TimeB"), QStringLiteral("TimeC"), QStringLiteral("Remarks"), QStringLiteral("Transdate"), QStringLiteral("UserID")},
            {},
            {},
            true};
}

LoadedSheet SheetNow(db::Connection& conn, const QString& idNum)
{
    return {modGlobals::StoredRows(conn, SheetRow(idNum, true)), modGlobals::StoredRows(conn, MedicineRows(idNum))};
}

void UpdateSheet(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet"), values);
}

void DeleteMedications(db::Connection& conn, const QString& idNum)
{
    conn.Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?"), {idNum});
}

QVariantList MedicineValues(const MedicineRow& row, const QString& user, const QDateTime& enteredAt)
{
    return {row.Drug, row.Dose, row.Frequency, row.Duration, row.TimeA, row.TimeB, row.TimeC, row.Remarks, enteredAt, user};
}

void InsertMedication(db::Connection& conn, const QString& idNum, const QVariantList& values)
{
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeMedications (Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, "
                                "Remarks, Transdate, UserID, IDNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 values + QVariantList{idNum});
}

void InsertStoredMedication(db::Connection& conn, const QString& idNum, const QVariantMap& row)
{
    QVariantList values;
    for (const QString& column : MedicineRows(idNum).columns)
        values << row.value(column.toUpper());
    InsertMedication(conn, idNum, values);
}

}  // namespace discharge_instructions::data
