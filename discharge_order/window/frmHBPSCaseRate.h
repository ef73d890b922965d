#pragma once
#include <QDialog>
#include <QIcon>
#include <QList>
#include <QSet>
#include <array>
#include <optional>

#include "discharge_order/rules/CaseRateFigures.h"
#include "discharge_order/rules/CaseRateTagging.h"
#include "discharge_order/rules/CheckListRules.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "discharge_order/rules/FeeDoctors.h"
#include "discharge_order/rules/OrderRows.h"
#include "discharge_order/window/HeldPickerTime.h"
#include "session/core/UnreadParts.h"
#include "session/shared/Stay.h"
#include "session/shared/lists/RecordListModel.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTableWidget;
class QTimeEdit;
class QTimer;

// "Discharge Order" with case rates: the final diagnoses coded in ICD-10 and RVS with their PhilHealth
// case-rate tags, the doctors' professional fees, the order's dates, the remarks and the billing checklist,
// saved as preliminary data or sent final to billing. The chart opens it modally (Open) for its visit.
class frmHBPSCaseRate : public QDialog {
public:
    frmHBPSCaseRate();
    ~frmHBPSCaseRate() override;

    // Sets the stay and the name (trimmed), loads and runs the window modally, and unloads it. The user who
    // signed in to open it (the chart asks where doctors enter codes; empty when nobody was asked) is the
    // one whose doctor's rights the opening weighs.
    static void Open(const session::StayValues& stay, const QString& patientName, const QString& openingUser = {});

    // The stay the order is of: its visit number (trimmed) and its attending doctor, whom the fee grids
    // mark as the physician.
    void SetStay(const session::StayValues& stay, const QString& openingUser = {});
    void SetPName(const QString& value);
    QString IdNum() const { return idNum_; }
    QString PName() const { return pname_; }

    // Window state.
    QString NoticeState;  // the notice's trimmed RecordStatus, empty without one
    bool OrderExists = false;
    bool DoctorEntryMode = false;
    bool DoctorAmendmentOpen = false;
    bool OneDayStayOverride = false;
    bool RequireDcrInstructionsBeforeClearance = false;
    qint64 CaseRate1MinimumPF = 0;
    qint64 CaseRate2MinimumPF = 0;
    int CaseRateMenuChoice = 5;  // the pop-up menu's item: 0 to 4, 5 when it was dismissed
    // Set by the description dialogs' Cancel; the code entry clears it before asking and reads it after.
    bool blnCanceled = false;
    // The current row of the final diagnoses grid (row 0 when none is current), as the description dialogs
    // read and write it; the text read is trimmed.
    QString CurrentDiagnosisCell(int column) const;
    void SetCurrentDiagnosisCell(int column, const QString& text);

