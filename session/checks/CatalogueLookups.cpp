#include "session/checks/CatalogueLookups.h"

#include "session/checks/CheckRules.h"
#include "session/core/ProgramState.h"
#include "session/checks/CheckValues.h"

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

// Whether the check's catalogue has the code, trimmed; errors go by the check's rule.
bool CodeExists(const char* check, const QString& code)
{
    const checks::CheckDef& def = FindCheck(check);
    return checks::Guarded<bool>(def, [&] { return Exists(def, {code.trimmed()}); });
}

}  // namespace

bool DoctorExists(const QString& doctorCode)
{
    return CodeExists("DoctorExists", doctorCode);
}

bool ServiceExists(const QString& serviceCode)
{
    return CodeExists("ServiceExists", serviceCode);
}

bool ChiefComplaintExists(const QString& complaintCode)
{
    return CodeExists("ChiefComplaintExists", complaintCode);
}

bool CivilStatusExists(const QString& civilStatusCode)
{
    return CodeExists("CivilStatusExists", civilStatusCode);
}

bool NationalityExists(const QString& nationalityCode)
{
    return CodeExists("NationalityExists", nationalityCode);
}

bool ReligionExists(const QString& religionCode)
{
    return CodeExists("ReligionExists", religionCode);
}

bool ZipCodeExists(const QString& zipCode)
{
    return CodeExists("ZipCodeExists", zipCode);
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
        session::Checks().InventoryLocationID = location;
        return true;
    });
}

QString GetStationOfRoom(const QVariant& roomCode)
{
    db::Recordset rs = Read(FindCheck("GetStationOfRoom"), {db::Recordset::ToText(roomCode).trimmed()});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("STATIONID"));
}

}  // namespace modGlobals
