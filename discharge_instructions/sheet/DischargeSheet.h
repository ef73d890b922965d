#pragma once
#include <QDateTime>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "discharge_instructions/templates/PlanTarget.h"
#include "discharge_instructions/sheet/SheetForm.h"
#include "discharge_instructions/sheet/SheetRules.h"
#include "discharge_instructions/sheet/SheetSpelling.h"
#include "discharge_instructions/data/SheetTypes.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/shared/Stay.h"
#include "session/core/UnreadParts.h"

class QDateEdit;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTextEdit;
class QToolButton;

namespace db {
class Recordset;
}
namespace PersonFinder {
class clsPatientSearch;
}
namespace itemgrid {
class ItemEntryGrid;
}
namespace ui {
class HoverPictures;
}

namespace discharge_instructions {

// "Discharge Instructions && Medications Sheet / Home Care Plan": the nurse's discharge instructions, the
// medicines the patient takes home, the follow-up and the home care plan of one visit. Opened on the chart's
// visit, or on the list of the station's patients for discharge or discharged today, from which the nurse
// picks one. Modal and borderless; every opening loads it afresh. Each form of the sheet is this window with
// its own SheetForm.
class DischargeSheet : public QDialog, public HomeCarePlanTarget {
public:
    explicit DischargeSheet(const SheetForm& form);
    ~DischargeSheet() override;

    const SheetForm& Form() const { return form_; }

    // The stored sheet as loaded for the visit on screen; empty and 0 without one.
    QString LoadedInstructions;
    QString LoadedMedications;
    QString LoadedCheckUpTo;
    QString LoadedCheckUpInOn;
    // The stored sheet and medicines as read when the visit was loaded (or last saved here), for the saves to
    // compare.
    LoadedSheet LoadedStored;
    // The parts of the visit's sheet whose read failed: a save that would write one of them is refused.
    session::UnreadParts Unread;
    static const QString kSheetPart;
    static const QString kPlanPart;
    static const QString kMedicationsPart;

    // The header strip.
    QLabel* lblCaption;
    QLabel* imgPatient;
    QLabel* lblPatient;
    std::array<QToolButton*, 2> imgLegend;  // 1: the close picture
    QTabWidget* tabDcr;

    // Tab 0: the list.
    QTableWidget* mshFlexDcrList;
    QPushButton* cmdRefreshList;
    QLabel* lblForDischarge;
    QLabel* lblDischarged;

    // Tab 1: the sheet.
    QGroupBox* fraPatientInfo;
    QLineEdit* txtIDnum;
    QLineEdit* txtADMDate;
    QLineEdit* txtADMTime;
    QLineEdit* txtDcrDate;
    QLineEdit* txtDcrTime;
    QLineEdit* txtSex;
    QLineEdit* txtCS;
    QLineEdit* txtAge;
    QLineEdit* txtDoctors;
    QPlainTextEdit* txtFinalDiagnosis;
    QTabWidget* SSTab2;
    QTextEdit* txtDCRInstructions;
    itemgrid::ItemEntryGrid* drugGrid;
    QTableView* grdDrugs;
    QLineEdit* txtEntry;
    QPushButton* cmdFind;
    QLineEdit* txtCheckUp;
    QToolButton* cmdSearchDoctor;
    QDateTimeEdit* dtpFollowUp;
    QLineEdit* txtDiet;
    QTextEdit* txtDCRMedications;  // the free-text medicines of the forms without the grid
    QLineEdit* txtCheckInOn;       // their "On/In" as typed
    std::array<QPushButton*, 3> lblExit;     // 0 "Close" ("Exit"), 1 "Save && Print", 2 "Save as Draft"
    std::array<QLabel*, 6> imgOption;
    ui::HoverPictures* ImageList1;

    // Tab 2: the home care plan.
    QGroupBox* fraPatientInfo2;
    QLineEdit* txtName;
    QLineEdit* txtPhysician;
    QLineEdit* txtAge2;
    QLineEdit* txtAdmNum;
    QDateEdit* dtpOrder;
    QLineEdit* txtSearch;
    QLineEdit* txtDescID;
    QTabWidget* SSTab1;
    QPlainTextEdit* txtObserve;
    QPlainTextEdit* txtConsideration;
    QPlainTextEdit* txtActivityLevel;
    QPlainTextEdit* txtDietInstructions;
    QLineEdit* txtDoc;
    QToolButton* cmdShowdoctor;
    QDateEdit* dtDocDate;
    QLineEdit* txtReceivedBy;
    QDateEdit* dtReceivedDate;
    QLineEdit* txtGuardian;
    QLineEdit* txtDiscNurse;
    QPlainTextEdit* txtTreatments;
    std::array<QPushButton*, 3> lblHomeCare;  // 0 "Close", 1 "Save && Print", 2 "Save As Draft"

