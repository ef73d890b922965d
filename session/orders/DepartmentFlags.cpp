#include "session/orders/DepartmentFlags.h"

#include "components/personfinder/PersonFinder.h"
#include "session/lookups/OwnRecords.h"

namespace orders {

bool DepartmentOpenToStay(const QString& IdNum, AdmissionFlag flag)
{
    if (PersonFinder::IsVisitNumber(IdNum))
        return true;
    // Read into records of the check's own: the flags of this admission as billing now has them, and the
    // admission another window has loaded stays as it was.
    const std::shared_ptr<PersonFinder::clsPatientSearch> search = session::NewPatientSearch();
    search->ValidateAdmission(IdNum);
    return search->Admission.*flag;
}

}  // namespace orders