    // Controls.
    QGroupBox* fraDcrInfo;
    QLabel* lblAuto;  // " Auto (Server Time)" in place of a new order's time
    QGroupBox* fraRemarks;
    QGroupBox* fraOldDiagnosis;
    QGroupBox* fraOperationBRLO;
    QLabel* lblWOperation;
    QCheckBox* chkNoOperation;
    QPushButton* cmdCommon;
    std::array<QLabel*, 3> Label7;   // the tags' legend
    std::array<QLabel*, 2> Label12;  // the totals' captions
    QLabel* lblTotalPHICLegend;
    QLabel* lblNote;
    QLabel* lblServerDateTime;
    QTimer* tmrServerDateTime;
    QDateEdit* dtpOrder;
    QTimeEdit* dtpOrderTime;
    QDateTimeEdit* dtpBill;
    std::array<QRadioButton*, 2> optWithOperation;  // 0 "Yes", 1 "No"
    QLineEdit* txtOperation;
    QDateEdit* dtpOperation;
    QTimeEdit* dtpOperTime;
    QPlainTextEdit* txtMedDiagnosis;
    QPlainTextEdit* txtRemarks;
    QGroupBox* fraICD;
    QTableWidget* mshflxICD;
    QLineEdit* txtDiagEntry;
    QMenu* mnuPop;
    QAction* mnuFirstCaseRate;
    QAction* mnuSecondCaseRate;
    QAction* mnuUntag;
    QAction* mnuEditICD;
    QAction* mnuEditRVS;
    QLabel* lblHF;
    QLabel* lblPF;
    QGroupBox* fraOperation;
    QTableView* flxRVS;  // the posted operations, read as they are drawn
    QLineEdit* txtOREntry;  // an operation typed into the grid: not offered, nothing stores it
    session::RecordListModel* OperationRows;  // flxRVS's rows
    QGroupBox* fraGridPF;
    QGroupBox* fraOldPF;
    QPlainTextEdit* txtMedicalFees;
    QLabel* lblCase1;
    QLabel* lblcase2;
    QLabel* Label13;
    QLabel* Label5;
    QTableWidget* flxCaseRate1Dr;
    QTableWidget* flxCaseRate2Dr;
    QTableWidget* mshflxPF;
    QLineEdit* txtCase1Dr;
    QLineEdit* txtCase2Dr;
    QLineEdit* txtEntry;
    QMenu* mnuRolesMenu;            // "DoctorClass", offered on a doctor of the main grid once roles are loaded
    QList<QAction*> mnuRoles;       // item 0 "Doctor Role" until the roles take the items, one per active role
    std::array<QLabel*, 5> lblRoles;  // the legend of the first five roles in their colours
    QGroupBox* fraCheckList;
    QTableWidget* mshFlexCheckList;
    std::array<QPushButton*, 3> Command1;  // 0 "&Save", 1 Send Final, 2 "Close"
    QPushButton* cmdRevoke;
    QPushButton* cmdAdjustment;
    QPushButton* cmdResetDoctors;
    QList<QPushButton*> cmdICDSearch;  // beside the first nine diagnosis rows
    QStatusBar* StatusBar1;
    std::array<QLabel*, 6> StatusPanels;
    QTimer* Timer1;

    // Loading.
    void Form_Load();
    bool Check_Notice();
    void LoadFinalDiagnoses();
    void LoadBillingCheckList();
    // A saved order reopened: the posted operations, the saved diagnoses paired back with them, the
    // operations as procedure rows, each with its saved tag; the first case rate's caption follows.
    void LoadPostedOperation();
    // What a saved coded row brings back, read whole before any of it is shown: an opening's reads run one
    // after another instead of between grid writes, which made each read slower.
    struct SavedCaseRateRead {
        bool found = false;
        discharge_order::CaseRateTag tag = discharge_order::CaseRateTag::None;
        bool paired = false;  // its stored operation is still posted: shown with the operation's figures
        QString rvs, description, unit, caseRateName;
        std::array<discharge_order::FeeSplit, 2> fees;  // by case type 1, 2 (2 only when tagged second)
    };
    SavedCaseRateRead ReadSavedCaseRate(const QString& icd, const QString& rvs, const QString& rowRVS) const;
    void ShowSavedCaseRate(int row, const SavedCaseRateRead& saved);
    void LoadProcedureCaseRates();
    bool RVSInOperationGrid(const QString& rvs) const;
    void ShowCaseRate1Caption();
    // Whether a listed row's package allows a second case rate (moves the current row).
    bool LookUpDiagnosisPackage();
    void PlaceICDSearchButtons();
    void cmdICDSearch_Click(int index);
    void cmdAdjustment_Click();
    void ComputeCaseRateTotals();
    void Timer1_Timer();
    // The server's clock in its label, every second and at each activation; a failing read keeps the last.
    void tmrServerDateTime_Timer();
    // The clock label from ServerNow as last read.
    void ShowServerDateTime();
    void optWithOperation_Click();
    void cmdCommon_Click();

