#pragma once
#include <array>

#include "session/orders/DepartmentFlags.h"
#include "session/orders/DepartmentLists.h"

// The seven department exam pickers are one window; this table is what sets each apart.
namespace requests {

struct PickerMember {
    orders::DepartmentList list;
    const char* window;         // the window's name: "frmCTfile"
    const char* caption;
    const char* department;     // the department code of its exams and its basket rows
    const char* departmentBox;  // the box that keeps the chart's department line: "txtCtdept"
    const char* exitButton;     // "cmdCtexit"
    const char* exitCaption;
    // Audiometry's exams go to the basket without a price.
    bool priced;
    // A cash-basis admission whose department flag is off may not have an exam the catalogue restricts
    // (at site JXP); nullptr: the department restricts nothing.
    orders::AdmissionFlag restrictionFlag;
    // The heart station tests the restriction before the repeat-request checks, the others after them.
    bool restrictionFirst;
};

const std::array<PickerMember, orders::kDepartmentListCount>& PickerMembers();
const PickerMember& MemberOf(orders::DepartmentList list);

}  // namespace requests
