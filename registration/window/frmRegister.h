#pragma once
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "session/shared/database/SavedBoxes.h"
#include "session/dialogs/DialogAnswers.h"
#include "registration/data/VisitGuards.h"
#include "session/core/UnreadParts.h"
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimeEdit;
class QToolBar;
class QTreeWidget;
class QWidget;

namespace PersonFinder {
class clsPatientSearch;
struct PersonData;
struct AccountValue;
class PersonRecord;
}
namespace devices {
class RfidReader;
}
namespace registration {
enum class EnterAction;
struct SetupContext;
struct RegistrationRecord;
}

// The registration window, "EMERGENCY ROOM - Patient Registration": where an ER clerk identifies an
// arriving patient, enters the patient's master data and the data of the visit, and saves them. One
// program-wide instance (Instance), made at every opening and unloaded when it closes.
//
// The window's code is split by concern: frmRegister.cpp (clearing, toolbar, Ignore, keys, life cycle),
// frmRegister_Design*.cpp (the named controls and their layout), frmRegister_SetUp.cpp (the set-up per
// site and switch), frmRegister_Entry.cpp (key rules, names, code look-ups, dates), frmRegister_Vitals.cpp
// (vital signs and sepsis screening) and frmRegister_Dependents.cpp.
class frmRegister : public QDialog {
    Q_OBJECT
public:
    // Every box whose text the save writes, with the column it is kept in, checked before the clerk signs
    // (frmRegister_SavedBoxes.cpp). everyBox: every box the save may write, whatever the switches and the
    // panels shown, as the list of the save's columns.
    QList<modGlobals::SavedBox> SavedTextBoxes(bool everyBox = false) const;
    frmRegister();
    ~frmRegister() override;

    static frmRegister& Instance();
    static bool Loaded();
    static void Unload();

    // A control by its name ("txtName(0)", "fraVital", "lblpersonal(10)", "tabRegistration(3)" for a
    // tab, "Toolbar1.ManualEntry" for a toolbar button); null when the window has none of that name.
    QObject* Control(const QString& name) const;
    // What the clerk sees of a named control: whether it shows (a tab, a toolbar button or a control that
    // is not hidden), and its caption.
    bool ControlShown(const QString& name) const;
    QString ControlCaption(const QString& name) const;
    // The caption the form shows beside a box, by the box's name.
    QString BoxCaption(const QString& box) const;
    // Every apostrophe in the window's text boxes (the controls named "txt...") becomes a backquote, as the
    // shared ReplaceQuotesInTextBoxes does for any window; the boxes are found among the names the window
    // has taken rather than by a search of its hundreds of controls.
    void ReplaceQuotesInTextBoxes();

    // The set-up: fits the window to the site and the switches. Runs when the window opens and after
    // Ignore. A database error reaches the caller.
    void Form_Load();
    void FillClassAndAdmissionTypeLists();

    // The clearing routine: empties the entries of one registration.
    void Form_Initialize();
    void EnableEntryArea(bool enabled);
    void InitDependentsGrid();

    void Toolbar1_ButtonClick(const QString& key);
    // The toolbar's commands that the patient search and the save carry out (frmRegister_Commands.cpp).
    void cmdRegistered_Click();
    void cmdSearch_Click();
    void Search_Patient() { cmdSearch_Click(); }
    // Whether the person in the hospital-number box has no visit or admission before today.
    bool IsNewPatient();
    // Whether no master record has that hospital number (as given, blanks kept); false after an error.
    bool IsHospitalNumberFree(const QString& hospNum);
    // The status checks' questions (frmRegister_StatusChecks.cpp): whether the person in
    // PatientHospNum left their last visit unseen, and whether the ER asked the admitting section
    // to admit the person within the last 12 hours. A database error reaches the caller.
    bool IsAbsconded();
    bool HasRecentAdmissionRequest(const QString& hospNum);
    void cmdSave_Click();
    void EnterManualHospitalNumber();
    // False when the clerk kept the entries.
    bool cmdIgnore_Click();
    void cmdClose_Click();
    void Form_Activate();
    void Form_Unload();

