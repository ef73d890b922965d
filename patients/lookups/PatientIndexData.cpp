#include "patients/lookups/PatientIndexData.h"

#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"

namespace patients {

namespace {

const QString kFullName =
    QStringLiteral("ISNULL(LastName, '') + ', ' + ISNULL(FirstName, '') + ' ' + ISNULL(MiddleName, '')");

}  // namespace

QStringList FindPersons(const QString& typedLastName, const QString& typedFirstName, const QString& typedMiddleName)
{
    // The names as registration stores them.
    const QString lastName = modGlobals::ApostrophesAsBackquotes(typedLastName);
    const QString firstName = modGlobals::ApostrophesAsBackquotes(typedFirstName);
    const QString middleName = modGlobals::ApostrophesAsBackquotes(typedMiddleName);
    QStringList found;
    db::Connection& conn = session::Db();
    if (firstName.isEmpty() && middleName.isEmpty()) {
        db::Recordset byNumber =
            conn.Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {lastName});
        if (!byNumber.Eof())
            return {byNumber.Text(0)};
    }
    db::Recordset byName = conn.Open(
        QStringLiteral("SELECT TOP 2 HospNum FROM PATIENT_DATA..tbMaster WHERE ISNULL(LastName, '') LIKE ? + '%' "
                       "AND ISNULL(FirstName, '') LIKE ? + '%' AND ISNULL(MiddleName, '') LIKE ? + '%' "
                       "ORDER BY LastName, FirstName, MiddleName"),
        {modGlobals::TextValue(lastName), modGlobals::TextValue(firstName), modGlobals::TextValue(middleName)});
    for (; !byName.Eof(); byName.MoveNext())
        found << byName.Text(0);
    return found;
}

QString PersonPickQuery()
{
    return QStringLiteral("SELECT %1 AS [Patient Name], HospNum AS [Hosp. No.] FROM PATIENT_DATA..tbMaster "
                          "WHERE %1 LIKE ## + '%' ORDER BY LastName, FirstName, MiddleName")
        .arg(kFullName);
}

QString PersonPickCriteria(const QString& lastName, const QString& firstName, const QString& middleName)
{
    QString criteria = lastName;
    if (!firstName.isEmpty() || !middleName.isEmpty())
        criteria += QStringLiteral(", ") + firstName;
    if (!middleName.isEmpty())
        criteria += u' ' + middleName;
    return modGlobals::ApostrophesAsBackquotes(criteria);
}

std::optional<PersonHeader> LoadPerson(const QString& hospNum)
{
    db::Connection& conn = session::Db();
    db::Recordset person = conn.Open(
        QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, Town, Province, BirthDate, "
                       "BloodType, Sex FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {hospNum});
    if (person.Eof())
        return std::nullopt;
    PersonHeader header;
    header.hospNum = person.Text(QStringLiteral("HospNum"));
    header.lastName = person.Text(QStringLiteral("LastName"));
    header.firstName = person.Text(QStringLiteral("FirstName"));
    header.middleName = person.Text(QStringLiteral("MiddleName"));
    header.houseStreet = person.Text(QStringLiteral("HouseStreet"));
    header.barangay = person.Text(QStringLiteral("Barangay"));
    header.town = person.Text(QStringLiteral("Town"));
    header.province = person.Text(QStringLiteral("Province"));
    header.birthDate = person.Date(QStringLiteral("BirthDate")).date();
    header.age = db::dates::WholeYears(header.birthDate, conn.ServerNow().date());
    header.bloodType = person.Text(QStringLiteral("BloodType"));
    header.sex = person.Text(QStringLiteral("Sex"));
    return header;
}

db::Recordset ERVisits(const QString& hospNum)
{
    return session::Db().Call(QStringLiteral("Patient_Data..sp_ER_PatientIndex"), {hospNum}).rows;
}

db::Recordset RecordUpdateHistory(const QString& hospNum)
{
    return session::Db().Open(
        QStringLiteral(
            "SELECT A.TransDate AS [Date], A.IDNum AS [Adm.#], "
            "ISNULL(B.LastName, '') + ', ' + ISNULL(B.FirstName, '') AS [User Name], A.Remarks "
            "FROM PATIENT_DATA..tbERRecordUpdate A LEFT OUTER JOIN PASSWORD..tbPasswordMain B ON A.UserID = B.EmployeeID "
            "WHERE A.HospNum = ? "
            "UNION ALL "
            "SELECT A.Transdate, A.Idnum, ISNULL(B.LastName, '') + ', ' + ISNULL(B.FirstName, ''), A.Remarks "
            "FROM STATION..tbStationLogs A LEFT OUTER JOIN PASSWORD..tbPasswordMain B ON A.UserID = B.EmployeeID "
            "WHERE A.Idnum IN (SELECT C.IDNum FROM PATIENT_DATA..tbERRecordUpdate C WHERE C.HospNum = ?) "
            "ORDER BY [Date] DESC"),
        {hospNum, hospNum});
}

}  // namespace patients
