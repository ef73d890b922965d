#pragma once
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "chart/ChartHooks.h"
#include "chart/ordering/OrderingRules.h"
#include "platform/db/Recordset.h"
#include "requests/RequestingDoctor.h"
#include "session/dialogs/DialogAnswers.h"
#include "session/orders/OrderBasket.h"
#include "session/shared/PatientHeader.h"
#include "session/shared/VisitWindows.h"
#include "session/shared/database/VisitGuard.h"
#include "session/core/UnreadParts.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;

namespace PersonFinder {
class clsPatientSearch;
}
namespace orders {
class CatalogueListModel;
class OrderBasketModel;
struct OrderRow;
}

namespace chart {

// What the header load leaves for the profile page (the admission information it shows).
struct AdmissionInfo {
    QString txtAdmDiagnosis;
    QString txtChiefComplaints;
    QString txtImpression;
    QString txtMannerOfAdmission;
    QString txtDrCode;
    QString txtChief;
    std::array<QString, 3> txtChiefID;
    std::array<QString, 3> lblChiefID;
    QString txtHt;
    QString txtWt;
};

// "Clinical Procedures": the chart of one stay, an in-patient admission or an ER/OPD visit, opened by the
// Patient List for ChartPatient. It is the frame of the chart: the header, the button bar, the tab strip
// with its pages (the later tabs are other libraries' pages, see ChartHooks.h), the order basket and the
// catalogue lists of tab 0, the three timers. One program-wide instance; leaving it unloads it.
class frmFinal : public QWidget, public session::VisitWindow {
    Q_OBJECT
public:
    frmFinal();
    ~frmFinal() override;

    // The chart's one instance, loaded for ChartPatient; a window built ahead is loaded at this first use.
    static frmFinal& Instance();
    // Whether a chart is open (a window built ahead and not yet used is not).
    static bool Loaded();
    // Builds the next opening's window while the program is idle (after the Patient List first shows and
    // after a chart is left): the opening then only reads and fills. The window waits unseen in the
    // instance's place, with none of any stay's values, and serves exactly one opening, as one made then would.
    static void BuildAhead();

    // The stay, written by the Patient List after the load and before the window shows (txtPno, txtID).
    void SetChartPatient(const QString& hospNum, const QString& idNum);
    QString ChartIdNum() const;
    QString ChartHospNum() const;
    // The stay of the header; the chart closes without a question when that stay changes elsewhere.
    QString ShownVisit() const override;
    void CloseForVisitChange() override;

    // What pages and other windows read: the header's boxes with the stay's values the header load found.
    session::PatientHeader PatientHeaderValues() const;
    // Whether the header's boxes hold no stay: its last load failed, or found no stay, and said so. A page
    // that would read a value of the stay from them takes what is sure without it instead, and says no more.
    bool HeaderUnread() const { return headerUnread_.Any(); }
    // What a page that saves from the header's values asks first: while the header is unread it shows the
    // refusal naming it and answers true, and the page writes nothing.
    bool HeaderRefusesSave() const { return headerUnread_.Refuses(); }
    // The header's values for a print or a view; none while the header is unread, the refusal shown.
    std::optional<session::PatientHeader> HeaderToPrint() const;
    const session::StayValues& StayValuesOf() const { return stay_; }
    // The chart's own patient records: the header loads its stay's patient, admission or visit there, and
    // the chart's checks and statement read them, whatever another window loads meanwhile. Made at first
    // use; throws DbError when the component cannot be made.
    PersonFinder::clsPatientSearch& PatientRecords();
    const AdmissionInfo& AdmissionValues() const { return admission_; }
    // The mode decided at load from the Patient List's "In Patient" option.
    bool InPatientMode() const { return inPatientMode_; }
    // An in-patient chart under switch InpatientViewOnly.
    bool ViewOnly() const;
    QWidget* TabPage(int tab) const;

    // Chart-level values shared with the request and charge windows.
    bool IsVAPatient = false;
    // The stay's patient type ("I" from the in-patient list, else "O"): the chart's own lists price at it and
    // at the stay's rate letter (StayValuesOf().RoomClassID), whatever row of the Patient List or account of
    // Receivable Update was picked since.
    QString ChartPatientType() const;
    QString ChartAccountNumber;
    bool RoomTransferFound = false;
    QString CurrentExamCode;
    bool ExamAlreadyOrdered = false;
    qint16 PrecautionBlinkPhase = 0;

