#include "charges/dialogs/ChargeDialogData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace charges::data {

namespace {

// The argument both package procedures take: the ER's own packages.
constexpr int kERPackages = 3;

QList<ERMarkupRecord> MarkupRecords(db::Recordset rs)
{
    QList<ERMarkupRecord> records;
    for (; !rs.Eof(); rs.MoveNext())
        records.append({rs.Text(QStringLiteral("MarkupID")), rs.Text(QStringLiteral("Markup")),
                        rs.Text(QStringLiteral("Description")), rs.Text(QStringLiteral("Status")),
                        rs.Text(QStringLiteral("Operation"))});
    return records;
}

const QString kMarkupColumns = QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM Station..tbERMarkUp ");

}  // namespace

db::Recordset AdmPackages()
{
    return session::Db().Call(QStringLiteral("STATION..sp_Get_AdmPackages"), {kERPackages}).rows;
}

db::Recordset AdmPackageItems(const QString& packageCode)
{
    return session::Db().Call(QStringLiteral("STATION..sp_Get_ADMPackage_Items"), {packageCode.trimmed(), kERPackages}).rows;
}

void SaveUnusedPackageItem(db::Connection& conn, const QString& IdNum, const UnusedPackageItem& item,
                           const QString& validatedEmployee, const QString& slipNumber)
{
    conn.Call(QStringLiteral("STATION..sp_Save_PackageItems_Unused"),
              {IdNum.trimmed(), item.LocationID.trimmed(), item.RevenueID.trimmed(), item.ItemID.trimmed(),
               item.Quantity.trimmed(), item.UnitPrice.trimmed(), item.Amount.trimmed(), validatedEmployee, slipNumber});
}

QList<ERMarkupRecord> AllERMarkups()
{
    return MarkupRecords(session::Db().Open(kMarkupColumns + QStringLiteral("ORDER BY MarkupID")));
}

QList<ERMarkupRecord> ERMarkupsStartingWith(const QString& text)
{
    // The search text is a prefix, never a pattern: its own % and _ match only themselves.
    QString prefix = text;
    prefix.replace(QLatin1Char('!'), QStringLiteral("!!")).replace(QLatin1Char('%'), QStringLiteral("!%"))
        .replace(QLatin1Char('_'), QStringLiteral("!_")).replace(QLatin1Char('['), QStringLiteral("!["));
    return MarkupRecords(session::Db().Open(kMarkupColumns + QStringLiteral("WHERE Description LIKE ? ESCAPE '!' ORDER BY MarkupID"),
                                            {prefix + QLatin1Char('%')}));
}

std::optional<ERMarkupRecord> FetchERMarkup(const QString& code)
{
    const QList<ERMarkupRecord> found = MarkupRecords(session::Db().Call(QStringLiteral("Station..SearchERMarkup"), {code}).rows);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<modGlobals::SavedBox> MarkupBoxes(const ERMarkupRecord& record)
{
    return {{QStringLiteral("Description"), QStringLiteral("STATION..tbERMarkUp"), QStringLiteral("Description"), record.Description}};
}

void SaveERMarkup(const ERMarkupRecord& record)
{
    session::Db().Call(QStringLiteral("Station..SaveERMarkupValues"),
                       {record.MarkupID, record.Markup, record.Description, record.Status, record.Operation});
}

std::optional<TankReading> LastTankReading(const QString& itemCode, const QString& tankNumber)
{
    const db::Recordset rs = session::Db().Open(QStringLiteral("SELECT TOP 1 TankNum, InitialR, LastR FROM INVENTORY..tbCSROxygen "
                                                               "WHERE ItemID = ? AND TankNum = ? ORDER BY ItemID, TransDate DESC"),
                                                {itemCode.trimmed(), tankNumber.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return TankReading{rs.Text(QStringLiteral("TankNum")), rs.Number(QStringLiteral("InitialR")), rs.Number(QStringLiteral("LastR"))};
}

double PipeInRate()
{
    const db::Recordset rs = session::Db().Open(QStringLiteral("SELECT RateA FROM Build_file..tbCoOtherRevenue "
                                                               "WHERE OtherSectionID = ? AND IsOpenCLose = ?"),
                                                {QStringLiteral("OX"), QStringLiteral("1")});
    return rs.Eof() ? 0 : rs.Number(0);
}

std::optional<PipePeriod> OpenPipePeriod(const QString& IdNum)
{
    const db::Recordset rs = session::Db().Open(QStringLiteral("SELECT IDNUM, openingtime FROM station..tbopenclosetank "
                                                               "WHERE Status = 1 AND IDNum = ?"),
                                                {IdNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return PipePeriod{rs.Text(QStringLiteral("IDNUM")), rs.Date(QStringLiteral("openingtime"))};
}

void OpenCloseTank(const PipePeriodWrite& w)
{
    session::Db().Call(QStringLiteral("Station..sp_OpenCloseTank"), {w.station, w.HospNum, w.IdNum, w.itemCode, w.startingTime,
                                                                    w.employee, w.stoppedTime, w.totalAmount, w.flag});
}

}  // namespace charges::data
