// Payer and class of a visit or admission.
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/lookups/LookupRules.h"
#include "session/lookups/LookupSql.h"
#include "session/lookups/PatientLookups.h"

namespace modGlobals {

using lookups::CallReturnsRow;
using lookups::Exists;
using lookups::FirstCallText;
using lookups::FirstText;

bool CheckIfHMO(const QString& IdNum)
{
    return RunLookup<bool>("CheckIfHMO", [&] {
        return FirstCallText(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), IdNum.trimmed(), QStringLiteral("Class")) ==
               QLatin1String("P");
    });
}

bool IsVAAccount(const QString& IdNum)
{
    return RunLookup<bool>("IsVAAccount", [&] {
        db::Recordset rs = session::Db().Open(QStringLiteral("SELECT PATIENT_DATA.dbo.fn_CheckVAAccount(?) As isVAAccount"), {IdNum.trimmed()});
        return !rs.Eof() && !rs.Text(0).isEmpty() && lookups::AsBoolean(rs.Value(0));
    });
}

bool IsValidPHICPatient(const QString& IdNum)
{
    return RunLookup<bool>("IsValidPHICPatient", [&] { return CallReturnsRow(QStringLiteral("STATION..CheckIfValidPHICPatient"), IdNum); });
}

bool IsInternationalPatient(const QString& IdNum)
{
    return RunLookup<bool>("IsInternationalPatient", [&] {
        return FirstCallText(QStringLiteral("STATION..CheckIfInternational"), IdNum, QStringLiteral("isInternational")) == QLatin1String("Y");
    });
}

bool IsSeniorCitizen(const QString& IdNum)
{
    return RunLookup<bool>("IsSeniorCitizen", [&] {
        return CallReturnsRow(QStringLiteral("Station..sp_Nurse_Check_Patient_IsSeniorCitizen"), IdNum.trimmed());
    });
}

bool IsCompanyClassS(const QString& accountNumber)
{
    return RunLookup<bool>("IsCompanyClassS", [&] {
        return Exists(QStringLiteral("SELECT 1 FROM Build_File..tbCoCompany WHERE Accountnum = ? AND ISNULL(Class, '') = 'S'"),
                      {accountNumber.trimmed()});
    });
}

QString GetPatientClass(const QString& IdNum)
{
    return RunLookup<QString>("GetPatientClass", [&] {
        const QString code = IdNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)
                                 ? FirstText(QStringLiteral("SELECT PatientClassification FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {IdNum})
                                 : FirstText(QStringLiteral("SELECT PatientClass FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {IdNum});
        if (code == QLatin1String("P"))
            return QStringLiteral("PAY PATIENT");
        if (code == QLatin1String("S"))
            return QStringLiteral("SERVICE PATIENT");
        return QString();
    });
}

namespace {
QString OPDRateType(const QString& IdNum)
{
    return FirstCallText(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), IdNum, QStringLiteral("RateType"));
}
}  // namespace

QString GetOPDClassificationRateType(const QString& IdNum)
{
    return RunLookup<QString>("GetOPDClassificationRateType", [&] { return OPDRateType(IdNum.trimmed()); });
}

bool IsOPDRateTypeH(const QString& IdNum)
{
    return RunLookup<bool>("IsOPDRateTypeH", [&] { return OPDRateType(IdNum) == QLatin1String("H"); });
}

}  // namespace modGlobals