    // The order basket and the profile grid of tab 0, and the four catalogue lists.
    orders::OrderBasketModel& Basket() { return *basket_; }
    orders::CatalogueListModel& LaboratoryList() { return *laboratory_; }
    orders::CatalogueListModel& XrayList() { return *xray_; }
    orders::CatalogueListModel& UltraList() { return *ultra_; }
    orders::CatalogueListModel& OthersList() { return *others_; }
    // The list a basket row came from (LIST): one of the chart's four or a department picker's; nullptr for
    // a row of the request window.
    orders::CatalogueListModel* ListNamed(const QString& listName);
    // Unticks the line a basket row was picked from, found by its text (STRING), where it stands.
    void UntickListLine(const orders::OrderRow& row);
    // Takes every member of a laboratory profile in the basket off it, unticking their lines.
    void RemoveProfileExamsFromBasket();

    // Controls, by name. Header (fraDashBoard).
    QGroupBox* fraDashBoard = nullptr;
    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtID = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtDoctor1 = nullptr;
    QLineEdit* txtDoctor2 = nullptr;
    QLineEdit* txtDoctor3 = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtTimeAdmitted = nullptr;
    QLineEdit* txtDateDischarged = nullptr;
    QLineEdit* txtDob = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtBloodType = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtAdiet = nullptr;
    QLineEdit* txtDiagnosis = nullptr;
    QLineEdit* txtAccount = nullptr;
    QLineEdit* txtHt = nullptr;
    QLineEdit* txtWt = nullptr;
    std::array<QLabel*, 22> lblFinal{};  // the header's captions; (9) sex, (14) height, (19) others, (21) service
    QLabel* Label20 = nullptr;           // admission type
    std::array<QLabel*, 2> lblPhilhealth{};
    QFrame* Shape2 = nullptr;
    std::array<QLabel*, 2> Label2{};  // (1) the patient-problem mark
    QWidget* pctMeter = nullptr;
    QLabel* lblMeter = nullptr;

    // Button bar.
    std::array<QPushButton*, 13> cmdNextPatient{};
    QPushButton* cmdDischargeMedication = nullptr;
    QPushButton* cmdExit = nullptr;

    // Tab strip and tab 0.
    QTabWidget* tabSSTab1 = nullptr;
    QGroupBox* fraCommonExams = nullptr;
    QListView* lstListLaboratory = nullptr;
    QListView* lstListXray = nullptr;
    QListView* lstListUltra = nullptr;
    QListView* lstListOthers = nullptr;
    QPushButton* cmdLabMore = nullptr;
    QPushButton* cmdXrayMore = nullptr;
    QPushButton* cmdUltraMore = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QLabel* lblLabel16 = nullptr;
    QTableView* mshflexOrders = nullptr;
    QTableWidget* mshflexProfileList = nullptr;
    // Tab 1.
    QTableWidget* mshflexReports = nullptr;
    QPushButton* cmdRevoke = nullptr;
    QPushButton* cmdViewSOP = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* tmrPrecautions = nullptr;
    QTimer* tmrBlinkPrecautions = nullptr;

    // Handlers.
    void Form_Initialize();
    void Form_Load();
    void Form_Activate();
    void Timer1_Timer();
    void tmrPrecautions_Timer();
    void tmrBlinkPrecautions_Timer();
    void tabSSTab1_Click(int previousTab);
    // The questions the chart asks before it goes (its unsent requests, then "Do you want to exit?"): true on Yes.
    bool AgreesToLeave();
    // True when the chart was left (Yes to "Do you want to exit?").
    bool cmdExit_Click();
    void cmdNextPatient_Click(int index);
    void Form_Resize();

    // The header (frmFinal_Header.cpp).
    void LoadPatientHeader();
    void ApplyDepartmentOrderFlags();
    bool GetErPhicCharge(const QString& idNum);
    void CheckPatientRoom();

    // Tab 1's refresh; the request save fills it later.
    void Get_CanPenProc();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // frmFinal_Design.cpp
    void CreateControls();
    QWidget* CreateHeader();
    QWidget* CreateButtonBar();
    QWidget* CreateSendRequestsTab();
    QWidget* CreateRequestStatusTab();
    void CreateTabs();
    void CreateLaterTabs();
    void ConnectControls();
    // What an opening adds to the built window: the later tabs' pages, the stay, the load.
    void LoadOpening();

