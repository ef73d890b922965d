#pragma once

// The dialogs' answers left program-wide (who signed last, a supervisor's approval, a picked remark) are
// whatever the last dialog of any window left there: a window that read them would take another action's
// answer. Each dialog hands its answer back to the window that asked, from the call that opened it; the
// program-wide copies are reachable only with a DialogKey, which only the dialogs themselves can make. Each
// is a friend below, a class defined (with ER_DIALOG_OPENER) in that dialog's own file only.
namespace session {

class DialogKey;

namespace dialog_openers {
class SignInCheck;           // session/shared/access/SignInCheck.cpp: the sign-in check the dialogs share
class UserValidation;        // session/dialogs/frmTransaction_UserValidation.cpp
class SupervisorAccessCode;  // session/dialogs/frmSupervisorAccessCode.cpp
class RemarksList;           // session/dialogs/frmCMRemarks.cpp
class Tests;                 // tests/support/DialogKeyForTests.h: tests read what the dialogs left
}  // namespace dialog_openers

class DialogKey {
    DialogKey() {}
    friend class dialog_openers::SignInCheck;
    friend class dialog_openers::UserValidation;
    friend class dialog_openers::SupervisorAccessCode;
    friend class dialog_openers::RemarksList;
    friend class dialog_openers::Tests;
};

}  // namespace session

// Defines the dialog `Name` in the file that is that dialog; session::dialog_openers::Name::Key() then makes a key.
#define ER_DIALOG_OPENER(Name)                                    \
    namespace session::dialog_openers {                           \
    class Name {                                                  \
    public:                                                       \
        static ::session::DialogKey Key() { return DialogKey(); } \
    };                                                            \
    }
