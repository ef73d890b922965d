#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "operating_room/index/PatientIndexRules.h"
#include "patients/lookups/PersonIndexBoxes.h"
#include "session/shared/Stay.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace PersonFinder {
class clsPatientSearch;
}

namespace operating_room {

// "Update Patient Operating Procedure": one person's operating procedures (posted OR charges, or the saved
// clinical operations when they may be recorded without a charge), from which the nurse opens the
// operation chart of one, or starts a new one for the Patient List's visit. The person is looked up in a
// patient search of the window's own, and the chart opens for the stay of the row (or visit) chosen.
class frmPatientIndexOR : public QDialog, public patients::PersonIndexBoxes {
    Q_OBJECT
public:
    frmPatientIndexOR();
    static frmPatientIndexOR& Instance();
    static bool Loaded();

    // Loads the window for the Patient List's pick; with a row picked (its hospital number and visit) looks
    // that person up; shows it modally and unloads it. The Patient List's pick is as it was when it closes.
    static void Open(const session::StayValues& pick);

    QLineEdit* txtID;          // the Patient List's visit, for "New Procedure"
    QTabWidget* tabAdmissions;  // 0 "List of Operating Procedures Done", 1 "User Updates" (off)
    QTableWidget* grdAdmissionList;
    QTableWidget* grdUpdates;  // never filled
    QPushButton *cmdNew, *cmdRefresh, *cmdClose;
    QLabel* Label3;

    void Form_Load();
    void Form_Activate();
    // Looks the person of the box up (a hospital number, or "last, first, middle"), shows the details and
    // the list. Sets cancel when the box is empty or names nobody; never clears it.
    void txtHospNum_Validate(bool& cancel);
    void txtHospNum_KeyPress(int& keyAscii);
    void Command1_Click();
    void cmdRefresh_Click();
    void cmdNew_Click();
    // Opens the operation chart of the list's current row.
    void grdAdmissionList_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Design();
    void LookUp(bool& cancel);
    void ShowList();
    // "New Procedure" stays offered only while the visit is an open one of the person looked up.
    void AdmissionCheck();
    // With the CF4 check on, whether the stay meets its CF4 requirements; the CF4 entry opens when not.
    bool CF4RequirementsMet(const session::StayValues& stay);
    // The stay of that visit of the person looked up, for the chart.
    session::StayValues StayOf(const QString& idNum) const;

    QString lookedUp_;  // the box's text after the last look-up that found the person
    QString lookedUpName_;  // that person's name, "last, first middle"
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;  // made on the first look-up
};

}  // namespace operating_room
