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

int AgeOn(const QDate& birth, const QDate& day)
{
    int age = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --age;
    return age;
}

}  // namespace server