    void ApplyModeSetUp();
    void ApplySiteSetUp();
    void Form_Unload();
    // Answers whether the step finished (a step that failed showed its error).
    bool RunHook(const ChartStep& step);
    void SetOrderControlsEnabled(bool enabled);

    // frmFinal_Header.cpp
    bool LoadAdmissionHeader();
    bool LoadVisitHeader();
    void ClearStayValues();
    void ClearStayBoxes();
    void ApplyRateClass();
    void ShowPhilhealthLabel();

    // frmFinal_Catalogues.cpp
    void LoadReportsList();
    void SetUpOrderBasket();
    void SetUpOrderBasketWidths();
    void SetUpProfileGrid();
    void LoadCatalogues();

    orders::OrderBasketModel* basket_ = nullptr;
    orders::CatalogueListModel* laboratory_ = nullptr;
    orders::CatalogueListModel* xray_ = nullptr;
    orders::CatalogueListModel* ultra_ = nullptr;
    orders::CatalogueListModel* others_ = nullptr;
    AdmissionInfo admission_;
    session::StayValues stay_;
    session::UnreadParts headerUnread_;
    std::shared_ptr<PersonFinder::clsPatientSearch> records_;
    std::array<QWidget*, kChartTabCount> pages_{};
    bool inPatientMode_ = false;
    int shownTab_ = 0;
    bool blinkFailed_ = false;
    bool unloading_ = false;
    bool waiting_ = false;  // built ahead, not yet loaded for an opening
    QString urgentCareSuffix_;
    // The caption the opening gave the chart; every header load tags this one afresh.
    QString baseCaption_;
    QString serviceCaption_;

    // Ordering from tab 0: the exam lists, the other departments, the search buttons, the basket rows.
public:
    // A click on a line of the laboratory, ultrasound or x-ray list; ticked is the line's state after it.
    void ExamList_Click(ExamListKind kind, int index, bool ticked);
    void lstListOthers_Click(int index, bool ticked);
    void cmdLabMore_Click();
    void cmdUltraMore_Click();
    void cmdXrayMore_Click();
    void mshflexOrders_DblClick();
    void cmdDelete_Click();
    // The basket row of CurrentExamCode: taken out, or looked for (ExamAlreadyOrdered).
    void RemoveOrderByCode();
    void IsCodeInOrders();
    orders::CatalogueListModel& ExamListModel(ExamListKind kind);

private:
    // What a refused or failed click gives back: the basket, the profile grid and the list's ticks.
    struct OrderSnapshot {
        std::vector<orders::OrderRow> basket;
        std::vector<QStringList> profiles;
        std::vector<bool> ticks;
    };
    OrderSnapshot TakeOrderSnapshot(const orders::CatalogueListModel& list) const;
    void RestoreOrderSnapshot(const OrderSnapshot& snapshot, orders::CatalogueListModel& list);
    void ConnectOrdering();
    // The checks every order from tab 0 runs first; false when one refused (its message shown).
    enum class OrderGate { Open, Refused, AccountClosed };
    OrderGate CheckOrderGate(const QString& department, const QString& noRight, const QString& clearedMessage,
                             bool finalNoticeMessage);
    bool TickExam(const ExamListRules& rules, int index, const QString& line);
    void UncheckOtherDepartment(int index);
    void SearchButton_Click(ExamListKind kind);
    void OpenRequestWindow(const QString& department, const QString& caption);
    void OpenDepartmentPicker(const OtherDepartmentRules& rules, const QString& line);
    // Sending requests and the request-status tab (frmFinal_Save*.cpp, frmFinal_RequestStatus*.cpp).
public:
    void cmdSave_Click();
    // The save's transaction, under the requesting doctor it was given, and what follows its commit; true
    // when the requests were sent.
    bool SaveRequests(const requests::RequestingDoctor& doctor);
    bool CountUserStatRequests(const QString& user);
    // The form's lines from the save's staged laboratory requests (Stat, SectionID, ExamID, SpecimenID,
    // RequestNum), then the form.
    void SaveLabRequestForms(db::Recordset rows, const requests::RequestingDoctor& doctor);
    void PrintLabRequestForm(const QString& stat, const QString& section, const QString& requestingDoctor);
    QString GetApprovalNumber(const QString& idNum);
    QString ApprovalNumber;
    bool ApprovalEntered = false;  // this save's LOA step asked for it: the save writes it
    // Who signed this request save; empty outside one.
    session::Signer saveSigner_;

