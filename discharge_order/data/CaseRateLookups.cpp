#include "discharge_order/data/CaseRateLookups.h"

#include "discharge_order/data/QueryHelpers.h"

namespace discharge_order::data {

using detail::AnyRow;
using detail::FirstText;
using detail::Shown;

QString GetICDPackageID(db::Connection& conn, const QString& icd)
{
    return FirstText(conn, QStringLiteral("select PackageId from Medicare..tbMed_MedicalCaseRates where ICDCode = ?"), {icd});
}

bool IsValidICD(db::Connection& conn, const QString& code)
{
    // The case rates are asked only for a code the catalogue lacks.
    return AnyRow(conn, QStringLiteral("select 1 from build_file..tbicddiagmain where code = ?"), {code}) ||
           AnyRow(conn, QStringLiteral("select 1 from medicare..tbmed_medicalcaserates where ICDcode = ?"), {code});
}

bool AllowsSecondCaseRate(db::Connection& conn, const QString& packageId)
{
    return AnyRow(conn, QStringLiteral("SELECT 1 FROM Medicare..tbMedPackage MP WHERE PACKAGEID = ? AND MP.isAllowSecondCR = 1"), {packageId});
}

QString GetPackageName(db::Connection& conn, const QString& packageId)
{
    return Shown(FirstText(conn, QStringLiteral("select Package from Medicare..tbmedpackage where packageID = ?"), {packageId}));
}

QString GetCaseRateDescription(db::Connection& conn, const QString& icd)
{
    return Shown(FirstText(conn, QStringLiteral("select Description from Medicare..tbMed_MedicalCaseRates where ICDCode = ?"), {icd}));
}

QString GetICDDescription(db::Connection& conn, const QString& icd)
{
    return Shown(FirstText(conn, QStringLiteral("select Description from build_file..tbicddiagmain where code = ?"), {icd}));
}

QString GetRVSDescription(db::Connection& conn, const QString& rvs)
{
    // The full join finds a code kept in either table alone; the procedure's own description wins.
    return Shown(FirstText(conn,
                           QStringLiteral("select isnull(MP.Description,rvs.description) as Description from medicare..tbmedrvs rvs "
                                          "full join medicare..tbmed_procedures mp on RVS.node_key = MP.rvscode "
                                          "where rvs.node_key = ? or mp.RVSCODE = ?"),
                           {rvs, rvs}));
}

QString GetRVSUnit(db::Connection& conn, const QString& rvs)
{
    return FirstText(conn, QStringLiteral("select Unit from medicare..tbmedrvs where node_key = ?"), {rvs});
}

QString GetRVSPackageID(db::Connection& conn, const QString& rvs)
{
    return FirstText(conn, QStringLiteral("select PackageID from Medicare..tbMed_Procedures where rvscode = ?"), {rvs});
}

QString GetRVSPackageName(db::Connection& conn, const QString& rvs)
{
    return GetPackageName(conn, GetRVSPackageID(conn, rvs));
}

std::optional<PackageFigures> ReadPackage(db::Connection& conn, const QString& packageId)
{
    const db::Recordset rs = conn.Open(QStringLiteral("select Amount, PF, HCIPercentage, PFPercentage, CaseRatePercentage "
                                                      "from Medicare..tbmedpackage where packageid = ?"),
                                       {packageId});
    if (rs.Eof())
        return std::nullopt;
    return PackageFigures{rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4)};
}

QString GetHospitalFee(db::Connection& conn, const QString& packageId, int caseType)
{
    const std::optional<PackageFigures> package = ReadPackage(conn, packageId);
    return SplitPackage(package ? &*package : nullptr, caseType).HospitalFee;
}

QString GetProfessionalFee(db::Connection& conn, const QString& packageId, int caseType)
{
    const std::optional<PackageFigures> package = ReadPackage(conn, packageId);
    return SplitPackage(package ? &*package : nullptr, caseType).ProfessionalFee;
}

QString GetSavedICDDescription(db::Connection& conn, const QString& icd, const QString& idNum)
{
    return Shown(FirstText(conn, QStringLiteral("select ICDDescription from STATION..tbPxICDRVS where IDNUM = ? AND ICD = ?"), {idNum, icd}));
}

QString GetSavedRVSDescription(db::Connection& conn, const QString& rvs, const QString& idNum)
{
    return Shown(FirstText(conn, QStringLiteral("select RVSDescription from STATION..tbPxICDRVS where IDNUM = ? AND RVS = ?"), {idNum, rvs}));
}

QStringList SubDescriptions(db::Connection& conn, const QString& code)
{
    QStringList rows;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT SubDesc as Description FROM STATION..TBPHICSUBDESC WHERE CODE = ? ORDER BY [Order]"),
                                      {code.trimmed()});
         !rs.Eof(); rs.MoveNext())
        rows << rs.Text(0);
    return rows;
}

QList<ProcedureMatch> SearchProcedures(db::Connection& conn, const QString& text)
{
    QString sql = QStringLiteral(
        "SELECT MP.RVSCODE, MP.DESCRIPTION, MP.PACKAGEID, RVS.UNIT, isnull(P.Amount,0) as Amount, isnull(P.PF,0) as PF "
        "FROM MEDICARE..tbMed_Procedures AS MP "
        "LEFT OUTER JOIN MEDICARE..tbMedRVS AS RVS ON RVS.NODE_KEY = MP.RVSCODE "
        "LEFT OUTER JOIN MEDICARE..tbMedPackage AS P ON P.PackageID = MP.PackageID ");
    db::Params params;
    if (!text.trimmed().isEmpty()) {
        // The text is matched untrimmed and keeps the pattern's wildcards; being bound, it changes no statement.
        const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
        sql += QStringLiteral("WHERE (MP.RVSCODE LIKE ? OR MP.DESCRIPTION LIKE ?) and MP.Status = '1'");
        params = {pattern, pattern};
    } else {
        sql += QStringLiteral("WHERE MP.Status = '1'");
    }
    db::Recordset rs = conn.Open(sql, params);
    QList<ProcedureMatch> matches;
    matches.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext())
        matches.append({rs.Text(0), rs.Text(1), rs.Text(3), rs.Number(4), rs.Number(5)});
    return matches;
}

}  // namespace discharge_order::data
