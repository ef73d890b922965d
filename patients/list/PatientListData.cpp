#include "patients/list/PatientListData.h"

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/KeptColumns.h"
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

// The pick stands in for the hospital's patient component, which gives the person's address whatever its
// file keeps: a part of the address the file does not keep is left out of it, as an empty one is.
std::optional<PersonRecord> FindPerson(const QString& hospNum)
{
    db::Connection& conn = session::Db();
    const QString master = QStringLiteral("PATIENT_DATA..tbMaster");
    QStringList columns{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")};
    for (const char* part : {"HouseStreet", "Barangay", "Town", "Province"})
        columns << db::KeptOr(conn, master, QLatin1String(part), QStringLiteral("NULL AS ") + QLatin1String(part));
    db::Recordset rs = conn.Open(
        QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?").arg(columns.join(QStringLiteral(", "))), {hospNum});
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

// The admission's room, its class and rate are empty where the hospital's file does not keep them, as the
// patient component it stands in for gives them.
std::optional<StayRecord> FindAdmission(const QString& idNum)
{
    db::Connection& conn = session::Db();
    const QString admissions = QStringLiteral("PATIENT_DATA..tbPatient");
    const bool roomKept = db::KeepsColumn(conn, admissions, QStringLiteral("RoomID"));
    const bool classKept = roomKept && db::KeepsColumn(conn, QStringLiteral("BUILD_FILE..tbCoRoom"), QStringLiteral("RoomClassID"));
    db::Recordset rs = conn.Open(
        QStringLiteral("SELECT %1 AS RoomClassID, %2 AS RoomID, %3 AS RoomRate, A.AdmDate, A.DcrDate, A.AccountNum, C.Company "
                       "FROM PATIENT_DATA..tbPatient A %4"
                       "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = A.AccountNum WHERE A.IDNum = ?")
            .arg(classKept ? QStringLiteral("R.RoomClassID") : QStringLiteral("NULL"),
                 roomKept ? QStringLiteral("A.RoomID") : QStringLiteral("NULL"),
                 db::KeptOr(conn, admissions, QStringLiteral("RoomRate"), QStringLiteral("NULL"), QStringLiteral("A")),
                 classKept ? QStringLiteral("LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = A.RoomID ") : QString()),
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