    // The entries' reactions, as the keyboard and buttons run them.
    void CodeLookup_Enter(const QString& box);  // Enter in a code box, or its "..." button
    void txtName_Enter(int index);
    void mskBirthDate_Enter();
    void txtVesselName_Enter();
    void cmdVessel_Click();
    void cmdSearchReferral_Click();
    void cmdSearchAdmissionType_Click();
    bool txtAdmissionType_Validate();  // false keeps the focus in the box
    void dtpdisEmbarkment_Change();
    void txtBP_Enter(int index);
    void txtTemperature_Enter();
    void UpdateSepsisCriteria();
    void cmdAddDependents_Click();
    void cmdDeleteDep_Click();
    void LoadDependents();
    // The parts of the person's record whose read failed when the patient was found or the registration
    // loaded: the save leaves their stored rows as they are and says so. The clearing routine empties it.
    session::UnreadParts Unread;
    // The boxes of the last save whose typed value found no row of the hospital's to hold it, by name.
    QStringList NotStored;
    static const QString kRegistrationPart;
    static const QString kDependentsPart;
    static const QString kOtherMasterInfoPart;
    static const QString kPhilHealthPinPart;
    static const QString kPhilHealthVisitPart;
    static const QString kEducationPart;
    static const QString kOxygenAndWaistPart;
    static const QString kAdmittingDiagnosisPart;
    static const QString kWorkingDiagnosisPart;
    static const QString kAdditionalERInfoPart;

    // Loading the current patient's open registration for editing, or handing it to the revocation
    // (frmRegister_EditLoad.cpp, frmRegister_LoadRecord.cpp, frmRegister_Revoke.cpp).
    void Check_OPDExist();
    // Drops the program-wide instance at once and deletes the window once control is back in the event
    // loop, so that code still running in it finishes safely.
    static void UnloadLater();

    // The registration's extra fields, loaded from and saved to the patient and visit tables one column
    // at a time (frmRegister_Extras.cpp). The savers run inside the save's transaction.
    void LoadPhilHealthNumbers();
    void LoadEducationalAttainment();
    void LoadMSSInfo();
    void LoadOxygenAndWaist();
    void LoadAdditionalERInfo();
    void LoadAdmittingDiagnosis();
    void LoadWorkingDiagnosis();
    // The further master data of the person (mobile, e-mail, employment, insurance answers, cards,
    // embarkation dates); fills nothing when the server has no row for the person. The patient search
    // also fills the emergency contact from the master record and the PWD card; the loading of a
    // registration for editing (the default) loads the visit's additional ER information instead.
    enum class OtherMasterFill { Search, Edit };
    void LoadOtherMasterInfo(OtherMasterFill fill = OtherMasterFill::Edit);
    void FillOtherMasterInfo(OtherMasterFill fill);
    void SaveAdditionalInformation(const QString& hospNum, const QString& idNum);
    void SaveMasterAndVisitExtras();
    void SaveVisitHistoryExtras();
    void SaveAdditionalERInfo();
    // The visit's ER classification code, worked out by the save before the extras are saved.
    QString ERClassificationCode;
    // One station-log row per personal field changed since it was loaded, in the name of the user who
    // signed the save (frmRegister_Audit.cpp).
    void LogChangedMasterFields(const QString& employeeCode);
    // Keeps the 13 master values as the loader has just shown them, for the audit trail.
    void RememberLoadedMasterValues(const PersonFinder::PersonData& m, const QString& birthMask);

    // The registration's own rules before a save (frmRegister_Validate.cpp), each a row of
    // registration/ValidationRules.cpp: the first that fails tells the clerk, brings its tab to the front,
    // focuses its field and answers false. A database error of a look-up the rules make reaches the caller.
    bool ValidateRegistration();
    // The arrival vital signs that the nursing settings can require.
    bool ValidateVitalSigns();
    // Whether a master record has the typed names and birth date (a new patient already on file).
    bool DuplicatePatientExists();
    // Whether the masked birth-date text (month, day, year with the box's separator) makes a date.
    bool IsMaskedDateComplete(const QString& text) const;
    // Whether the text is a complete birth date after the year 1800 and not after the server's today (read
    // afresh). A complete date is rewritten as yyyy/mm/dd.
    bool IsValidBirthDate(QString& text) const;
    // The age box from the birth-date box: whole years on the server's date, locked, and the
    // senior-citizen choice made from it.
    void ShowAgeOfBirthDate();
    QChar BirthDateSeparator() const;
    // True when a service box other than `index` holds exactly that code.
    bool IsServiceAlreadySelected(const QString& code, int index) const;

