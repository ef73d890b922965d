#include "medication/WardRequestData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace medication::data {

bool IsCompanyAccount(const QString& IdNum, bool visitsToo)
{
    const bool visit = visitsToo && IdNum.trimmed().endsWith(QLatin1Char('B'));
    const QString sql =
        visit ? QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum "
                               "FROM Patient_data..tboutpatient WHERE IDNum = ?")
              : QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum "
                               "FROM Patient_data..tbpatient WHERE IDNum = ?");
    const db::Recordset rs = session::Db().Open(sql, {IdNum});
    return !rs.Eof() && rs.Text(QStringLiteral("AccountNum")) != rs.Text(QStringLiteral("HospNum"));
}

QString GetRoute(const QString& itemCode)
{
    const db::Recordset rs =
        session::Db().Open(QStringLiteral("SELECT Route FROM INVENTORY..tbInvMaster WHERE ItemID = ?"), {itemCode.trimmed()});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("Route"));
}

bool HighAlertNoticeOn()
{
    const db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT TOP 1 1 FROM STATION..tbNurseSetup WHERE Field = ? AND value = '1' AND status = '1'"),
        {QStringLiteral("ERHighAlertRefrigeratedNotice")});
    return !rs.Eof();
}

HighAlertTags GetHighAlertTags(const QString& itemCode)
{
    const db::Recordset rs = session::Db().Call(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {itemCode}).rows;
    if (rs.Eof())
        return {};
    return {rs.Number(QStringLiteral("HighAlert")) != 0, rs.Number(QStringLiteral("Refrigerated")) != 0};
}

}  // namespace medication::data
