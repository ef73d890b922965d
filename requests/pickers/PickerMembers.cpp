#include "requests/pickers/PickerMembers.h"

namespace requests {

using orders::DepartmentList;
using PersonFinder::AdmissionData;

const std::array<PickerMember, orders::kDepartmentListCount>& PickerMembers()
{
    // In the order of orders::DepartmentList.
    static const std::array<PickerMember, orders::kDepartmentListCount> members = {{
        {DepartmentList::Audiometry, "frmAudio", "Audiometry Examinations", "AU", "txtAUDept", "cmdAUexit", "&Close", false,
         nullptr, false},
        {DepartmentList::HeartStation, "frmHeart", "Heart Station Examinations", "HS", "txtHSDept", "cmdHSexit", "&Close", true,
         &AdmissionData::OkeyHS, true},
        {DepartmentList::Nuclear, "frmNuclear", "Nuclear Medicine Examinations", "NU", "txtNUDept", "cmdNUexit", "&Close", true,
         nullptr, false},
        {DepartmentList::PT, "frmPTFile", "PTExaminations", "PT", "txtPtDept", "cmdPTExit", "&Close", true, &AdmissionData::OkeyPT,
         false},
        {DepartmentList::Pulmonary, "frmRTfile", "Pulmonary Examinations", "PA", "txtRTdept", "cmdRTExit", "&Close", true,
         &AdmissionData::OkeyRTS, false},
        {DepartmentList::CT, "frmCTfile", "CT Scan Examinations", "CT", "txtCtdept", "cmdCtexit", "&Close", true, &AdmissionData::OkeyCT,
         false},
        {DepartmentList::Neurology, "frmNeuRoExams", "Neurology Examinations", "NE", "txtNEDept", "cmdNEexit", "&Exit", true, nullptr,
         false},
    }};
    return members;
}

const PickerMember& MemberOf(DepartmentList list)
{
    return PickerMembers()[std::size_t(list)];
}

}  // namespace requests
