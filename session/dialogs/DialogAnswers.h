#pragma once
#include <QString>

// What the sign-in dialogs answer, handed back to the window that asked. A save uses the answer given for
// it and no other: the program-wide dialog results keep whatever the last dialog of any window left there.
namespace session {

// Who signed in the access-code window for one action, and the reason given when it was a cancellation.
struct Signer {
    QString EmployeeCode;  // as typed, trimmed; empty when nobody signed
    QString EmployeeName;  // "last, first middle"
    QString Remarks;       // the cancellation's reason; empty in posting mode
    bool Cancelled = false;  // nobody signed because the user left the box (Esc), not because a sign-in failed
    bool Signed() const { return !EmployeeCode.isEmpty(); }
    explicit operator bool() const { return Signed(); }
};

// A supervisor's approval: the supervisor's code as the server keeps it, and "Allowed ".
struct Approval {
    QString EmployeeCode;
    QString Remarks;
    bool Given() const { return !EmployeeCode.isEmpty(); }
    explicit operator bool() const { return Given(); }
};

}  // namespace session
