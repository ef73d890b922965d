#include "session/checks/RateLookups.h"

#include <array>

#include "session/checks/CheckRules.h"
#include "session/checks/ValueConversions.h"
#include "session/lookups/PatientLookups.h"
#include "session/checks/CheckValues.h"
#include "session/core/ProgramState.h"
#include "session/pricing/PriceLookups.h"
#include "session/pricing/RateRules.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {

using checks::FindCheck;
using checks::Read;

namespace {

double ReadRateAtClass(const checks::CheckDef& def, const char* column, const QString& revenueId, const QString& itemCode,
                       const QString& rateClass)
{
    if (rateClass.trimmed().isEmpty())
        return 0.0;
    db::Recordset rs = Read(def, {revenueId, itemCode, rateClass});
    return rs.Eof() ? 0.0 : checks::NumberOrFail(rs.Value(QString::fromLatin1(column)));
}

// A price of the visit's class from one of the two rate procedures.
double RateAtVisitClass(const char* check, const char* column, const session::StayValues& stay, const QString& IdNum,
                        const QString& roomCode, const QString& revenueId, const QString& itemCode)
{
    const checks::CheckDef& def = FindCheck(check);
    return checks::Guarded<double>(def, [&] {
        return ReadRateAtClass(def, column, revenueId, itemCode, RateClassOfVisit(stay, IdNum, roomCode));
    });
}

double RateAtClass(const char* check, const char* column, const QString& revenueId, const QString& itemCode,
                   const QString& rateClass)
{
    const checks::CheckDef& def = FindCheck(check);
    return checks::Guarded<double>(def, [&] { return ReadRateAtClass(def, column, revenueId, itemCode, rateClass); });
}

}  // namespace

QString GetRoomClassification(const QString& roomCode)
{
    db::Recordset rs = Read(FindCheck("GetRoomClassification"), {roomCode.trimmed()});
    return rs.Eof() ? QString() : checks::TextOrFail(rs.Value(QStringLiteral("RoomClassID")));
}

QString GetPatientRateClass(const QString& IdNum, const QString& patientType, const QString& roomCode)
{
    db::Recordset rs = Read(FindCheck("GetPatientRateClass"), {IdNum.trimmed(), patientType.trimmed()});
    if (rs.Eof())
        return QStringLiteral("A");
    const QVariant isSpecial = rs.Value(QStringLiteral("isSpecial"));
    const double code = isSpecial.isNull() ? -1 : rs.Number(QStringLiteral("isSpecial"));
    if (!isSpecial.isNull() && code == 0) {
        if (patientType != QLatin1String("O"))
            return GetRoomClassification(roomCode);
        return session::App().site.SiteCode == QLatin1String("KORBY") && IsOPDRateTypeH(IdNum) ? QStringLiteral("H")
                                                                                               : QStringLiteral("A");
    }
    if (code == 1 || code == 9)
        return QStringLiteral("F");
    return GetRoomClassification(roomCode);
}

QString RateClassOfVisit(const session::StayValues& stay, const QString& IdNum, const QString& roomCode)
{
    return pricing::VisitRateClass(pricing::CurrentPriceSwitches(stay), pricing::DatabasePriceLookups(), IdNum, roomCode);
}

double GetRateByClass(const session::StayValues& stay, const QString& IdNum, const QString& roomCode, const QString& revenueId,
                      const QString& itemCode)
{
    return RateAtVisitClass("GetRateByClass", "Rate", stay, IdNum, roomCode, revenueId, itemCode);
}

double GetHMORateByClass(const session::StayValues& stay, const QString& IdNum, const QString& roomCode, const QString& revenueId,
                         const QString& itemCode)
{
    return RateAtVisitClass("GetHMORateByClass", "HMORate", stay, IdNum, roomCode, revenueId, itemCode);
}

double GetRateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass)
{
    return RateAtClass("GetRateByClass", "Rate", revenueId, itemCode, rateClass);
}

double GetHMORateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass)
{
    return RateAtClass("GetHMORateByClass", "HMORate", revenueId, itemCode, rateClass);
}

QString GetPackageRate(const QString& packageId, const QString& rateLetter)
{
    db::Recordset rs = Read(FindCheck("GetPackageRate"), {packageId.trimmed()});
    if (rs.Eof())
        return {};
    static const std::array<QString, 5> letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                QStringLiteral("D"), QStringLiteral("E")};
    const QString letter = rateLetter.trimmed();
    for (const QString& known : letters)
        if (letter == known)
            return checks::SignedNumberText(checks::NumberOrFail(rs.Value(QStringLiteral("Rate") + letter)));
    return {};
}

double GetPFAmountByClass(const QString& roomCode, const QString& itemCode)
{
    const checks::CheckDef& def = FindCheck("GetPFAmountByClass");
    return checks::Guarded<double>(def, [&] {
        const QString rateClass = GetRoomClassification(roomCode).trimmed();
        if (rateClass.isEmpty())
            return 0.0;
        db::Recordset rs = Read(def, {itemCode.trimmed(), rateClass});
        return rs.Eof() ? 0.0 : checks::NumberOrFail(rs.Value(QStringLiteral("Rate")));
    });
}

double GetDoctorRate(const QString& doctorCode, const QString& rateClass)
{
    db::Recordset rs = Read(FindCheck("GetDoctorRate"), {doctorCode.trimmed(), rateClass.trimmed()});
    return rs.Eof() ? 0 : checks::NumberOrFail(rs.Value(QStringLiteral("Amount")));
}

bool DoctorHasBillRate(const QString& doctorCode)
{
    return checks::Exists(FindCheck("DoctorHasBillRate"), {doctorCode.trimmed()});
}

double GetVAMarkUp(const QString& patientType, const QString& itemKind, const QString& itemCode)
{
    const checks::CheckDef& def = FindCheck("GetVAMarkUp");
    return checks::Guarded<double>(def, [&] {
        db::Recordset rs = Read(def, {patientType.trimmed(), itemKind, itemCode});
        const QString markUp = rs.Eof() ? QString() : rs.Text(QStringLiteral("MarkUp"));
        return markUp.isEmpty() ? 0.0 : checks::LeadingNumber(markUp);
    });
}

QString GetARCode(const QString& revenueId, const QString& moduleCode, const QString& transactionKind)
{
    db::Recordset rs = Read(FindCheck("GetARCode"), {revenueId.trimmed(), moduleCode.trimmed(), transactionKind.trimmed()});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("ARCode"));
}

}  // namespace modGlobals
