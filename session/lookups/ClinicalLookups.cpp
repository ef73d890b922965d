// Clinical flags and packages of a visit or admission.
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "session/core/ProgramState.h"
#include "session/lookups/LookupRules.h"
#include "session/lookups/LookupSql.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {

using lookups::Exists;
using lookups::FirstText;

QString GetPatientPrecautions(const QString& IdNum)
{
    return RunLookup<QString>("GetPatientPrecautions", [&] {
        const QString table = IdNum.endsWith(QLatin1Char('B')) ? QStringLiteral("PATIENT_DATA..tbOutPatientHistory")
                                                               : QStringLiteral("PATIENT_DATA..tbPatientHistory");
        return FirstText(QStringLiteral("SELECT Precautions FROM %1 WHERE IDNum = ?").arg(table), {IdNum.trimmed()});
    });
}

namespace {
// The visit's problem tag joined to its catalogue row.
const QString kProblemOfVisit = QStringLiteral(
    "FROM STATION..tbPatientProblem A LEFT OUTER JOIN Build_File..tbPatientProblem B ON A.PPCODE = B.PPCODE WHERE A.idnum = ?");
}  // namespace

QString GetPatientProblemText(const QString& IdNum)
{
    return RunLookup<QString>("GetPatientProblemText",
                              [&] { return FirstText(QStringLiteral("SELECT B.DESCRIPTION ") + kProblemOfVisit, {IdNum}); });
}

bool AllowsSeparateClaim(const QString& IdNum)
{
    return RunLookup<bool>("AllowsSeparateClaim", [&] {
        return FirstText(QStringLiteral("SELECT ISNULL(B.AllowSeparateClaim, '') ") + kProblemOfVisit, {IdNum}) == QLatin1String("1");
    });
}

bool IsCF4Required(const QString& IdNum)
{
    return RunLookup<bool>("IsCF4Required", [&] {
        const QString start = session::Switches().RequireCF4Start();
        if (!start.trimmed().isEmpty()) {
            // The admission date's first ten characters, yyyy-mm-dd, against the switch's date as text.
            const QString table = IdNum.endsWith(QLatin1Char('B')) ? QStringLiteral("Patient_Data..tbOutPatient")
                                                                   : QStringLiteral("Patient_Data..tbPatient");
            if (!Exists(QStringLiteral("SELECT 1 FROM %1 WHERE IDNum = ? AND CONVERT(varchar(10), AdmDate, 121) >= ?").arg(table),
                        {IdNum, start}))
                return false;
        }
        return IsValidPHICPatient(IdNum);
    });
}

bool IsEmergencyCase(const QString& IdNum)
{
    return RunLookup<bool>("IsEmergencyCase", [&] {
        return FirstText(QStringLiteral("SELECT isEmergencyCase FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {IdNum}) ==
               QLatin1String("1");
    });
}

bool IsTaggedForOR(const QString& IdNum)
{
    return RunLookup<bool>("IsTaggedForOR", [&] {
        return Exists(QStringLiteral("SELECT TOP 1 1 FROM PATIENT_DATA..tbERForOR WHERE IDNUM = ?"), {IdNum.trimmed()});
    });
}

bool IsBlacklistedPatient(const QString& HospNum)
{
    return RunLookup<bool>("IsBlacklistedPatient", [&] {
        return Exists(QStringLiteral("SELECT TOP 1 1 FROM PATIENT_DATA..tbMaster WHERE Hospnum = ? AND PatientStatus = 'B'"),
                      {HospNum.trimmed()});
    });
}

bool HasPackage(const QString& IdNum)
{
    return RunLookup<bool>("HasPackage", [&] {
        return Exists(QStringLiteral("SELECT 1 FROM Patient_Data..tbPatient2 WHERE IDNum = ? AND ISNULL(PackageId, '') <> ''"),
                      {IdNum.trimmed()});
    });
}

QString GetPatientPackageName(const QString& IdNum, const QString& kind)
{
    return RunLookup<QString>("GetPatientPackageName", [&] {
        const QString table = kind.trimmed() == QLatin1String("I") ? QStringLiteral("Patient_data..tbPatient2")
                                                                   : QStringLiteral("Patient_data..tbOutPatient");
        return FirstText(QStringLiteral("SELECT ISNULL(B.Package, '') AS Package FROM %1 A WITH (NOLOCK) "
                                        "LEFT OUTER JOIN Build_file..tbCoADmPackage B WITH (NOLOCK) ON A.PackageID = B.PackageID "
                                        "WHERE A.IDnum = ?")
                             .arg(table),
                         {IdNum.trimmed()});
    });
}

bool GetLastZPackageTransaction(const QString& HospNum, QString* lastTransaction)
{
    session::App().patient.LastZPackageTransaction.clear();
    if (lastTransaction)
        lastTransaction->clear();
    // The transaction is kept only once the whole answer is read: an error leaves neither it nor True.
    return RunLookup<bool>("GetLastZPackageTransaction", [&] {
        db::Recordset rs = session::Db().Call(QStringLiteral("Station..CheckZFirstPackagePx"), {HospNum}).rows;
        if (rs.Eof())
            return false;
        // A server that answers the date as text has it shown as it came.
        const QString answered = rs.Text(QStringLiteral("LastPDTransaction"));
        const QDateTime when = db::dates::FromVariant(rs.Value(QStringLiteral("LastPDTransaction")));
        const QString last = when.isValid() ? db::dates::GeneralDateText(when) : answered;
        session::App().patient.LastZPackageTransaction = last;
        if (lastTransaction)
            *lastTransaction = last;
        return true;
    });
}

}  // namespace modGlobals
