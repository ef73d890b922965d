#include "charges/window/ChargeData.h"

#include "platform/db/Connection.h"
#include "session/checks/CatalogueLookups.h"
#include "session/core/ProgramState.h"

namespace charges::data {

QList<Department> ChargingCodes()
{
    QList<Department> departments;
    for (db::Recordset rs = session::Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_ChargingCodes"), {}).rows; !rs.Eof(); rs.MoveNext())
        departments.append({rs.Text(QStringLiteral("RevenueID")), rs.Text(QStringLiteral("ItemName"))});
    return departments;
}

db::Recordset ListAllERCharges(const QString& HospNum, const QString& IdNum, const QString& station)
{
    return session::Db().Call(QStringLiteral("PATIENT_DATA..List_All_ERCharges"), {HospNum, IdNum, station}).rows;
}

QList<DoctorFee> DoctorFees(const QString& doctorCode)
{
    QList<DoctorFee> fees;
    for (db::Recordset rs = session::Db().Open(QStringLiteral("SELECT Description, Amount FROM BUILD_FILE..tbCoDoctorBill "
                                                              "WHERE DoctorID = ? AND Status = 1 AND Amount > 0 ORDER BY Description"),
                                               {doctorCode.trimmed()});
         !rs.Eof(); rs.MoveNext())
        fees.append({rs.Text(QStringLiteral("Description")), rs.Number(QStringLiteral("Amount"))});
    return fees;
}

bool DoctorHasFees(const QString& doctorCode)
{
    return !session::Db()
                .Open(QStringLiteral("SELECT TOP 1 1 FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ? AND Status = 1 AND Amount > 0"),
                      {doctorCode.trimmed()})
                .Eof();
}

QList<ERMarkUpRow> ERMarkUps()
{
    QList<ERMarkUpRow> rows;
    for (db::Recordset rs = session::Db().Open(QStringLiteral("SELECT Description, MarkUp, Operation FROM Station..tbERMarkUp "
                                                              "WHERE Status = ?"),
                                               {QStringLiteral("A")});
         !rs.Eof(); rs.MoveNext())
        rows.append({rs.Text(QStringLiteral("Description")), rs.Number(QStringLiteral("MarkUp")), rs.Text(QStringLiteral("Operation")).trimmed()});
    return rows;
}

std::optional<bool> ItemUnrestricted(const QString& itemCode, const QString& revenueId)
{
    const db::Recordset location = session::Db().Open(
        QStringLiteral("SELECT L.LocationID FROM BUILD_FILE..tbCoRevenueCode R "
                       "INNER JOIN INVENTORY..tbInvLocation L ON L.Location = R.ItemName WHERE R.RevenueID = ?"),
        {revenueId.trimmed()});
    const db::Recordset item =
        location.Eof() ? session::Db().Open(QStringLiteral("SELECT Unrestricted FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ?"),
                                            {itemCode.trimmed()})
                       : session::Db().Open(QStringLiteral("SELECT Unrestricted FROM INVENTORY..tbInvMaster WHERE ItemID = ?"),
                                            {itemCode.trimmed()});
    if (item.Eof())
        return std::nullopt;
    return item.Number(QStringLiteral("Unrestricted")) != 0;
}

bool IsProcedureRevenue(const QString& itemCode)
{
    return modGlobals::IsORProcedureRevenue(itemCode.trimmed()) || modGlobals::IsERProcedureRevenue(itemCode.trimmed());
}

}  // namespace charges::data
