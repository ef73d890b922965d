#pragma once
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include <optional>

#include "nursing/profile/ProfileData.h"
#include "nursing/profile/ProfileRules.h"
#include "session/core/UnreadParts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace chart {
class frmFinal;
}

namespace nursing::profile {

class VQFamilyMedicalHistory;
class VQPastMedicalHistory;
class VQPersonalSocialHistory;
class VQPhysicalExam;

// The chart's Patient Profile tab: the nurse's admission record of the chart's visit, in the check-list
// layout or the examination-control layout, read-only until Edit, saved whole by Save.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePage(chart::frmFinal& chart);

    // The chart's load: which boxes the visit and the site show, and the Save and Edit buttons.
    void ApplyChartSetUp();
    void ShowPastHistoryField();
    void ShowPhysicalExamPanel(bool siteHistory);
    // The header's admission information, after each header load.
    void ShowAdmissionInfo();

    void LoadPatientProfile();
    // The profile's tab (or the clinical summary's) chosen: the profile is read again unless the nurse has
    // typed into it since it was read, which stays as typed until she saves it.
    void TabChosen();
    bool TypedSinceLoad();
    // Reads the stored profile again; what was typed since it was read goes only when the nurse agrees.
    void cmdProfileRefresh_Click();
    void cmdUpdate_Click();
    void cmdSaveprofile_Click();
    void cmdPhysicalExam_Click();
    void cmdViewSummary_Click();
    void LoadPreviousAdmissions();
    void chkAllergy_Click(int index);
    void chkPH_Click(int index);
    void chkFH_Click(int index);
    // A key typed in a code box: Enter looks the code up, Backspace empties the box and its description
    // at once, an apostrophe types a backquote. keyAscii 0 drops the key.
    void txtChiefID_KeyPress(int row, int& keyAscii);
    void cmdChiefIDSearch_Click(int row);
    // The clinical summary's refresh, which the load runs after the profile (plugged by the wiring).
    std::function<void()> RefreshClinicalSummary;

    // Controls, by name.
    QTabWidget* tabPatientProfile = nullptr;
    QGroupBox* fraAdmInfo = nullptr;
    QLineEdit* txtADMDiagnosis = nullptr;
    QLineEdit* txtChiefComplaints = nullptr;
    QLineEdit* txtMannerOfAdmission = nullptr;
    std::array<QLabel*, 2> lblAdmInfo{};  // the chief complaints' and the manner of admission's labels
    QGroupBox* fraChiefComplaints = nullptr;
    QLineEdit* txtChief = nullptr;
    std::array<QLineEdit*, 3> txtChiefID{};
    std::array<QPushButton*, 3> cmdChiefIDSearch{};
    std::array<QLabel*, 3> lblChiefID{};
    QGroupBox* fraHistory = nullptr;
    QPlainTextEdit* txtBriefHistory = nullptr;
    QGroupBox* fraAllergies = nullptr;
    std::array<QCheckBox*, 12> chkAllergy{};
    QLineEdit* txtAllergyOthers = nullptr;
    QGroupBox* fraFamHistory = nullptr;
    std::array<QCheckBox*, 8> chkFH{};
    QPlainTextEdit* txtFMOthers = nullptr;
    QGroupBox* fraPersonalSocial = nullptr;
    std::array<QCheckBox*, 3> chkPSH{};
    QPlainTextEdit* txtPSH = nullptr;
    QGroupBox* fraPastMedical = nullptr;
    std::array<QCheckBox*, 18> chkPH{};
    QPlainTextEdit* txtPastHistory = nullptr;
    VQPersonalSocialHistory* VQPersonalSocialHistory_ = nullptr;
    VQPastMedicalHistory* VQPastMedicalHistory_ = nullptr;
    VQFamilyMedicalHistory* VQFamilyMedicalHistory_ = nullptr;
    // Sub-tab 1.
    QPlainTextEdit *txtSkin = nullptr, *txtHeadNeck = nullptr, *txtThorax = nullptr, *txtAbdomen = nullptr, *txtExtremeties = nullptr,
                   *txtLympNodes = nullptr, *txtGenitalia = nullptr, *txtRectal = nullptr, *txtNeurological = nullptr, *txtOtherPE = nullptr;
    std::array<QCheckBox*, 4> chkSkin{};
    std::array<QCheckBox*, 5> chkHeadNeck{};
    std::array<QCheckBox*, 6> chkThorax{};
    std::array<QCheckBox*, 4> chkAbdomen{};
    std::array<QCheckBox*, 3> chkExtremities{};
    QLineEdit *txtHeight = nullptr, *txtWeight = nullptr, *txtBP = nullptr, *txtTemp = nullptr, *txtPR = nullptr, *txtRR = nullptr;
    QLabel* Label12 = nullptr;  // the height's caption, its unit the site's
    VQPhysicalExam* VQPhysicalExam_ = nullptr;
    // Sub-tabs 2 to 4 and the impression.
    QPlainTextEdit* txtCourseWard = nullptr;
    QTreeWidget* lvwPrevAdmissionList = nullptr;
    QPlainTextEdit* txtLastFinalDiagnosis = nullptr;
    QLineEdit *txtLastAdmission = nullptr, *txtLastDischarge = nullptr;
    QGroupBox *fraCurrentMedications = nullptr, *fraFeedingHistory = nullptr, *fraImmunization = nullptr, *fraGrowthDev = nullptr;
    QPlainTextEdit *txtCurrentMedications = nullptr, *txtFeeding = nullptr, *txtImmunizationStatus = nullptr, *txtGrowthDevHistory = nullptr;
    QPlainTextEdit* txtImpression = nullptr;
    QPushButton *cmdProfileRefresh = nullptr, *cmdUpdate = nullptr, *cmdSaveprofile = nullptr, *cmdPhysicalExam = nullptr,
                *cmdViewSummary = nullptr;

private:
    data::ProfileSave TypedProfile(const QString& signerCode);
    // ProfilePage_Design.cpp
    void CreateControls();
    QWidget* CreateAdmittingTab();
    QWidget* CreatePhysicalExamTab();
    QWidget* CreateOtherTabs();
    void ConnectControls();

    Layout CurrentLayout() const;
    bool Admission() const;
    bool CF4Format() const;
    QString HospNum() const;
    QString IdNum() const;
    void LimitCheckList(QCheckBox* const* boxes, int count, int changed, const CheckListLimit& limit);
    void ComposeExamText(int index, QPlainTextEdit& text, QCheckBox* const* phrases);
    void SetViewMode();

    // ProfilePage_Load.cpp: the load's steps.
    void ClearBoxes();
    void LoadAllergies();
    bool LoadNurseProfile();
    void LoadCarriedForward();
    void LoadVitals();
    void LoadHistoryTexts();
    void TickFromSlots();

    chart::frmFinal& chart_;
    // What the load read, which the save writes back where this layout cannot show it.
    QStringList storedPH_, storedFH_, storedPSH_;
    SlotTicks loadedPH_, loadedFH_, loadedPSH_;
    QStringList unknownAllergies_;
    // What was stored of everything the save replaces when the page read what it shows; the save is
    // refused when another workstation has changed it since.
    std::optional<data::StoredProfile> loadedStore_;
    session::UnreadParts unread_;  // the profile's read failed: its boxes are not what is stored
};

// The chart's profile page, or nullptr when the chart has none.
ProfilePage* ProfilePageOf(const chart::frmFinal& chart);

}  // namespace nursing::profile
