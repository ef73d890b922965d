#pragma once
#include <QDateTime>
#include <QDir>
#include <QString>
#include <functional>
#include <memory>

#include "session/core/DialogKey.h"
#include "session/core/PickKey.h"
#include "session/core/ProgramReset.h"

// The program-wide values, named as the system names them, kept in one place so that each test can
// start from a fresh copy (ResetProgramState). Each concern keeps its values in its own section; the
// switch table (session::Switches(), settings/clsParameters.h), the site settings (SiteSettings(),
// settings/HospitalSettings.h), the discharge-order settings (DischargeOrder()) and the request checks'
// values (Checks(), checks/CheckValues.h) have headers of their own and reset with these.
namespace db {
class Connection;
}
namespace reports {
class Report;
}
namespace components {
class ItemPickList;
}
namespace PersonFinder {
class clsPatientSearch;
}
namespace CodeFinder {
class clsCodeSearch;
}
namespace DrugCatalog {
class clsDrug;
}
namespace DrugLister {
class clsListDrugs;
}
namespace DiseaseCodes {
class ICDCodeSearch;
}
namespace KeyFilter {
class KeyPress;
}
namespace WardTasks {
class clsRequest;
class clsResults;
class clsConfinementResults;
class clsConfinement;
}
namespace InformantKit {
class Informant;
}
namespace ResultBrowser {
class Labresultviewer;
}
namespace SlipLister {
class clsChargeSlip;
}
namespace IssuedItems {
class clsIssuedMedicines;
}
namespace PersonRecords {
class Patient;
}
namespace RVSQuorix {
class RVS;
}
namespace TissueOrders {
class clsHistopathRequest;
}
namespace Quorix_User {
class PhilHealthCF4;
}
namespace Quorix_User {
class clsCurrentuser;
}

namespace session {

// Values the system holds for the whole session.
struct SessionValues {
    // The session's one connection (CurrentUser.SQLConnection), set by the log-in or by the test fixture.
    db::Connection* connection = nullptr;
    QString StationCode = QStringLiteral("ER");
    QString StationName = QStringLiteral("Emergency Room");
    // The server's clock as last read; the zero date until the first refresh.
    QDateTime ServerNow = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // The login component of the session, which signed the user in; set by the start-up or the test fixture.
    std::shared_ptr<Quorix_User::clsCurrentuser> CurrentUser;
};

// The dialogs' answers as the last dialog left them; no window reads them (each takes the answer its own
// call returned), so they are reachable with a DialogKey only (session/core/DialogKey.h).
struct DialogResults {
    QString ValidatedEmployeeCode;
    QString ValidatedEmployeeName;
    QString SupervisorEmployeeCode;
    QString ValidationRemarks;  // shared by the validation and the supervisor window
    QString SelectedRemarks;
};

// The site: the hospital settings row's names and the site code that menus, forms and rules branch on.
struct SiteValues {
    QString HospitalName;
    QString HospitalAddress;
    QString HospitalPhone;
    QString SiteCode;
};

// The patient and visit that the commands act on: the last pick of a patient list, the visit open in
// the chart, and what the patient look-ups hand to registration. Empty at start-up.
struct CurrentPatientValues {
    QString HospNum;
    QString IdNum;
    QString PatientType;  // "I" in-patient, "O" ER or out-patient visit, "" not yet settled
    QString PatientName;  // last, ", ", first, " ", middle
    QString Address;
    QString RoomClassID;
    QString RoomID;
    QString RoomRate;
    QString AdmissionDate;
    QString DischargeDate;  // "" when there is none
    QString AccountNumber;
    QString Company;        // "PERSONAL" when the account is the patient's own
    qint16 ListRow = 0;     // the Patient List row picked; 0 when none
    // Set by the chart when it loads the visit.
    QString ChartAddress;
    QString StationDescription;
    qint16 DaysAdmitted = 0;
    QString AttendingDoctorCode;
    QString Membership;
    QString AdmType;
    QString Philhealth;
};

// The visit open in the chart: its visit number box (txtID) and hospital number box (txtPno).
struct ChartPatientValues {
    QString IdNum;
    QString HospNum;
};

// One flag per chart list loaded on its first visit; true: not loaded since the chart was opened.
struct ChartTabFlags {
    static constexpr int ResultTabs = 9;
    // The result sub-tabs: 0 X-ray (loaded with the results tab itself), 1 ultrasound, 2 CT, 3 laboratory,
    // 4 heart station, 5 rehabilitation medicine, 6 nuclear, 7 pulmonary, 8 neurology.
    bool Results[ResultTabs] = {};
    bool VitalSigns = false;

