#include "operating_room/index/PatientIndexRules.h"

#include "components/personfinder/PersonRecord.h"
#include "session/shared/AgeRule.h"

namespace operating_room {

QList<int> IndexColumnTwips(bool clinicalOperationWithNoPostCharge)
{
    return {1000, 2000, clinicalOperationWithNoPostCharge ? 0 : 1000, 1000, 4000, 2000, 0, 0};
}

patients::PersonHeader IndexPerson(const PersonFinder::PersonData& person, const QDate& today)
{
    patients::PersonHeader header;
    header.hospNum = person.HospitalNumber;
    header.lastName = person.LastName;
    header.firstName = person.FirstName;
    header.middleName = person.MiddleName;
    header.houseStreet = person.Address.HouseStreet;
    header.barangay = person.Address.Barangay;
    header.town = person.Address.Town;
    header.province = person.Address.Province;
    header.birthDate = person.BirthDate;
    header.age = person.BirthDate.isValid() ? modGlobals::AgeInYears(person.BirthDate, today) : 0;
    header.bloodType = person.BloodType;
    header.sex = person.Sex;
    return header;
}

bool NewProcedureOffered(bool clinicalOperationWithNoPostCharge, const QString& idNum)
{
    return clinicalOperationWithNoPostCharge && !idNum.trimmed().isEmpty();
}

bool VisitBelongsToPerson(const QString& activeHospNum, const QString& lookedUp, const QString& boxText)
{
    return !activeHospNum.isEmpty() && boxText == lookedUp && activeHospNum.trimmed() == boxText.trimmed();
}

QString CF4EntryTitle(const QString& patientName, const QString& idNum)
{
    return QStringLiteral("PhilHealth CF4 Entries ") + QStringLiteral(" - ") + patientName + QStringLiteral(" ( ") + idNum +
           QStringLiteral(" )");
}

}  // namespace operating_room
