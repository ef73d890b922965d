#pragma once
#include <QString>

// The operating room's program-wide values: the operation record the chart shows, and what the OR staff
// picker hands back to the nurse box that opened it.
namespace operating_room {

struct OperatingRoomValues {
    // OperatingNum of the operation record the chart shows; "0" while the operation is not yet saved.
    QString CurrentOperatingNum = QStringLiteral("0");
    // frmStaff's pick: the employee's code and name as the list shows them; both empty when nothing was picked.
    QString SelectedStaffCode;
    QString SelectedStaffName;
};

// The values, started afresh by session::ResetProgramState.
OperatingRoomValues& OperatingRoom();

}  // namespace operating_room
