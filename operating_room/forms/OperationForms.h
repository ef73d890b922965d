#pragma once
#include <QString>
#include <array>
#include <QWidget>

#include "session/shared/Stay.h"

class QLineEdit;
class QPushButton;

// The two forms the operating room prints for a visit: the consent to a special treatment or procedure, and
// the minor-procedure data sheet. Neither writes to the database.
namespace operating_room {

// "Consent to Special Treatment Procedure": the treatment's name, typed or picked among the OR items, printed
// with the visit on the consent form. Opened modeless by the Inquiry menu, for the current patient's visit,
// which its caption names: the nurse may pick other patients while it stays open, and "Ok" prints for the
// visit it was opened for.
class frmConsentSpecialTreatment : public QWidget {
    Q_OBJECT
public:
    frmConsentSpecialTreatment();
    static frmConsentSpecialTreatment& Instance();
    static void Show(const QString& idNum, const QString& patientName);

    QLineEdit* txtAdmNum;  // hidden
    QLineEdit* txtDesc;
    std::array<QPushButton*, 3> cmdBut{};  // 0 "Ok", 1 "Cancel", 2 "Search"
    void cmdBut_Click(int index);
};

// "OPD Minor Procedure Form": prints the minor-procedure data sheet of the visit it was shown for.
class frmOPDMinorProc : public QWidget {
    Q_OBJECT
public:
    frmOPDMinorProc();
    static frmOPDMinorProc& Instance();

    QLineEdit* txtCode;
    std::array<QPushButton*, 3> cmdButton{};  // 0 "Save", 1 "Cancel", 2 "Search"
    void cmdButton_Click(int index);

private:
    friend void ShowOPDMinorProcedureForm(const session::StayValues& stay);
    session::StayValues stay_;
};

// The menu's consent command: the window for the current patient's visit.
void mnuConsentSpecialTreatment_Click();
// Shows the minor-procedure form for the stay (the Patient List's pick where it is offered from the list);
// no menu entry offers it.
void ShowOPDMinorProcedureForm(const session::StayValues& stay);

}  // namespace operating_room
