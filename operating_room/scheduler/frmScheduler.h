#pragma once
#include <QWidget>
#include <array>
#include <memory>

#include "session/shared/Stay.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class DayView;
}
namespace PersonFinder {
class clsPatientSearch;
}

namespace operating_room {

// "OR Schedule Request Entry": asks the operating room for a schedule for one visit (the procedure, the
// surgeon and co-surgeons, the anesthesiologist, the day and start, remarks and clearance details) beside a
// read-only day view of the rooms' bookings. Modeless, one instance; the header always shows the visit the
// request goes to. The window keeps the stay it was opened for and loads its patient into a patient search
// of its own: another window loading another patient, or the next pick in the Patient List, changes
// nothing of what it shows or sends.
class frmScheduler : public QWidget {
    Q_OBJECT
public:
    frmScheduler();
    static frmScheduler& Instance();
    static bool Loaded();
    // Shows the window for the stay (its visit and hospital number); opened for another visit than the one
    // it shows, it loads that visit's header and starts a fresh entry.
    static void Open(const session::StayValues& stay);
    // The stay the window works for, as its header load completed it.
    const session::StayValues& Stay() const { return stay_; }

    // The header (frame3).
    QGroupBox* frame3;
    QLineEdit *txtPatient, *txtID, *txtPno, *txtRoom, *txtSex, *txtStatus, *txtDob, *txtAge;
    QLineEdit *txtDateAdmitted, *txtDateDischarged, *txtDoctor, *txtDiagnosis, *txtBloodType, *txtHt, *txtWt, *txtAdiet, *txtAccount;
    std::array<QLabel*, 2> lblPhilhealth{};

    // The request (fraSchedule): each look-up fills a code box (even index, hidden) and its name box.
    QGroupBox* fraSchedule;
    std::array<QLineEdit*, 2> txtOperation{};
    std::array<QLineEdit*, 8> txtSurgeon{};
    std::array<QLineEdit*, 2> txtAnesthesiologist{};
    QPushButton* cmdProcedure;
    std::array<QPushButton*, 4> cmdSurgeon{};  // cmdSurgeon1 to cmdSurgeon4
    QPushButton* cmdAnes;
    QDateTimeEdit* dtpSchedule;  // dtpSchedule(0)
    QComboBox* cboStartTime;
    QPlainTextEdit* txtScheduleRemarks;
    QCheckBox* chkClearance;
    std::array<QPushButton*, 4> cmdSaveSchedule{};  // 0 "Save", 2 the details panel's "Close", 3 the request list
    QPushButton* cmdClose;

    // The day view, the day it shows and the chosen booking's details.
    ui::DayView* Schedule1;
    QCalendarWidget* MonthView1;
    QGroupBox* pictSchedule;
    QLineEdit* txtScheduleRoom2;                // txtScheduleRoom(2)
    std::array<QLineEdit*, 6> txtDuration{};  // 2 start, 3 length, 4 details, 5 date; 0 and 1 do not exist
    QPlainTextEdit* txtDetails;                 // txtDuration(4), several lines

    void Form_Load();
    void Form_Activate();
    void LoadSchedulerPatientHeader();
    void ResetScheduleEntry();
    // Something typed into the request: an operation, a doctor, remarks.
    bool HasTypedEntries() const;
    void LoadORRoomsAndDaySettings();
    void LoadDaySchedule();
    void Schedule1_ItemEvent(int number);

    void cmdProcedure_Click();
    void cmdSurgeon_Click(int button);  // 1 to 4
    void cmdAnes_Click();
    void chkClearance_Click(bool checked);
    void cmdSaveSchedule_Click(int index);
    void cmdClose_Click();

private:
    void Design();
    void ConnectHandlers();
    void ClearHeader();
    bool LookUpProcedure();
    bool LookUpDoctor(QLineEdit* code, QLineEdit* name);
    void NameBox_KeyPress(QLineEdit* code, QLineEdit* name, int& keyAscii);
    void SaveSchedule();

    bool activated_ = false;
    session::StayValues stay_;
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;  // made on the first header load
};

// "OR Schedule Request Entry" of the main menu: the window for the Patient List's current patient.
void mnuORSchedule_Click();

}  // namespace operating_room