    void SetAll(bool pending)
    {
        for (bool& flag : Results)
            flag = pending;
        VitalSigns = pending;
    }
};

struct PatientValues {
    // The pick, the chart's visit and the Patient List's current row: with a PickKey only (session/core/PickKey.h).
    Keyed<CurrentPatientValues> CurrentPatient;
    Keyed<ChartPatientValues> ChartPatient;
    Keyed<qint16> PatientListPosition;
    ChartTabFlags ChartTabPending;
    // What the master patient search and an accepted outpatient referral hand to registration.
    QString MasterSearchHospNum;
    bool FromOPDCommunication = false;
    QString OPDCommunicationIdNum;
    // The chart visit's transplant and dialysis codes and their printed texts.
    QString TransplantCode;
    QString DialysisCode;
    QString TransplantLabel;
    QString DialysisLabel;
    // The patient's last Z-package transaction, as GetLastZPackageTransaction last found it.
    QString LastZPackageTransaction;
};

// The main window's own program-wide values.
struct FrameValues {
    bool MainWindowReady = false;  // from the station identity step of start-up on
    bool UserRightGranted = false;
    QString HelpFile;
    // The folder the program reads its files from; empty means the executable's folder.
    QString ProgramFolder;
};

// The family's components, each made by its ProgID at start-up and released at shutdown.
struct FamilyComponents {
    std::shared_ptr<components::ItemPickList> DrugListPicker;
    // The shared patient component and patient record: with a PickKey only, since what one window loads
    // into them is another window's patient.
    Keyed<std::shared_ptr<PersonFinder::clsPatientSearch>> PatientSearch;
    std::shared_ptr<InformantKit::Informant> InformantRecord;
    std::shared_ptr<DrugCatalog::clsDrug> DrugItem;
    std::shared_ptr<DrugLister::clsListDrugs> DrugList;
    std::shared_ptr<ResultBrowser::Labresultviewer> LabResultViewer;
    std::shared_ptr<KeyFilter::KeyPress> KeyPressFilter;
    std::shared_ptr<CodeFinder::clsCodeSearch> CodeSearch;
    std::shared_ptr<DiseaseCodes::ICDCodeSearch> ICDSearch;
    std::shared_ptr<WardTasks::clsRequest> NurseRequestList;
    std::shared_ptr<WardTasks::clsResults> NurseResultList;
    std::shared_ptr<WardTasks::clsConfinementResults> ConfinementResultList;
    std::shared_ptr<WardTasks::clsConfinement> ConfinementList;
    std::shared_ptr<SlipLister::clsChargeSlip> ChargeSlipPicker;
    std::shared_ptr<IssuedItems::clsIssuedMedicines> IssuedMedicinesPicker;
    Keyed<std::shared_ptr<PersonRecords::Patient>> PatientRecord;
    std::shared_ptr<RVSQuorix::RVS> RVSLookup;
    std::shared_ptr<TissueOrders::clsHistopathRequest> HistopathRequestForm;
    // The login component's CF4 entry, taken when switch ShowCF4 is on.
    Quorix_User::PhilHealthCF4* CF4Entry = nullptr;
};

// A file one part of the program hands to another, in a temporary folder that this process alone uses and
// removes at its end: under one fixed name in the shared temporary folder, two programs on one machine
// (two users of a terminal server, two test programs) would print each other's pictures, and another user
// could put a link in its place.
QString HandOverFile(const QString& name);

// The report engine's shared values.
struct ReportValues {
    // The report the report procedures work on: set by OpenCrystalReport, taken over by the report
    // window that shows it, released by a direct print.
    std::shared_ptr<reports::Report> CurrentReport;
    // Set by the trauma diagram's print commands; the next OpenCrystalReport places the picture.
    bool PrintTraumaPicture = false;
    // The picture the trauma diagram hands to the report, in a temporary folder of this program's own.
    QString TraumaPictureFile = HandOverFile(QStringLiteral("Trauma.jpg"));
};

struct ProgramState {
    SessionValues session;
    SiteValues site;
    Keyed<DialogResults, DialogKey> dialogs;
    PatientValues patient;
    FrameValues frame;
    FamilyComponents components;
    ReportValues reports;
};

// The program-wide values.
ProgramState& App();

// The folder the program reads its files from (Reports, settings, temp): App().frame.ProgramFolder when
// set (tests set their own), else the executable's folder.
QString ProgramFolder();

// The session connection; throws DbError when nobody has signed in.
db::Connection& Db();

}  // namespace session
