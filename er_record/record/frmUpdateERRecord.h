#pragma once
#include <QDateTime>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "er_record/record/ERRecordSave.h"
#include "er_record/record/RecordLayout.h"
#include "er_record/record/SaveChecks.h"
#include "session/shared/Stay.h"
#include "session/core/UnreadParts.h"

namespace PersonFinder {
class clsPatientSearch;
}

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

// The result entry of one ER visit ("Update Emergency Room Record ( Result Entry )"): how the visit ended
// (category, classification, procedures, condition, precaution), its services, doctors, diagnoses,
// findings, complaints, diet, referral, discharge date and death details. Always for the visit it was
// opened with (Form_Load), which it loads into a patient component of its own; one program-wide instance,
// shown modally by the result-entry commands.
class frmUpdateERRecord : public QDialog {
    Q_OBJECT
public:
    frmUpdateERRecord();
    ~frmUpdateERRecord() override;

    static frmUpdateERRecord& Instance();
    static bool Loaded();
    static void Unload();
    // Lays out, prepares and shows the window modally for the visit given, then unloads it.
    static void ShowFor(const session::StayValues& stay);

    // Header.
    QGroupBox* fraName;
    std::array<QLabel*, 3> lblPatientName{};  // last, first, middle
    QGroupBox* fraHospital;
    QLabel* lblHospitalNo;
    QLabel* lblAdmissionNo;
    QLabel* lblERNo;
    QGroupBox* fraBirth;
    std::array<QLabel*, 2> lblBirthDate{};  // (0) birth date, (1) age
    QGroupBox* fraSex;
    std::array<QRadioButton*, 2> optSex{};
    QPushButton* cmdSave;
    QPushButton* cmdExit;
    QTabWidget* tabERRecord;

    // Tab 0 "Admitting/Discharge Info".
    QDateEdit* dtpAdmDate;
    QTimeEdit* dtpAdmTime;
    QLabel* lblDcrDate;
    QLineEdit* mskDcrDate;  // "##/##/####", blanks for the prompt
    QLabel* lblDcrTime;
    QTimeEdit* dtpDcrTime;
    std::array<QRadioButton*, 2> optType{};  // "Old", "New"
    std::array<QLineEdit*, 10> txtService{};  // 0-4 codes, 5-9 descriptions
    std::array<QPushButton*, 5> cmdService{};
    std::array<QLineEdit*, 10> txtDoctor{};
    std::array<QPushButton*, 5> cmdSearch{};
    QGroupBox* fraPatientType;
    std::array<QRadioButton*, er_record::kCategories> optPatient{};
    QGroupBox* fraERClassification;
    std::array<QRadioButton*, er_record::kERClasses> optERClass{};
    QGroupBox* fraERClass;
    std::array<QCheckBox*, er_record::kProcedures> chkERClass{};
    QGroupBox* fraCondition;
    std::array<QRadioButton*, 3> optCondition{};
    QGroupBox* fraReason;
    QPlainTextEdit* txtReasonofReferral;
    QGroupBox* fraReferredTo;
    QLineEdit* txtReferredTo;
    QPushButton* cmdSearchReferral;
    QDateEdit* dtpDateTransferred;
    QTimeEdit* dtpTimeTransferred;

    // Tab 1 "Other Information".
    QGroupBox* fraHistory;
    QPlainTextEdit* txtBriefHistory;
    QGroupBox* fraChief;
    std::array<QLineEdit*, 3> txtChiefID{};
    std::array<QPushButton*, 3> cmdChiefIDSearch{};
    std::array<QLabel*, 3> lblChiefID{};
    QPlainTextEdit* txtChiefComplaints;
    QGroupBox* fraRemarks;
    QPlainTextEdit* txtRemarks;
    QLineEdit* txtDietID;
    QPushButton* cmdSearchDiet;
    QLineEdit* txtDietName;
    QLineEdit* txtDietRemarks;
    std::array<QLineEdit*, 10> txtICDCode{};
    std::array<QPushButton*, 5> cmdICD{};
    QGroupBox* fraDiagnosis;
    QPlainTextEdit* txtFindings;
    QGroupBox* fraMedications;
    QPlainTextEdit* txtMedications;

    // Tab 2 "Death Info".
    QDateEdit* dtpDateExpired;
    QTimeEdit* dtpTimeExpired;
    QDateEdit* dtpDateReleased;
    QTimeEdit* dtpTimeReleased;
    QLineEdit* txtFuneral;
    std::array<QRadioButton*, 2> optDeathType{};

    // Tab 3 "Infection Control".
    std::array<QRadioButton*, 10> optPrecaution{};
    QLabel* lblPrecautionInfo;