    void Reload_PendingRequests();
    void SetRevokeMarkColumn();
    void ToggleRevokeMark(int row);
    bool NoRevokeMarked() const;
    void cmdRevoke_Click();
    void mshflexProcessed_DblClick(int index, int row);
    void cmdView_Click(int index);
    void imgRequest_Click(int index);
    void fraList_DblClick();
    void ShowRequestGrids(bool visible);
    bool RequestAreaZoomed = false;

    // Tab 1's request grids: 0 processed, 1 pending (the mark column in bulk mode), 2 exams with results.
    std::array<QTableWidget*, 3> mshflexProcessed{};
    // Their titles (1 to 3), which also zoom them; 0 is the station reports' own.
    std::array<QPushButton*, 4> imgRequest{};
    QGroupBox* fraList = nullptr;
    QTableWidget* mshflexList = nullptr;
    std::array<QPushButton*, 1> cmdView{};
    QProgressBar* ProgressBarMeter = nullptr;

private:
    void CreateRequestStatusArea(QWidget& page, QGridLayout& layout);
    void ConnectRequestStatus();
    void BuildRequestStatusPage(QWidget& page);
    void LoadRequestStatus();
    void LoadPendingRequests(db::Recordset* held = nullptr);
    void LoadRequestGrid(int index, const QString& kind, db::Recordset* held = nullptr);
    void LoadAssessmentList(db::Recordset* held = nullptr);
    void FinishRequestSave(bool sent);
    bool CheckBeforeSave();
    // What the button and the basket's orders checked of the stay, read again by the save inside its
    // transaction: the registration not revoked, the closed account, the final notice where the site refuses
    // after it, and each ordering department's clearance.
    modGlobals::VisitGuard SaveGuard() const;
    bool ValidateSaver();
    // The basket stays after a room transfer: its rows are priced again for the new class.
    void PriceBasketAgain();
    int zoomedGrid_ = -1;
    // The button bar, function keys, tab 7's OR schedule request, station reports and the SOP viewer.
public:
    void cmdDischargeMedication_Click();
    void cmdViewSOP_Click();
    // The chart sees every key before the focused control; answers whether the key was used here.
    bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift = {});
    // Central-supply request entry for the chart's stay (key F7 and the supply request menu).
    void CSR();
    void mshflexReports_DblClick();
    void cmdSaveSchedule_Click(int index);
    void ResetScheduleRequest();
    void chkClearance_Click(bool checked);
    void cmdProcedure_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void txtDoctor2_KeyDown(int keyCode);

    QGroupBox* fraSchedule = nullptr;
    QDateTimeEdit* dtpSchedule = nullptr;
    QComboBox* cboStartTime = nullptr;
    std::array<QLineEdit*, 2> txtOperation{};
    QPushButton* cmdProcedure = nullptr;
    std::array<QLineEdit*, 8> txtSurgeon{};
    std::array<QLineEdit*, 2> txtAnesthesiologist{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QLineEdit* txtScheduleRemarks = nullptr;
    QCheckBox* chkClearance = nullptr;
    std::array<QPushButton*, 4> cmdSaveSchedule{};

private:
    void RunBarButton(int index);
    bool OpenBarWindow(int index);
    void AfterBarWindow(int index);
    void OpenPharmacyRequestEntry();
    void OpenChargePosting();
    void OpenCashAssessmentEntry();
    bool SendDischargeOrder();
    bool HasPendingRequests();
    bool DepartmentRequestRefused(const QString& department, bool checkCashBasis);
    void ForgetSupervisorApproval();
    void ShowStatementOfAccount();
    void ShowStatementComponent();
    void BuildScheduleTab(QWidget& page);
    void ConnectBarKeysAndSchedule();
    void SaveScheduleRequest();
    void LookUpDoctor(int button);

    // The chart's opening time: whether the header load has just read the stay's record itself.
    bool stayReadByThisLoad_ = false;

    // The chart's opening time: pages a user may never open are built when their tab is first shown.
public:
    // Builds the tab's page if it waits for its first showing; every path that reaches its controls calls it first.
    void EnsureTabPage(int tab);

private:
    std::array<bool, kChartTabCount> pageWaits_{};
    QDateTime scheduleOffered_;
    // Tab 1's lists as a load read them before the page was built; the page shows them when it is.
    struct RequestLists {
        db::Recordset pending, processed, results, assessments;
    };
    std::optional<RequestLists> heldLists_;
};

}  // namespace chart
