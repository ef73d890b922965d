#include "platform/server/procedures/VisitRows.h"

namespace server {

VisitRow FindVisit(db::Connection& conn, const QString& idNum)
{
    db::Recordset rs = conn.Open(
        QStringLiteral("SELECT 0 AS Adm, HospNum, AccountNum, MedicareType, PackageID, AdmDate "
                       "FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? "
                       "UNION ALL SELECT 1, P.HospNum, P.AccountNum, P.MedicareType, P2.PackageId, P.AdmDate "
                       "FROM PATIENT_DATA..tbPatient P LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum WHERE P.IDNum = ?"),
        {idNum, idNum});
    VisitRow row;
    if (rs.Eof())
        return row;
    row.found = true;
    row.admission = rs.Int(QStringLiteral("Adm")) == 1;
    row.hospNum = rs.Text(QStringLiteral("HospNum"));
    row.accountNum = rs.Text(QStringLiteral("AccountNum"));
    row.medicareType = rs.Text(QStringLiteral("MedicareType"));
    row.packageId = rs.Text(QStringLiteral("PackageID"));
    row.admDate = rs.Date(QStringLiteral("AdmDate"));
    return row;
}

void AddFurtherDataRow(db::Connection& conn, const QString& idNum, const QString& hospNum, const db::ColumnValues& values)
{
    db::ColumnValues row{{QStringLiteral("IDNum"), idNum}, {QStringLiteral("HospNum"), hospNum}, {QStringLiteral("OkeyER"), 1},
                         {QStringLiteral("VIP"), 0}, {QStringLiteral("PatientsMed"), 0}, {QStringLiteral("OkeyMRI"), 1},
                         {QStringLiteral("OkeyMammo"), 1}};
    for (const char* flag : {"OkeyLab", "OkeyXray", "OkeyUltra", "OkeyCT", "OkeyHS", "OkeyNU", "OkeyPT", "OkeyRTS", "OkeyAU",
                             "OkeyPH", "OkeyCS"})
        row.append({QString::fromLatin1(flag), 1});
    const db::ColumnValues none{{QStringLiteral("TransplantID"), QStringLiteral("0")}, {QStringLiteral("DialysisID"), QStringLiteral("0")}};
    for (const auto& value : none + values) {
        const auto same = [&](const auto& kept) { return kept.first.compare(value.first, Qt::CaseInsensitive) == 0; };
        row.removeIf(same);
        row.append(value);
    }
    db::InsertKept(conn, QStringLiteral("PATIENT_DATA..tbPatient2"), row);
}

int AgeOn(const QDate& birth, const QDate& day)
{
    int age = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --age;
    return age;
}

}  // namespace server
