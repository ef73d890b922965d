#include "patients/list/PatientListData.h"

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/ProgramState.h"

namespace patients {

db::Recordset GetPatientList(const ListCriteria& criteria)
{
    // The boxes go to the server as typed, the name as registration stores it; the server trims them.
    db::Params args{criteria.inPatients ? QStringLiteral("A") : QStringLiteral("O"),
                    modGlobals::ApostrophesAsBackquotes(criteria.lastName), criteria.hospNum, criteria.idNum};
    if (!criteria.byAdmissionDate)
        return session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New"), args).rows;
    args << criteria.startDate << criteria.endDate;
    return session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New_by_AdmDate"), args).rows;
}

QSet<QString> VisitsAllowingSeparateClaim()
{
    QSet<QString> visits;
    for (db::Recordset rs = session::Db().Open(QStringLiteral(
             "SELECT P.IDNum FROM STATION..tbPatientProblem P "
             "JOIN BUILD_FILE..tbPatientProblem C ON C.PPCODE = P.PPCODE WHERE C.AllowSeparateClaim = '1'"));
         !rs.Eof(); rs.MoveNext())
        visits.insert(rs.Text(0).trimmed());
    return visits;
}

std::optional<PersonRecord> FindPerson(const QString& hospNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, HouseStreet, Barangay, Town, Province "
                       "FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {hospNum});
    if (rs.Eof())
        return std::nullopt;
    QStringList address;
    for (const char* part : {"HouseStreet", "Barangay", "Town", "Province"})
        if (const QString text = rs.Text(QLatin1String(part)).trimmed(); !text.isEmpty())
            address << text;
    return PersonRecord{rs.Text(QStringLiteral("LastName")), rs.Text(QStringLiteral("FirstName")),
                        rs.Text(QStringLiteral("MiddleName")), address.join(QStringLiteral(", "))};
}

namespace {

StayRecord ReadStay(const db::Recordset& rs)
{
    return StayRecord{rs.Text(QStringLiteral("RoomClassID")), rs.Text(QStringLiteral("RoomID")), rs.Text(QStringLiteral("RoomRate")),
                      rs.Date(QStringLiteral("AdmDate")),     rs.Date(QStringLiteral("DcrDate")), rs.Text(QStringLiteral("AccountNum")),
                      rs.Text(QStringLiteral("Company"))};
}

}  // namespace

std::optional<StayRecord> FindAdmission(const QString& idNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT R.RoomClassID, A.RoomID, A.RoomRate, A.AdmDate, A.DcrDate, A.AccountNum, C.Company "
                       "FROM PATIENT_DATA..tbPatient A "
                       "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = A.RoomID "
                       "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = A.AccountNum WHERE A.IDNum = ?"),
        {idNum});
    return rs.Eof() ? std::nullopt : std::optional<StayRecord>(ReadStay(rs));
}

std::optional<StayRecord> FindVisit(const QString& idNum, const QString& hospNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT '' AS RoomClassID, '' AS RoomID, '' AS RoomRate, V.AdmDate, V.DcrDate, V.AccountNum, C.Company "
                       "FROM PATIENT_DATA..tbOutPatient V "
                       "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = V.AccountNum WHERE V.IDNum = ? AND V.HospNum = ?"),
        {idNum, hospNum});
    return rs.Eof() ? std::nullopt : std::optional<StayRecord>(ReadStay(rs));
}

}  // namespace patients
