#include "components/personfinder/PersonRecord.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include "components/personfinder/Columns.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"

namespace PersonFinder {

namespace {

constexpr auto kPerson = Columns(
    "m.HospNum", "m.LastName", "m.FirstName", "m.MiddleName", "m.Sex", "m.BirthDate", "m.BirthPlace", "m.BloodType",
    "m.Occupation", "m.TelNum", "m.CivilStatusID", "cs.CivilStatus", "m.NationalityID", "n.Nationality", "m2.ReligionID",
    "r.Religion", "m.HouseStreet", "m.Barangay", "m.Town", "m.Province", "m.ZipCode", "m.AccountNum", "c.Company",
    "m.ContactName", "m.ContactAddress", "m.ContactTelNum", "m.ContactRelationship", "m.EmployerName", "m.EmployerAddress",
    "m.EmployerTelNum", "m.FatherName", "m.FatherAddress", "m.FatherTelNum", "m.MotherName", "m.MotherAddress",
    "m.MotherTelNum", "m.SpouseName", "m.SpouseAddress", "m.SpouseTelNum");

// Composed on first use, so that no other file's start-up can meet it unmade.
const QString& SelectPerson()
{
    static const QString statement = QStringLiteral("SELECT ") + kPerson.SelectList() + QStringLiteral(
        " FROM PATIENT_DATA..tbMaster m "
        "LEFT JOIN PATIENT_DATA..tbMaster2 m2 ON m2.HospNum = m.HospNum "
        "LEFT JOIN BUILD_FILE..tbCoCivilStatus cs ON cs.CivilStatusID = m.CivilStatusID "
        "LEFT JOIN BUILD_FILE..tbCoNationality n ON n.NationalityID = m.NationalityID "
        "LEFT JOIN BUILD_FILE..tbCoReligion r ON r.ReligionID = m2.ReligionID "
        "LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = m.AccountNum "
        "WHERE m.HospNum = ?");
    return statement;
}

// The master file's columns that Update writes, with the record's values.
QList<QPair<QString, QVariant>> WrittenColumns(const PersonData& p)
{
    const auto text = [](const QString& value) { return QVariant(value); };
    return {
        {QStringLiteral("LastName"), text(p.LastName)},
        {QStringLiteral("FirstName"), text(p.FirstName)},
        {QStringLiteral("MiddleName"), text(p.MiddleName)},
        {QStringLiteral("Sex"), text(p.Sex)},
        {QStringLiteral("BirthDate"), p.BirthDate.isValid() ? QVariant(p.BirthDate) : QVariant()},
        {QStringLiteral("BirthPlace"), text(p.BirthPlace)},
        {QStringLiteral("BloodType"), text(p.BloodType)},
        {QStringLiteral("Occupation"), text(p.Occupation)},
        {QStringLiteral("TelNum"), text(p.telnumber)},
        {QStringLiteral("CivilStatusID"), text(p.CivilStatus.Code)},
        {QStringLiteral("NationalityID"), text(p.Nationality.Code)},
        {QStringLiteral("HouseStreet"), text(p.Address.HouseStreet)},
        {QStringLiteral("Barangay"), text(p.Address.Barangay)},
        {QStringLiteral("Town"), text(p.Address.Town)},
        {QStringLiteral("Province"), text(p.Address.Province)},
        {QStringLiteral("ZipCode"), text(p.Address.ZipCode)},
        {QStringLiteral("AccountNum"), text(p.Account.AccountNumber)},
        {QStringLiteral("ContactName"), text(p.Contact.ContactName)},
        {QStringLiteral("ContactAddress"), text(p.Contact.ContactAddress)},
        {QStringLiteral("ContactTelNum"), text(p.Contact.ContactTelNumber)},
        {QStringLiteral("ContactRelationship"), text(p.Contact.ContactRelationship)},
        {QStringLiteral("EmployerName"), text(p.Employer.EmployerName)},
        {QStringLiteral("EmployerAddress"), text(p.Employer.EmployerAddress)},
        {QStringLiteral("EmployerTelNum"), text(p.Employer.EmployerTelNumber)},
        {QStringLiteral("FatherName"), text(p.Father.FatherName)},
        {QStringLiteral("FatherAddress"), text(p.Father.FatherAddress)},
        {QStringLiteral("FatherTelNum"), text(p.Father.FatherTelNumber)},
        {QStringLiteral("MotherName"), text(p.Mother.MotherName)},
        {QStringLiteral("MotherAddress"), text(p.Mother.MotherAddress)},
        {QStringLiteral("MotherTelNum"), text(p.Mother.MotherTelNumber)},
        {QStringLiteral("SpouseName"), text(p.Spouse.SpouseName)},
        {QStringLiteral("SpouseAddress"), text(p.Spouse.SpouseAddress)},
        {QStringLiteral("SpouseTelNum"), text(p.Spouse.SpouseTelNumber)},
    };
}

// The statement that writes the person's row: the columns never change, so it is built once and not on
// every save. The insert takes the number first, the update last.
QString MasterStatement(bool update)
{
    QStringList names;
    for (const auto& column : WrittenColumns(PersonData{}))
        names.append(column.first);
    if (update) {
        for (QString& name : names)
            name += QStringLiteral(" = ?");
        return QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET %1 WHERE HospNum = ?").arg(names.join(QStringLiteral(", ")));
    }
    names.prepend(QStringLiteral("HospNum"));
    return QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (%1) VALUES (%2)")
        .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

void Fill(PersonData& p, const db::Recordset& rs, const QDate& today)
{
    const auto t = [&rs](int column) { return rs.Text(column); };
    p.HospitalNumber = t(kPerson["HospNum"]).trimmed();
    p.LastName = t(kPerson["LastName"]);
    p.FirstName = t(kPerson["FirstName"]);
    p.MiddleName = t(kPerson["MiddleName"]);
    p.Sex = t(kPerson["Sex"]);
    p.BirthDate = db::dates::FromVariant(rs.Value(kPerson["BirthDate"])).date();
    p.Age = AgeText(p.BirthDate, today);
    p.BirthPlace = t(kPerson["BirthPlace"]);
    p.BloodType = t(kPerson["BloodType"]);
    p.Occupation = t(kPerson["Occupation"]);
    p.telnumber = t(kPerson["TelNum"]);
    p.CivilStatus = {t(kPerson["CivilStatusID"]), t(kPerson["CivilStatus"])};
    p.Nationality = {t(kPerson["NationalityID"]), t(kPerson["Nationality"])};
    p.religion = {t(kPerson["ReligionID"]), t(kPerson["Religion"])};
    p.Address = {t(kPerson["HouseStreet"]), t(kPerson["Barangay"]), t(kPerson["Town"]), t(kPerson["Province"]),
                 t(kPerson["ZipCode"])};
    p.Account = {t(kPerson["AccountNum"]), t(kPerson["Company"])};
    p.Contact = {t(kPerson["ContactName"]), t(kPerson["ContactAddress"]), t(kPerson["ContactTelNum"]),
                 t(kPerson["ContactRelationship"])};
    p.Employer = {t(kPerson["EmployerName"]), t(kPerson["EmployerAddress"]), t(kPerson["EmployerTelNum"])};
    p.Father = {t(kPerson["FatherName"]), t(kPerson["FatherAddress"]), t(kPerson["FatherTelNum"])};
    p.Mother = {t(kPerson["MotherName"]), t(kPerson["MotherAddress"]), t(kPerson["MotherTelNum"])};
    p.Spouse = {t(kPerson["SpouseName"]), t(kPerson["SpouseAddress"]), t(kPerson["SpouseTelNum"])};
}

}  // namespace

const QString& PersonRecord::SelectStatement()
{
    return SelectPerson();
}

void PersonRecord::Clear()
{
    static_cast<PersonData&>(*this) = {};
    loaded_.clear();
    drawnNotWritten_.clear();
}

bool PersonRecord::LoadPatient(const QString& hospNum)
{
    Clear();
    db::Recordset rs = Read(SelectPerson(), hospNum);
    if (rs.Eof())
        return false;
    Fill(*this, rs, Conn().ServerNow().date());
    loaded_ = HospitalNumber;
    return true;
}

void PersonRecord::Refresh()
{
    if (!loaded_.isEmpty())
        LoadPatient(QString(loaded_));
}

void PersonRecord::Update()
{
    db::Connection& conn = Conn();
    // A zip code of the address catalogue settles the town and the province; registration gives only the code.
    if (!Address.ZipCode.trimmed().isEmpty()) {
        db::Recordset zip = conn.Open(QStringLiteral("SELECT Town, Province FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?"),
                                      {Address.ZipCode.trimmed()});
        if (!zip.Eof()) {
            Address.Town = zip.Text(QStringLiteral("Town"));
            Address.Province = zip.Text(QStringLiteral("Province"));
        }
    }
    QString number = HospitalNumber.trimmed();
    const bool onFile = !number.isEmpty() && number != drawnNotWritten_ &&
                        !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {number}).Eof();
    if (number.isEmpty()) {
        DrawNumberIfNone();
        number = HospitalNumber;
    }
    const auto columns = WrittenColumns(*this);
    db::Params values;
    values.reserve(columns.size() + 1);
    if (!onFile)
        values.append(number);
    for (const auto& column : columns)
        values.append(column.second);
    if (onFile) {
        values.append(number);
        static const QString update = MasterStatement(true);
        conn.Execute(update, values);
    } else {
        static const QString insert = MasterStatement(false);
        conn.Execute(insert, values);
    }
    HospitalNumber = number;
    loaded_ = number;
    drawnNotWritten_.clear();
}

void PersonRecord::DrawNumberIfNone()
{
    if (!HospitalNumber.trimmed().isEmpty())
        return;
    // The number is the answer's first value, whatever the server names its column.
    db::Recordset drawn = Conn().Call(QStringLiteral("PATIENT_DATA..sp_adm_GetNewHospNum")).rows;
    const QString number = drawn.Eof() || drawn.FieldCount() == 0 ? QString() : drawn.Text(0).trimmed();
    if (number.isEmpty())
        throw db::DbError(QStringLiteral("The hospital server gave no new hospital number."));
    HospitalNumber = number;
    drawnNotWritten_ = number;
}

}  // namespace PersonFinder