    // The three buttons; F2 enters Send Final with the stay rule overridden.
    void Command1_Click(int index);
    // "Revoke Discharge Order": the site's question, a validated user with a reason, then the order taken
    // back in one transaction.
    void cmdRevoke_Click();
    static QString RevokeQuestion();
    void Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);

    // The ICD grid: a row's tag, its colour drawn from it; the pop-up menu's choice acted on the current
    // row; a row cleared while its code is retyped; the box over a code cell and its Enter.
    discharge_order::CaseRateTag Tag(int row) const;
    void SetTag(int row, discharge_order::CaseRateTag tag);
    void ActOnMenuChoice();
    void RefreshDiagnosisCaseRate();
    void mshflxICD_Click(int row, int column);
    void txtDiagEntry_KeyDown(int keyCode);
    void txtDiagEntry_KeyUp();
    bool ICDAlreadyListed(const QString& code, int row) const;
    bool RVSAlreadyListed(const QString& code, int row) const;
    void mshFlexCheckList_Click(int row);
    // The checklist's pictures, one per mark, shared by the grid and its legend.
    static QIcon CheckMarkPicture(discharge_order::CheckMark mark);

    // The date limits of the three pickers.
    void dtpOrder_Validate();
    void dtpBill_Validate();
    void dtpOperation_Validate();

    // The order as the grids and boxes hold it now.
    QList<discharge_order::CodedRow> CodedRows() const;
    discharge_order::FeeGrids FeeRows() const;
    QList<discharge_order::CheckListRow> CheckListRows() const;
    static qint64 ComputeTotalPF(const QTableWidget& grid);
    // A main-grid doctor without an amount ("0" is one): says so and answers True.
    bool DoctorFeeMissing();

    // The professional-fee grids: filled from the saved order or else from the admission's and the visit's
    // doctors; a doctor and amount typed into the editor over a cell; the roles' colours; Reset.
    void LoadProfessionalFees();
    void AddPhysicianRow(const QString& code, const QString& name, discharge_order::FeeGridKind kind);
    // The visit's additional doctors, each for a new row of the main grid; none where they cannot be read.
    QList<discharge_order::FeeDoctorEntry> LoadAdditionalDoctors();
    // Writes the doctors where PlanFeeDoctors places them: each grid changes once, whatever the count.
    void PlaceDoctors(const QList<discharge_order::FeeDoctorEntry>& entries);
    void EnterDoctor(int keyCode, discharge_order::FeeGridKind kind);
    void FeeGridClicked(discharge_order::FeeGridKind kind);
    void FeeEditorKeyPress(discharge_order::FeeGridKind kind, int& keyAscii);
    void FormatFeeAmount(discharge_order::FeeGridKind kind);
    bool DoctorAlreadyListed(const QString& code, int row, discharge_order::FeeGridKind kind) const;
    void ColorizeDx(const QString& role);
    qint64 GetRoleColor(const QString& role);
    void LoadDoctorRoles();
    void mnuRoles_Click(int index);
    // A right-click on a doctor of the main grid offers the roles, once they are loaded.
    void mshflxPF_MouseDown(const QPoint& position);
    bool RolesLoaded = false;
    // The free texts' keys go through FreeTextKey; the remarks of an order that may no longer change take no
    // key at all.
    // Enter looks up the typed operation among the operating room's items; any other key, or nothing found,
    // empties the current row.
    void txtOREntry_KeyDown(int keyCode);
    void cmdResetDoctors_Click();
    QTableWidget& FeeGrid(discharge_order::FeeGridKind kind) const;
    QLineEdit& FeeEditor(discharge_order::FeeGridKind kind) const;

    // The look-ups that show their own errors and answer False.
    bool HasDischargeInstructions(const QString& idNum);
    bool DischargeInstructionsComplete(const QString& idNum);
    void LoadRequireDcrInstructions();

