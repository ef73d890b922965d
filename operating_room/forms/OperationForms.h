#pragma once
#include <QString>
#include <array>
#include <QWidget>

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

// "OPD Minor Procedure Form": prints the minor-procedure data sheet of the Patient List's current visit.
class frmOPDMinorProc : public QWidget {
    Q_OBJECT
public:
    frmOPDMinorProc();
    static frmOPDMinorProc& Instance();

    QLineEdit* txtCode;
    std::array<QPushButton*, 3> cmdButton{};  // 0 "Save", 1 "Cancel", 2 "Search"
    void cmdButton_Click(int index);
};

// The menu's consent command: the window for the current patient's visit.
void mnuConsentSpecialTreatment_Click();
// Shows the minor-procedure form; no menu entry offers it.
void ShowOPDMinorProcedureForm();

}  // namespace operating_room