    // The account, insurance and benefit options' reactions (frmRegister_Options.cpp).
    void optAccountType_Click(int index);
    void txtAccount_Enter();  // the company look-up
    void cmdAccredited_Click();
    void optPhilhealth_Click(int index);
    void optCareOff_Click(int index);
    void txtPHIC_Change();
    void cmdGetPHIC_Click();  // the patient's PIN by name
    void cmdMembership_Click();
    void optHMO_Click();
    void optSenior_Click();
    void optSCcard_Click();
    void optPWD_Click(int index);
    void optPWDCard_Click(int index);
    void optEmployed_Click();
    void optBrought_Click(int index);
    void optCase_Click();
    void optSex_Click();
    void chkSamePatient_Click();
    // The RFID card reader (frmRegister_RFID.cpp), driven while the switch EnableRFID is on: a card held
    // to it puts the card's tag into the last-name box and runs the patient search. A port that cannot
    // be opened is reported and the window goes on without the reader.
    void StartRFIDReader();
    void StopRFIDReader();
    // What the port received at one time.
    void commRFID_OnComm(const QString& received);
    devices::RfidReader* commRFID = nullptr;  // made at the first start

    // Moves on to the next field, as Enter does in most boxes.
    void MoveToNextField(QWidget& from);

    // The person and the visit this window registers, as its own search (or the pick list of registered
    // patients) found them. They are the window's: the Patient List's pick, which the menu commands act on
    // meanwhile, is neither read nor changed by a registration.
    QString PatientHospNum;
    QString PatientIdNum;
    // The patient the outpatient department sent, when the OPD list's Accept opened this window: his
    // hospital number and the OPD visit the save records the transfer of.
    bool FromOPD = false;
    QString OPDHospNum;
    QString OPDIdNum;
    // The clerk's choice over the open registration this window found: "C" Exit, "E" Edit, "R" Revoke;
    // emptied by every search. Only an edit's save goes without a new ER fee.
    QString RegistrationAction;
    // True when the Edit/Revoke Registration command opened this window; an Exit or a refusal ends it.
    bool EditRegistrationMode = false;
    // The supervisor's approval of registering this blacklisted patient, given in this window's search and
    // emptied by the next search: the save records no other.
    session::Approval BlacklistApproval;
    // The window's own patient component: every person and visit the window loads goes into it, and the
    // master record is saved through it, never through the one another window may load meanwhile. Made
    // at first use; a database error reaches the caller.
    PersonFinder::clsPatientSearch& PatientSearch();

    // Values that live with the window.
    bool SearchOnEnter = true;
    bool RFIDSearchPending = false;
    QStringList PatientClassCodes;  // the code behind each entry of cboClass, by list position
    QStringList AdmissionTypeIDs;   // the ID behind each entry of cboType, by list position
    QString ReferralHospitalCode;
    QStringList LoadedMasterValues;  // 13 texts: the master values as loaded
    QString OPDIdNumToDischarge;     // the open OPD visit the save discharges; emptied by every search
    // The open visit's stored rows as they were when the edit loaded them; none for a new registration.
    std::optional<registration::StoredVisit> LoadedVisit;

    // The save (frmRegister_Save.cpp).
    // Discharges the patient's open out-patient visit and logs it; errors reach the caller.
    void AutoDischargeOPD(const QString& opdIdNum, const QString& employeeCode);

    // Toolbar.
    QToolBar* Toolbar1;
    QAction* ToolButton(const QString& key) const;