protected:
    void changeEvent(QEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Seven grids and their editors take longer to build than the order takes to read, so the window the
    // next opening uses is built beforehand, once the program is idle after an order closes. Every opening
    // still loads a window of its own, fresh from Design.
    static void BuildAhead();
    void Design();
    void Connect();
    void ConnectFreeTexts();
    void LayOutFeeGrid(QTableWidget& grid, int columns);
    void LayOutICDGrid();
    void LayOutRVSGrid();
    // Empties a grid down to `rows` blank rows; its columns and headers stay.
    static void StartRows(QTableWidget& grid, int rows);
    void StartOperationRows(int rows);
    // The operation grid's columns: the posted operations' fields, each in the form the grid shows it.
    static QList<session::RecordListModel::Column> OperationColumns();
    void AddICDSearchButtons();
    void LayOutCheckList();
    // The diagnoses grid's row margin, where the search buttons stand.
    static constexpr int kSearchButtonWidth = 22;
    void StartNewOrder();
    void ShowOperationTextColour();
    void ShowNotice(const QString& text);
    void HideEditors();
    void ShowSavedFees();
    void ShowFeeEditor(int column, int row, QTableWidget& grid, QLineEdit& editor);
    // A fee grid scrolled puts its editor away; the focus stays with the grid, so that the toolkit does not
    // pass it on by moving the grid's current cell.
    static void HideFeeEditor(QTableWidget& grid, QLineEdit& editor);
    void flxDx_Click(QTableWidget& grid, QLineEdit& editor);
    void mshflxICD_MouseDown(const QPoint& position);
    void WriteCaseRateFees(int row, int caseType);
    QString RowPackage(int row) const;
    // The package a row's fees come from: its operation's when it holds one, else its diagnosis's.
    static QString PackageOfCodes(const QString& icd, const QString& rvs);
    // A package's fees for a case type (1, 2) as the diagnoses grid shows them ("#,###").
    static discharge_order::FeeSplit CaseRateFees(const QString& package, int caseType);
    // The same from a package row already read.
    static discharge_order::FeeSplit CaseRateFees(const std::optional<discharge_order::PackageFigures>& figures, int caseType);
    void ShowRowFees(int row, const discharge_order::FeeSplit& fees);
    void ShowCaseRateName(int row, const QString& name);
    void TagRow(int row, discharge_order::TagChoice choice);
    void UntagEffects(int row);
    void ApplyDoctorGridEffects(discharge_order::AmountsCleared caseRate1, discharge_order::AmountsCleared caseRate2,
                                discharge_order::TaggingResult::Grid2 grid2, const QString& caption);
    void EditICDDescription(int row);
    void EditRVSDescription(int row);
    void ShowDiagnosisEditor(int column, int row);
    void EnterICDCode(const QString& text);
    void EnterRVSCode(const QString& text);
    // Outside BRLO (frmHBPSCaseRate_RowCodes.cpp): a row's operation gone, its diagnosis's wording, package
    // and fees shown again; a row's new operation shown, the diagnosis's wording kept in column 0. Either
    // takes the row's tag off.
    void DropRowOperation(int row);
    // The operations saved on rows of their own and not posted, from the target row on.
    void ShowSavedOperations(int target, QSet<QString>& listed);
    void ShowRowOperation(int row);
    // False, after saying so, while the box over a code cell holds a code typed and not entered.
    bool TypedCodeEntered();
    void PositionICDSearchButtons();
    void EnsureICDRow(int row);
    void ShowCheckMark(int row);
    int CheckListItemNumber(int row) const;
    QDate AdmissionDay() const;
    bool SendFinalLocked() const;
    // Save and Send Final.
    void Save();
    void SendFinal();
    bool SendFinalChecksPass(bool& caseRatePresent);
    // Who signed in for this save; empty when the user gave up.
    QString ValidateUntilUser(const QString& question);
    discharge_order::DischargeOrderRecord Record(const QString& mode, const QString& validatedUser) const;
    // Writes the order; the notice as written when it was, nothing when refused.
    std::optional<discharge_order::LoadedNotice> Commit(const discharge_order::DischargeOrderRecord& record);

    session::StayValues stay_;
    QString openingUser_;
    QString idNum_;
    QString pname_;
    discharge_order::LoadedNotice loaded_;
    // The parts of the stored order the opening could not read. Save and Send Final write the fees and the
    // diagnoses whole (and Send Final the check list), so they refuse while a part they write is unread.
    session::UnreadParts unread_;
    static inline const QString kFeesPart = QStringLiteral("Professional Fees");
    static inline const QString kDiagnosesPart = QStringLiteral("Final Diagnoses (codes, operations and case rate tags)");
    static inline const QString kCheckListPart = QStringLiteral("Billing Check List");
    // Runs one part's read; a failure shows the error box and marks the part unread. Reads of one part
    // made in several steps each mark it, and none unmarks it: the opening starts with every part read,
    // and only a Reset of the doctors, which empties the fees on file, reads their part anew.
    void ReadPart(const QString& part, const std::function<void()>& read);
    // False, after saying so, while a part the save would write could not be read.
    bool PartsWrittenWereRead(bool withCheckList);
    QList<discharge_order::CaseRateTag> tags_;
    // The diagnoses grid opens with nine blank rows, made while the window is built ahead; true until the
    // first filling, which then has nothing to empty.
    static constexpr int kICDRows = 9;
    bool icdRowsAsBuilt_ = false;
    // The order's and the operation's times, held while their pickers stay hidden.
    discharge_order::HeldPickerTime orderTime_;
    discharge_order::HeldPickerTime operationTime_;
};
