#include "menu_reports/admin/AdminData.h"

#include "platform/db/Connection.h"
#include "session/shared/database/VisitGuard.h"

namespace menu_reports::admin {

QList<RightEntry> RightsCatalogue(db::Connection& conn)
{
    QList<RightEntry> entries;
    for (db::Recordset rows = conn.Open(QStringLiteral("SELECT Description, ItemID FROM STATION..tbNurseUserSettings WHERE Status = 'A'"));
         !rows.Eof(); rows.MoveNext())
        entries.append({rows.Text(QStringLiteral("Description")), rows.Text(QStringLiteral("ItemID"))});
    return entries;
}

db::Recordset SearchStationUsers(db::Connection& conn, const QString& stationCode, const QString& text)
{
    return conn.Call(QStringLiteral("STATION..spNurse_SearchNurseUsers"), {stationCode.trimmed(), text}).rows;
}

QString EmployeeRights(db::Connection& conn, const QString& employeeId)
{
    const db::Recordset rows =
        conn.Open(QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employeeId.trimmed()});
    return rows.Eof() ? QString() : rows.Text(QStringLiteral("EmployeeRights"));
}

void SaveUserRights(db::Connection& conn, const QString& employeeId, const QString& rightsText, const QString& adminId)
{
    conn.Call(QStringLiteral("STATION..spNurse_SaveUserRights"), {employeeId.trimmed(), rightsText, adminId});
}

void SaveResidentDoctor(db::Connection& conn, const QStringList& values)
{
    db::Params params;
    for (const QString& value : values)
        params << value.trimmed();
    conn.Call(QStringLiteral("STATION..spERSave"), params);
}

db::Recordset LogsByTransaction(db::Connection& conn, const QString& kindCode, const QString& day)
{
    return conn.Call(QStringLiteral("STATION..GetLogsByTransaction"), {kindCode, day}).rows;
}

db::Recordset LogsByUser(db::Connection& conn, const QString& employeeId, const QString& day)
{
    return conn.Call(QStringLiteral("STATION..GetLogsByUser"), {employeeId.trimmed(), day}).rows;
}

bool RestoreRegistration(db::Connection& conn, const Restoration& restoration)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(restoration.idNum));
    // Checked again inside the transaction: another station may have restored it since the list was read.
    const db::Recordset visit = conn.Open(
        QStringLiteral("SELECT DcrDate FROM PATIENT_DATA..tbOutPatient WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ? AND DcrDate IS NOT NULL"),
        {restoration.idNum.trimmed()});
    if (visit.Eof())
        return false;
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {restoration.hospNum.trimmed(), restoration.idNum});
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"), {restoration.hospNum.trimmed(), restoration.idNum, restoration.userId,
                                                                     QStringLiteral("Revoke Discharge"), restoration.dischargeDateTime});
    transaction.Commit();
    return true;
}

}  // namespace menu_reports::admin
