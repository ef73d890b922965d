#include "session/orders/DepartmentFlags.h"

#include <stdexcept>

#include "components/personfinder/PersonFinder.h"
#include "session/core/ProgramState.h"

namespace orders {

bool DepartmentOpenToStay(const QString& IdNum, AdmissionFlag flag)
{
    if (PersonFinder::IsVisitNumber(IdNum))
        return true;
    const auto& search = session::App().components.PatientSearch;
    if (!search)
        throw std::runtime_error("The patient component is not available.");
    if (search->Admission.IdNumber.trimmed() != IdNum.trimmed())
        search->ValidateAdmission(IdNum);
    return search->Admission.*flag;
}

}  // namespace orders
