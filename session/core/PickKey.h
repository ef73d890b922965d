#pragma once

// The pick (the patient every command of the main menu acts on), the chart's visit, the shared patient
// component and the Patient List itself are rewritten by whatever another window does next: a window that
// read them while it works would take another patient's values. So they are reachable only with a PickKey,
// and only the places that open a window or make a stay can make one. Each such place is a friend below,
// a class defined (with ER_PICK_OPENER) in that place's own file only; a function that reads them for its
// caller takes the caller's key.
namespace session {

class PickKey;

namespace openers {
class Pick;                  // session/shared/Pick.cpp: writes the pick whole, the one place that does
class FamilyComponents;      // session/mainwindow/FamilyComponents.cpp: makes and connects the components
class PatientList;           // patients/list/frmSearch.cpp: the Patient List itself
class PatientListCommands;   // patients/list/PatientListCommands.cpp: shows the list, opens the chart
class Chart;                 // chart/window/frmFinal.cpp: the chart opening on the list's visit
class ERRecordCommands;      // er_record/ERRecordCommands.cpp
class BedsideCommands;       // bedside/BedsideCommands.cpp
class TraumaCommands;        // bedside/trauma/TraumaCommands.cpp
class ReportCommand;         // menu_reports/ReportCommand.cpp
class InquiryCommands;       // menu_reports/InquiryCommands.cpp
class ReceivableUpdatePick;  // receivables/update/PatientListPick.cpp
class ToolbarCommands;       // session/mainwindow/ToolbarCommands.cpp
class WalkInAssessment;      // assessment/walkin/frmAssessmentEntry.cpp
class RegistrationCommands;  // registration/window/RegistrationCommands.cpp
class OperatingRoomCommands; // operating_room/OperatingRoomCommands.cpp
class ORSchedule;            // operating_room/scheduler/frmScheduler.cpp
class ORTag;                 // operating_room/tagging/frmORTag.cpp
class OperationForms;        // operating_room/forms/OperationForms.cpp
class XrayInquiry;           // results/alerts/frmXray.cpp
class LabFormReprint;        // requests/forms/frmReprintLabForm.cpp
class NursingPages;          // nursing/NursingPages.cpp
class Tests;                 // tests/support/PickKeyForTests.h: tests read what the program wrote
class Bench;                 // bench/BenchPickKey.h
}  // namespace openers

class PickKey {
    PickKey() {}
    friend class openers::Pick;
    friend class openers::FamilyComponents;
    friend class openers::PatientList;
    friend class openers::PatientListCommands;
    friend class openers::Chart;
    friend class openers::ERRecordCommands;
    friend class openers::BedsideCommands;
    friend class openers::TraumaCommands;
    friend class openers::ReportCommand;
    friend class openers::InquiryCommands;
    friend class openers::ReceivableUpdatePick;
    friend class openers::ToolbarCommands;
    friend class openers::WalkInAssessment;
    friend class openers::RegistrationCommands;
    friend class openers::OperatingRoomCommands;
    friend class openers::ORSchedule;
    friend class openers::ORTag;
    friend class openers::OperationForms;
    friend class openers::XrayInquiry;
    friend class openers::LabFormReprint;
    friend class openers::NursingPages;
    friend class openers::Tests;
    friend class openers::Bench;
};

// A value reachable only with the key: value(key).
template <class T, class Key = PickKey>
class Keyed {
public:
    T& operator()(Key) { return value_; }
    const T& operator()(Key) const { return value_; }

private:
    T value_{};
};

}  // namespace session

// Defines the opener `Name` in the file that is that opener; session::openers::Name::Key() then makes a key.
#define ER_PICK_OPENER(Name)                                    \
    namespace session::openers {                                \
    class Name {                                                \
    public:                                                     \
        static ::session::PickKey Key() { return PickKey(); }   \
    };                                                          \
    }