    // Header area.
    QGroupBox* fraName;
    QLineEdit* txtName[3];
    QGroupBox* fraBirth;
    QLineEdit* mskBirthDate;
    QLineEdit* txtBirth;
    QLineEdit* txtTitle;
    QLineEdit* txtSuffix;
    QGroupBox* fraSex;
    QRadioButton* optSex[2];
    QGroupBox* fraHospital;
    QLineEdit* txtHospital[4] = {};  // 0 hospital no., 2 admission no., 3 ER no.; the system has no box 1
    QDateTimeEdit* dtpDateRegister[2];
    QRadioButton* optType[2];
    QDateEdit* dtpBirth;
    QGroupBox* frAccredited;
    QTreeWidget* lstAccredited;
    QPushButton* cmdClose;

    QTabWidget* tabRegistration;

    // Tab 0 "Personal Information".
    QGroupBox* fraPersonal;
    QLineEdit *txtBirthPlace, *txtCivil, *txtNationality, *txtReligion, *txtTelNo, *txtMobile, *txtEmail,
        *txtOccupation, *txtHousehold, *txtStreet, *txtBarangay, *txtTown, *txtEducAttainment;
    QLabel *lblCivil, *lblNationality, *lblReligion, *lblTown;
    QMap<int, QLabel*> lblpersonal;
    QGroupBox* fraNotify;
    QLineEdit *txtEmergencyName, *txtEmergencyAddress, *txtEmergencyTelNo, *txtEmergencyReltoPx;
    QGroupBox* fraMother;
    QLineEdit *txtMother, *txtMotherAddress, *txtMotherTelNo;
    QGroupBox* fraFather;
    QLineEdit *txtFather, *txtFatherAddress, *txtFatherTelNo;
    QGroupBox* fraSpouse;
    QLineEdit *txtSpousename, *txtSpouseAddress, *txtSpouseTelNo, *txtSpouseEmail, *txtSpouseEmployer,
        *txtSpouseEmployerAddress, *txtSpouseEmployerTelNo, *txtSpouseEmployerFax;
    QGroupBox* fraInformant;
    QLineEdit *txtInformantName, *txtInformantAddress, *txtInformantContact, *txtInformantRelation;
    QCheckBox* chkSamePatient;
    QGroupBox* fraBroughtByInfo;
    QLineEdit *txtBroughtByName, *txtBroughtByRelation, *txtBroughtByTel, *txtBroughtByAddress;

    // Tab 1 "Consultation Information".
    QGroupBox* fraVital;
    QLineEdit *txtWeight, *txtHeight, *txtOxygenSat, *txtTemperature, *txtPulse, *txtRespiratory, *txtWaist;
    QLineEdit* txtBP[2];
    QCheckBox *chkPR, *chkRR, *chkTemp, *chkSBP, *chkDBP, *chkSepsis;
    QMap<int, QLabel*> lblConsultation;
    QGroupBox* fraBroughtBy;
    QRadioButton* optBrought[6];
    QGroupBox* fraHowADM;
    QRadioButton* optHowADM[4];
    QCheckBox* chkRenal;
    QGroupBox* fraReferred;
    QLineEdit* txtReferred;
    QPushButton* cmdSearchReferral;
    QGroupBox* fraTypeAdmission;
    QLineEdit* txtAdmissionType[2];
    QPushButton* cmdSearchAdmissionType;
    QGroupBox* pctClass;
    QLabel* lblPatientClassification;
    QRadioButton* optClass[5];  // 0 Walk-In/Cash, 1 Private, 2 Company..., in fraERClassification; 3 Service, 4 Pay in pctClass
    QLabel* lblMSSNum[2];
    QGroupBox* fraHospPlan;
    QRadioButton* optAccountType[2];  // 0 Company, 1 Personal
    QLineEdit *txtAccount, *txtLOANum, *txtApprovalNo, *txtActionSlipNo;
    QLabel *lblAccount, *lblActionSlip;
    QCheckBox *chkHouseCase, *chkTesnova;
    QPushButton* cmdAccredited;
    QGroupBox* fraDoctors;
    QLabel* lblDoctor[5];
    QLineEdit* txtDoctor[10];  // 0-4 codes, 5-9 the names of the doctors in 0-4
    QPushButton* cmdSearchDoctor[5];
    QGroupBox* fraService[1];
    QLineEdit* txtService[5];
    QPushButton* cmdSearchService[5];
    QLabel* lblServiceDesc[5];
    QGroupBox* fraChiefComplaints;
    QLineEdit* txtChiefID[5];
    QPushButton* cmdChiefIDSearch[5];
    QLabel* lblChiefID[5];
    QPlainTextEdit* txtChief;
    QGroupBox* fraERClassification;
    QGroupBox* fraPxCategory;
    QComboBox *cboClass, *cboType;
    QGroupBox* frAdmDiagnosis;
    QLineEdit* txtAdmDiagnosis;
    QGroupBox* frWorkingDiagnosis;
    QLineEdit* txtWorkingDiagnosis;

