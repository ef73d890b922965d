#include "components/personfinder/PersonRecords.h"

#include "platform/db/Connection.h"
#include "platform/db/Dates.h"

namespace PersonRecords {

namespace {

// An ER or out-patient visit has no room of its own: its bed in the ER stands for it, and the ER station.
const QString kVisitSql = QStringLiteral(
    "SELECT O.IDNum, O.HospNum, M.LastName, M.FirstName, M.MiddleName, M.Sex, M.BirthDate, "
    "ISNULL(D.LastName + ', ' + D.FirstName, '') AS Doctor, ISNULL(O.DoctorID1, '') AS DoctorID, ISNULL(E.BedNumber, '') AS RoomID, "
    "'ER' AS StationID, ISNULL(S.Station, '') AS Station "
    "FROM PATIENT_DATA..tbOutPatient O "
    "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
    "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = O.DoctorID1 "
    "LEFT JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
    "LEFT JOIN BUILD_FILE..tbCoStation S ON S.StationID = 'ER' "
    "WHERE O.IDNum = ?");

const QString kAdmissionSql = QStringLiteral(
    "SELECT P.IDNum, P.HospNum, M.LastName, M.FirstName, M.MiddleName, M.Sex, M.BirthDate, "
    "ISNULL(D.LastName + ', ' + D.FirstName, '') AS Doctor, ISNULL(P.AttendingDr1, '') AS DoctorID, ISNULL(P.RoomID, '') AS RoomID, "
    "ISNULL(R.StationID, '') AS StationID, ISNULL(S.Station, '') AS Station "
    "FROM PATIENT_DATA..tbPatient P "
    "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
    "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AttendingDr1 "
    "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
    "LEFT JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID "
    "WHERE P.IDNum = ?");

}  // namespace

void Patient::Clear()
{
    AdmissionNumber.clear();
    HospitalNumber.clear();
    StationID.clear();
    Station.clear();
    PatientName.clear();
    Doctor.clear();
    DoctorID.clear();
    RoomNumber.clear();
    Room.clear();
    Age.clear();
    Sex.clear();
}

bool Patient::LoadInfo(const QString& idNum)
{
    Clear();
    const QString id = idNum.trimmed();
    if (id.isEmpty())
        return false;
    db::Connection& conn = Connection();
    const db::Recordset rs = conn.Open(id.endsWith(QLatin1Char('B')) ? kVisitSql : kAdmissionSql, {id});
    if (rs.Eof())
        return false;
    AdmissionNumber = rs.Text(QStringLiteral("IDNum")).trimmed();
    HospitalNumber = rs.Text(QStringLiteral("HospNum")).trimmed();
    StationID = rs.Text(QStringLiteral("StationID")).trimmed();
    Station = rs.Text(QStringLiteral("Station")).trimmed();
    PatientName = rs.Text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") + rs.Text(QStringLiteral("FirstName")).trimmed() +
                  QLatin1Char(' ') + rs.Text(QStringLiteral("MiddleName")).trimmed();
    PatientName = PatientName.trimmed();
    Doctor = rs.Text(QStringLiteral("Doctor")).trimmed();
    DoctorID = rs.Text(QStringLiteral("DoctorID")).trimmed();
    RoomNumber = rs.Text(QStringLiteral("RoomID")).trimmed();
    Room = RoomNumber;
    Sex = rs.Text(QStringLiteral("Sex")).trimmed();
    const QDateTime birth = rs.Date(QStringLiteral("BirthDate"));
    if (birth.isValid())
        Age = QString::number(db::dates::WholeYears(birth.date(), conn.ServerNow().date()));
    return true;
}

}  // namespace PersonRecords
