#pragma once
#include <QDialog>
#include <memory>

#include "session/dialogs/DialogAnswers.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace PersonFinder {
class clsPatientSearch;
}

namespace er_record {

// "Revoke ER Discharge Record": a supervisor looks an ER visit up by its admission number and takes back its
// discharge. Revoke acts on the visit last looked up, and only until the entry is edited again, and records
// the supervisor whose approval opened the window.
class frmRevokeDischarge : public QDialog {
    Q_OBJECT
public:
    frmRevokeDischarge();

    static frmRevokeDischarge& Instance();
    static bool Loaded();
    static void Unload();
    // Shows the window modally for the supervisor's approval given, and unloads it.
    static void Show(const session::Approval& approval);

    // 0 the heading; 1 to 5 the captions; 6 hospital number, 7 name, 8 admission and 9 discharge date-times.
    QLabel* lblHeading[10];
    QLineEdit* txtIDNum;
    QPushButton* cmdRevoke[2];  // "Revoke", "Exit"

    void Form_Load(const session::Approval& approval);
    void txtIDNum_Enter();
    void cmdRevoke_Click(int index);

private:
    void Revoke();
    void Reset();
    void NotFound();

    session::Approval approval_;
    // The visits looked up, read into the window's own record.
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;
    // The visit the last look-up found; empty until one did.
    QString idNum_;
    QString hospNum_;
};

}  // namespace er_record