    // Tab 3 of the form with the medicines on a tab of their own.
    QGroupBox* Frame10;
    std::array<QLineEdit*, 10> Text;  // Text2 .. Text11: the patient's facts of tab 1, under the same labels
    QPushButton* cmdSaveMedication;
    QPushButton* cmdClose;

    // The spelling help's menu of the forms that offer it.
    QMenu* mnuPop = nullptr;

    // Loading.
    void Form_Initialize();
    // Loads the window for the chart's stay it is opened from, or, with no stay (the toolbar), on the list of
    // the station's patients; the window keeps the stay through its reloads.
    void Form_Load(const session::StayValues& chartStay);
    void LoadChartPatient();
    void LoadDischargeList();
    void LoadDischargeSheet();
    void ShowDraftPrintOptions();
    bool FromChart() const;

    // The list, the tabs and the doctor look-ups.
    void mshFlexDcrList_EnterCell();
    void mshFlexDcrList_DblClick();
    void tabDcr_Click(int tab);
    void SSTab2_Click(int tab);
    void txtCheckUp_KeyDown(int key);
    void cmdSearchDoctor_Click();
    void txtDoc_KeyPress(int keyAscii);
    void cmdShowdoctor_Click();

    // The medicine grid.
    void LoadDischargeMedications(const QString& idNum);
    bool IsDrugRowComplete(int row) const;
    void AddDrugRow(int row);
    void ShowDrugEditor(int column, int row);
    void cmdFind_Click();
    QList<MedicineRow> DrugRows() const;

    // Tab 1's buttons: Close, Save && Print, Save as Draft; tab 3's Save and Close.
    void lblExit_Click(int index);
    void cmdSaveMedication_Click();
    void cmdClose_Click();
    bool SheetChanged() const;
    // The sheet's values, to be saved under the user who signed in for that save.
    SheetRecord Record(const QString& validatedUser = {}) const;

    // Tab 2's buttons: Close, Save && Print, Save As Draft; the template search from its search box.
    void lblHomeCare_Click(int index);
    void txtSearch_KeyPress(int& keyAscii);
    HomeCarePlanRecord PlanRecord(const QString& validatedUser = {}) const;
    QString TemplateSearchText() const override;
    void ApplyTemplate(const PlanTemplate& chosen) override;

    // The spelling help of the text boxes while EnableSpellChecker is on and a service exists.
    void Spelling(QTextEdit& box, SpellEvent event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Design();
    QWidget* DesignListTab();
    QWidget* DesignSheetTab();
    QWidget* DesignPlanTab();
    QWidget* DesignMedicationTab();
    void DesignSpellingMenu();
    void Connect();
    void ApplyLayout(const SheetLayout& layout);
    void EmptyPatientBoxes();
    // One blank, unnumbered medicine line: what a patient without stored medicines shows.
    void EmptyMedicineGrid();
    void SetDates(const QDateTime& now);
    void PlaceFindButton();
    bool LookUpDoctor(const QString& text, QLineEdit& box);
    std::optional<QString> LookUpDosage(const QString& typed);
    void ForgetLoadedSheet();
    void TakeAsLoaded(const LoadedSheet& stored);
    void LoadSheetRow(const db::Recordset& sheet);
    void FillMedicationTabFacts();
    session::Signer ValidateUntilUser(const QString& question);
    void SaveSheetAs(const SaveTexts& texts, bool print);
    void Finish(AfterSave after, const std::function<void()>& print);
    // What each tab shows, to tell whether the nurse typed there since it was loaded or saved.
    QStringList SheetShown() const;
    QStringList PlanShown() const;
    void TakeShownAsLoaded();
    // Before the list tab, a pick from the list or a refresh empties the entry tabs: true when nothing typed
    // there is unsaved, or the nurse agreed to lose it.
    bool MayDropTypedSheet() const;
    // A save that closes or reloads the window asks first when the other tab holds unsaved work: true to go on.
    bool MayDropOtherTab(AfterSave after, bool otherTabTyped, const QString& otherTab) const;
    void PrintSheet(const QString& idNum, const QString& name);
    void PrintPlan(const QString& idNum);

    const SheetForm& form_;

    session::StayValues chartStay_;
    // The chart's stay, read into records of the window's own.
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;
    QDateTime listServerNow_;
    QString hospNum_;  // the hospital number of the visit on the sheet
    QList<QVariantMap> planStamp_;  // the stored plan as loaded, for the plan's save to compare
    QStringList sheetShown_;  // SheetShown() when the sheet was last loaded or saved
    QStringList planShown_;   // PlanShown() when the plan was last loaded or saved
};

}  // namespace discharge_instructions
