#include "session/checks/CatalogueLookups.h"

#include "session/checks/CheckRules.h"
#include "session/shared/ProgramState.h"

namespace modGlobals {

using checks::Exists;
using checks::FindCheck;
using checks::Read;

namespace {

bool IsProcedureRevenue(const char* check, const QString& otherRevenueCode)
{
    db::Recordset rs = Read(FindCheck(check), {otherRevenueCode.trimmed()});
    return !rs.Eof() && rs.Text(QStringLiteral("SectionID")).trimmed() == QLatin1String("PRC");
}

}  // namespace

bool DoctorExists(const QString& doctorCode)
{
    return Exists(FindCheck("DoctorExists"), {doctorCode.trimmed()});
}

bool ServiceExists(const QString& serviceCode)
{
    return Exists(FindCheck("ServiceExists"), {serviceCode.trimmed()});
}

bool ChiefComplaintExists(const QString& complaintCode)
{
    const checks::CheckDef& def = FindCheck("ChiefComplaintExists");
    return checks::Guarded<bool>(def, [&] { return Exists(def, {complaintCode.trimmed()}); });
}

QString GetChiefComplaintText(const QString& complaintCode)
{
    const checks::CheckDef& def = FindCheck("GetChiefComplaintText");
    return checks::Guarded<QString>(def, [&] {
        if (complaintCode.trimmed().isEmpty())
            return QString();
        db::Recordset rs = Read(def, {complaintCode});
        return rs.Eof() ? QString() : rs.Text(QStringLiteral("ChiefComplaint"));
    });
}

bool IsPRCExpired(const QString& doctorCode)
{
    const checks::CheckDef& def = FindCheck("IsPRCExpired");
    return checks::Guarded<bool>(def, [&] {
        db::Recordset rs = Read(def, {doctorCode});
        return !rs.Eof() && rs.Text(QStringLiteral("isExpired")) == QLatin1String("1");
    });
}

bool IsORProcedureRevenue(const QString& otherRevenueCode)
{
    return IsProcedureRevenue("IsORProcedureRevenue", otherRevenueCode);
}

bool IsERProcedureRevenue(const QString& otherRevenueCode)
{
    return IsProcedureRevenue("IsERProcedureRevenue", otherRevenueCode);
}

bool IsPharmacyStockRevenue(const QString& revenueId)
{
    const checks::CheckDef& def = FindCheck("IsPharmacyStockRevenue");
    return checks::Guarded<bool>(def, [&] { return Exists(def, {revenueId}); });
}

bool GetRevenueLocation(const QString& revenueId)
{
    const checks::CheckDef& def = FindCheck("GetRevenueLocation");
    return checks::Guarded<bool>(def, [&] {
        db::Recordset rs = Read(def, {revenueId.trimmed()});
        const QString location = rs.Eof() ? QString() : rs.Text(QStringLiteral("LocationID"));
        if (location.isEmpty())
            return false;
        session::App().checks.InventoryLocationID = location;
        return true;
    });
}

QString GetStationOfRoom(const QVariant& roomCode)
{
    db::Recordset rs = Read(FindCheck("GetStationOfRoom"), {db::Recordset::ToText(roomCode).trimmed()});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("STATIONID"));
}

}  // namespace modGlobals