    // Tab 2 "Employment && Dependent".
    QGroupBox *fraEmployment, *fraEmployed, *fraLocation, *fraType, *fraEmployer;
    QRadioButton* optEmployed[2];
    QRadioButton* optLocation[2];
    QRadioButton* optEmployeeType[3];
    QLineEdit *txtPosition, *txtEmployer, *txtEmployerAddress, *txtEmployerTelNo, *txtEmployerFax, *txtEmployerEmail;
    QGroupBox *fraInsurance, *fraPhilhealth;
    QRadioButton* optPhilhealth[2];
    QLineEdit *txtPHIC, *txtCareOffPHIC, *txtMembership;
    QPushButton *cmdGetPHIC, *cmdMembership;
    QRadioButton* optCareOff[2];
    QLabel* lblMembership;
    QGroupBox* fraHMO;
    QRadioButton* optHMO[2];
    QLineEdit* txtHMOInsurance;
    QGroupBox* fraSC;
    QRadioButton* optSenior[2];
    QGroupBox* fraSCcard;
    QRadioButton* optSCcard[2];
    QLineEdit* txtSCcard;
    QGroupBox* fraDependents;
    QLineEdit* txtDependent;
    QDateEdit* dtpBirthDependent;
    QPushButton *cmdAddDependents, *cmdDeleteDep;
    QTableWidget* mshflexDependents;

    // Tab 3 "Additional Information".
    QGroupBox* frmMember[10];
    QLineEdit* txtTrauma[4];
    QRadioButton *optMedicoLegalYes, *optMedicoLegalNo;
    QRadioButton* optCondition[2];
    QCheckBox* chkResponse[2];
    QLineEdit *txtSeafarer, *txtManningAgency, *txtVesselName, *txtVesselCode;
    QPushButton* cmdVessel;
    QLineEdit *dtpEmbarkment, *dtpdisEmbarkment;  // masked boxes
    QLabel* lblValidity;
    QLineEdit* txtBedNumber;
    QCheckBox *chkHemo, *chkDOTS, *chkRehab, *chkChemo, *chkDiabet, *chkRTherapy, *chkOMP, *chkCPClearance,
        *chkHomeCare, *chkPEME, *chkRepat;
    QLabel* lblExpirePeriod;
    QDateEdit* dtpExpiration;

    // Tab 4 "Additional Information".
    QRadioButton* optAddMedLegal[2];
    QRadioButton* optCase[2];
    QLineEdit* txtLvlUrgency;
    QRadioButton* optArrivalCondition[6];
    QGroupBox *fraPWD, *fraPWDCard;
    QRadioButton* optPWD[2];
    QRadioButton* optPWDCard[2];
    QLineEdit* txtPWDCard;
    QDateEdit *dtpDOA, *dtpDateSeen;
    QTimeEdit *dtpTOA, *dtpTimeSeen;
    QRadioButton* optVehicular[2];
    QGroupBox* Frame2;
    QPlainTextEdit* txtERRegMeds;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's controls by name, taken in one walk: the save reads dozens of boxes by name, and a
    // search of the whole window for each cost a quarter of the save's work.
    mutable QHash<QString, QPointer<QObject>> controlsByName_;
    // The text boxes among them (every control named "txt..." that takes text), taken in the same walk.
    mutable QList<QPointer<QWidget>> textBoxes_;
    void NameControls() const;