    static constexpr int kDeathTab = 2;
    static constexpr int kPrecautionTab = 3;

    // What the window keeps besides its controls.
    QString ReferralHospitalCode() const { return referralCode_; }
    QDateTime LoadedDischarge() const { return loadedDischarge_; }
    bool LoadingFlag() const { return loading_; }
    bool DeathTabShown() const;
    // The chosen option of an array; -1 when none.
    int ChosenCategory() const;
    int ChosenERClass() const;
    int ChosenPrecaution() const;
    // The precaution catalogue's ID behind each shown option, as the window was laid out.
    const std::array<QString, 10>& PrecautionIds() const { return precautionIds_; }
    const er_record::RecordLayout& Layout() const { return layout_; }

    // The visit the window was opened with.
    const session::StayValues& Stay() const { return stay_; }

    // Lifecycle.
    void Form_Load(const session::StayValues& stay);
    void Form_Initialize();
    void Form_Activate();
    void Form_Resize();
    void LoadERRecord();
    void cmdExit_Click();

    // Save (frmUpdateERRecord_Save.cpp).
    void cmdSave_Click();
    void SaveERRecord();
    // The window's entries as the save's checks and its transaction take them.
    er_record::SaveEntries Entries() const;
    er_record::ERRecordValues SaveValues(const er_record::SaveEntries& entries, const QString& user) const;

    // Options.
    void optPatient_Click(int index);
    void optERClass_Click(int index);
    void optPrecaution_Click(int index);
    // Chooses an option as a click would; choosing the chosen one runs nothing.
    void ChooseCategory(int index);
    void ChooseERClass(int index);
    void ChoosePrecaution(int index);

    // Entry.
    bool mskDcrDate_Validate();  // false: the date was refused, the box emptied, the focus kept
    void mskDcrDate_Change();
    void txtService_KeyPress(int index, int& keyAscii);
    void txtDoctor_KeyPress(int index, int& keyAscii);
    void txtICDCode_KeyPress(int index, int& keyAscii);
    void txtChiefID_KeyPress(int index, int& keyAscii);
    void cmdService_Click(int index);
    void cmdSearch_Click(int index);
    void cmdICD_Click(int index);
    void cmdChiefIDSearch_Click(int index);
    void txtDietID_KeyPress(int& keyAscii);
    void cmdSearchDiet_Click();
    void txtReferredTo_KeyPress(int& keyAscii);
    void cmdSearchReferral_Click();

    // The side fields, loaded into the controls.
    void LoadDeathDetails(const QString& hospNum);
    void LoadPrecautionOptions();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // frmUpdateERRecord_Design.cpp.
    void CreateControls();
    QWidget* CreateHeader();
    QWidget* CreateDischargeTab();
    QWidget* CreateDispositionPanel();
    QWidget* CreateOtherTab();
    QWidget* CreateDeathTab();
    QWidget* CreatePrecautionTab();
    void ConnectControls();

    void ApplyLayout();
    void SetDeathTab(bool shown);
    void SetReferralFrames(bool enabled, bool empty);
    void SetDischargeFieldsShown(bool shown);
    void LoadVisit();
    void LoadSideFields();
    void LoadPerson(const QString& hospNum);
    bool LookUpDoctor(int index);
    bool LookUpService(int index);
    bool LookUpChiefComplaint(int index);
    void LookUpICD(int index);
    // Runs a look-up on Enter: a found code sends a Tab, and the Enter is dropped either way when asked.
    void EnterLookUp(int& keyAscii, const std::function<bool()>& lookUp, bool tabAlways = false);
    std::optional<er_record::ERRecordValues> AskBeforeSaving();
    // A code typed over a looked-up one empties the name beside it; the save refuses a code left without
    // its name, naming the box (frmUpdateERRecord_Entry.cpp).
    void ConnectCodesToNames();
    bool CodesLookedUp();
    PersonFinder::clsPatientSearch& Search();

    session::StayValues stay_;
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;
    er_record::RecordLayout layout_;
    std::array<QString, 10> precautionIds_;
    QString referralCode_;
    // The referral hospital's name was edited by hand since it was loaded or picked: its code went with it.
    bool referralTypedOver_ = false;
    QDateTime loadedDischarge_;
    modGlobals::LoadedRecord loadedRecord_;  // what the save rewrites, as stored when the window loaded the visit
    // The parts of the record whose read failed at the last load: the save, which writes the whole record,
    // refuses while there is one.
    session::UnreadParts unread_;
    bool loading_ = false;
    bool dischargeHidden_ = false;
    bool validatingDate_ = false;
    bool skipNextReload_ = false;
    bool activatedOnce_ = false;
};