    // Design (frmRegister_Design*.cpp).
    void BuildWindow();
    void PairCodesWithNames();
    QWidget* BuildHeader();
    QWidget* BuildPersonalTab();
    QWidget* BuildConsultationTab();
    QWidget* BuildVitalSigns();
    QWidget* BuildEmploymentTab();
    QWidget* BuildMemberTab();
    QWidget* BuildAdditionalTab();
    void ConnectHandlers();
    void InstallKeyHandlers();
    // The site layout's settled captions and colours, for the set-up to start from (frmRegister_SetUp.cpp).
    void RememberDesign();
    void RestoreDesign();
    void ApplySetupTable(const registration::SetupContext& context);
    void FitWindowToLayout();

    // Keys (frmRegister_Entry.cpp): the window's own filter, then the box's rule.
    void Form_KeyPress(int& keyAscii);
    void BoxKeyPress(QWidget& box, int& keyAscii);
    void RunEnter(QWidget& box, registration::EnterAction action);
    void ChooseSenior(int age);

    // The account options (frmRegister_Options.cpp): their reactions connected; the account of this
    // patient's visit, none without one.
    void ConnectOptionHandlers();
    std::optional<PersonFinder::AccountValue> AccountOfThisVisit();

    // The patient search (frmRegister_Search.cpp).
    bool ConfirmNewSearch();
    // The status checks (frmRegister_StatusChecks.cpp): false when one of them ended the search.
    bool PassStatusChecks();
    void TakeOpenRegistration(const QString& hospNum);
    void TakeNewPatient();
    void FillFromMaster(const PersonFinder::PersonData& m);
    void FillAccount(const QString& accountNumber);
    // The person's own data from the master record, as the search and the edit load both show it:
    // nationality, religion, address, birthplace, civil status, telephone, occupation, spouse, employer.
    void ShowMasterPersonalData(const PersonFinder::PersonData& m);
    // The patient is their own account: "Personal" with the number, the account boxes locked.
    void ShowPersonalAccount(const QString& accountNumber);

    // Editing and revoking an open registration.
    void RefuseEdit();
    void LoadRegistration(const QString& hospNum, const QString& idNum);
    void LoadSeafarerAndSitePanel(const QString& hospNum, const QString& idNum, bool withVessel);
    void LoadReferralAndAdmissionType(const QString& hospNum, const QString& idNum);
    void LoadChiefComplaints(const QString& idNum);
    void LoadLateColumns(const QString& idNum);
    void LoadSepsisScreening(const QString& idNum);
    void LoadPatientRecord();
    void LoadAccountOfRecord(const PersonFinder::PersonData& m);
    void LoadInformant();
    void SplitBloodPressure(const QString& text);
    // False when the clerk did not sign in: nothing was revoked and the window stays, hidden; true when the
    // revocation ended the window (revoked, answered No, or refused).
    bool RevokeRegistration();
    void UndoOPDToERTransfer();

    // The extras (frmRegister_Extras.cpp).
    void LoadPwdCard(const QString& hospNum);

    // The save (frmRegister_Save.cpp): the guards up to the user's access code, the master record's
    // properties, the registration as the statements take it, and what follows the commit.
    bool PassSaveGuards();
    static QString ExtraCaption(const QString& box);

    void SetMasterProperties(PersonFinder::PersonRecord& master) const;
    registration::RegistrationRecord CollectRegistration();
    void FinishSavedRegistration(const registration::RegistrationRecord& record);

    std::shared_ptr<PersonFinder::clsPatientSearch> patientSearch_;
    // Who signed this save in the access-code window.
    session::Signer saveSigner_;

    QMap<QString, bool> designShown_;
    QMap<QString, QString> designCaptions_;
    QMap<QString, int> designColours_;
    bool validatingAdmissionType_ = false;
    bool returningFromOwnWindow_ = false;
};
