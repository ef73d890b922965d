// Esc and the close box in every window built on QDialog. Qt closes a dialog on Esc and on its close box
// without a word; here each window's Esc does what its own rules give it, or what its Close (Cancel, Exit)
// does, question included, or nothing, and its close box (the title bar's X, Alt+F4, the area's close of a
// child) what its Close does: never a close that skips a question or the answers its Close leaves. Each
// window is shown as the program shows it (modal through RunModal, the others through the MDI host), Esc is
// pressed in one of its boxes, or its close box as the window system presses it, and what the user sees then
// is compared with the window's row below. A window built on QDialog without a row fails the walk over the
// sources. The windows not built on QDialog have their close box walked in test_close_box.cpp.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/AssessmentGlobals.h"
#include "assessment/clinical/frmClinicalAssessmentRemarks.h"
#include "bedside/dialogs/frmHtWt.h"
#include "bedside/dialogs/frmPostDiet.h"
#include "bedside/dialogs/frmPrecautions.h"
#include "bedside/doctors/frmDoctors.h"
#include "bedside/inquiry/frmFluid.h"
#include "bedside/inquiry/frmInfo.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "bedside/trauma/frmIncident.h"
#include "charges/dialogs/frmConfirmLOAandApprovalNo.h"
#include "charges/dialogs/frmDoctorsFee.h"
#include "charges/dialogs/frmInputMarkUp.h"
#include "charges/dialogs/frmListPackage.h"
#include "charges/dialogs/frmMarkUp.h"
#include "charges/dialogs/frmPSIReading.h"
#include "charges/dialogs/frmPipe.h"
#include "charges/settings/frmChargeSlipVerification.h"
#include "charges/settings/frmMarkupSettings.h"
#include "chart/sop/frmSOP.h"
#include "chart/sop/frmSOPDetails.h"
#include "components/classes/frmPatientSheet.h"
#include "components/frmPickList.h"
#include "components/login/frmLogin.h"
#include "discharge_instructions/sheet/DischargeSheet.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheet.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNYB.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "discharge_instructions/templates/frmHCPTemplate.h"
#include "discharge_instructions/templates/frmSearchHCP.h"
#include "discharge_order/dialogs/frmCSFDoctors.h"
#include "discharge_order/dialogs/frmPHICRVS.h"
#include "discharge_order/dialogs/frmSpecificDiagnosis.h"
#include "discharge_order/dialogs/frmSpecificProcedure.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "er_record/certificate/frmMedCert.h"
#include "er_record/discharge/frmClearPatient.h"
#include "er_record/discharge/frmDischargeMenu.h"
#include "er_record/discharge/frmDischargeNotice.h"
#include "er_record/discharge/frmRevokeDischarge.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "medication/WardRequestWindow.h"
#include "medication/frmCSREntry.h"
#include "medication/frmPHEntry.h"
#include "medication/frmPHEntryVariants.h"
#include "medication/frmPharmacyRequest.h"
#include "medication/returns/frmListPosted.h"
#include "medication/returns/frmPendingReturnedItems.h"
#include "medication/returns/frmReturn.h"
#include "menu_reports/admin/frmBuildFile.h"
#include "menu_reports/admin/frmUserLogs.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "menu_reports/admin/frmUserRights.h"
#include "menu_reports/frmCensusbyShift.h"
#include "menu_reports/frmStockMonitoring.h"
#include "menu_reports/pickers/ReportPicker.h"
#include "menu_reports/pickers/frmReport.h"
#include "menu_reports/pickers/frmReportDate.h"
#include "menu_reports/pickers/frmReportMonth.h"
#include "menu_reports/pickers/frmReportYear.h"
#include "menu_reports/pickers/frmReportwithTime.h"
#include "menu_reports/pickers/frmReportRange.h"
#include "operating_room/frmStaff.h"
#include "operating_room/index/frmPatientIndexOR.h"
#include "operating_room/record/frmChart.h"
#include "operating_room/requests/frmScheduleRequestStatus.h"
#include "operating_room/scheduler/frmOthers.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "operating_room/tagging/frmORTag.h"
#include "patients/lookups/frmListERAdmission.h"
#include "patients/lookups/frmPastConsultation.h"
#include "patients/lookups/frmPatientIndex.h"
#include "patients/lookups/frmRegisteredERPatient.h"
#include "patients/search/frmMasterSearch.h"
#include "receivables/CdfFund.h"
#include "receivables/frmAdjustmentSlip.h"
#include "receivables/frmBalanceCheck.h"
#include "receivables/frmCashCM.h"
#include "receivables/frmSearchRecievable.h"
#include "registration/dialogs/frmCheckData.h"
#include "registration/dialogs/frmMessage.h"
#include "registration/dialogs/frmPatientRegType.h"
#include "registration/dialogs/frmRegConfirm.h"
#include "registration/window/frmRegister.h"
#include "requests/cytology/frmCytology.h"
#include "requests/details/frmRemarks.h"
#include "requests/details/frmRequestingDoctor.h"
#include "requests/entry/frmRequest.h"
#include "requests/forms/frmPrintRequestForm.h"
#include "requests/forms/frmReprintLabForm.h"
#include "requests/forms/frmReprintLabFormBRLO.h"
#include "requests/forms/frmRequestReprint.h"
#include "requests/hemodialysis/frmNotificationforHemodialysis.h"
#include "requests/pickers/frmExamPicker.h"
#include "results/alerts/frmAutoPrint.h"
#include "results/alerts/frmLBAbnormal.h"
#include "results/alerts/frmPanicValues.h"
#include "results/alerts/frmXray.h"
#include "results/laboratory/frmSelectLabExam.h"
#include "session/alerts/frmDcrMessage.h"
#include "session/alerts/frmMessageAlert.h"
#include "session/dialogs/frmCMRemarks.h"
#include "session/dialogs/frmCustomMessage.h"
#include "session/dialogs/frmProperties.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/mainwindow/frmSplash.h"
#include "session/picklist/frmSearcher.h"
#include "session/reports/frmReportMedicationsheet.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Modal.h"
#include "requests/pickers/PickerMembers.h"
#include "session/shared/MdiHost.h"
#include "tests/app/WiredProgram.h"
#include "tests/support/Keys.h"
#include "tests/support/CloseBox.h"

namespace {

// What Esc does in the window.
enum class Esc {
    Nothing,     // the window stays as it was, nothing asked
    Closes,      // the window closes, as its Close (Cancel, Exit) does, nothing asked
    Asks,        // its Close's question (answered No here): the window stays
    Elsewhere,   // the window's Esc is another change's to give; only its presence is checked
};

// What the close box does in the window, with nothing typed.
enum class CloseBox {
    AsEsc,   // asks as Esc does where Esc asks the Close's question; closes at once otherwise
    Closes,  // closes, as its Close does, nothing asked
    Asks,    // its Close's question (answered No here): the window stays
};

struct Row {
    const char* name;  // the class
    std::function<QDialog*()> make;
    Esc esc;
    const char* question = nullptr;  // Asks: the question Close asks
    const char* box = nullptr;       // the control Esc is pressed in; none: the first box of the window
    bool modeless = false;           // shown through the MDI host, as its opener shows it
    CloseBox closeBox = CloseBox::AsEsc;
};

template <class Window, class... Args>
std::function<QDialog*()> Make(Args... args)
{
    return [=] { return new Window(args...); };
}

const QList<QStringList> kPickRows{{"A1", "ONE"}, {"B2", "TWO"}};

std::vector<Row> Rows()
{
    using namespace discharge_instructions;
    static frmDCRInstructionMedicationSheetNew* planTarget = nullptr;
    return {
        // The validations: Esc anywhere empties the answer and closes.
        {"frmTransaction_UserValidation", Make<frmTransaction_UserValidation>(), Esc::Closes, nullptr, "txtRemarks"},
        {"frmSupervisorAccessCode", Make<frmSupervisorAccessCode>(), Esc::Closes},
        // Windows whose Close asks first: Esc asks the same question.
        {"frmChart", Make<operating_room::frmChart>(), Esc::Asks, "Are you sure to close this window?", "txtRemarks"},
        {"frmHBPSCaseRate", Make<frmHBPSCaseRate>(), Esc::Asks, "Are you sure you want to leave this form?", "txtRemarks"},
        {"frmAssessmentClinical", Make<assessment::frmAssessmentClinical>(), Esc::Asks, "Are you sure you want to leave Clinical Assessment?",
         nullptr, true},
        // Esc in its grid moves to Close; Esc there asks.
        {"frmReturn", Make<frmReturn>(), Esc::Asks, "Are you sure to leave this window?", "cmdClose"},
        // Exit asks only while a view holds unsaved marks; Close asks only while requests are entered.
        {"frmAnatomicalDiagram", Make<frmAnatomicalDiagram>(), Esc::Closes},
        {"frmPHEntry", Make<frmPHEntry>(), Esc::Closes},
        {"frmPHEntrywithDosage", Make<frmPHEntrywithDosage>(), Esc::Closes},
        {"frmPHEntrywithRouting", Make<frmPHEntrywithRouting>(), Esc::Closes},
        {"frmCSREntry", Make<frmCSREntry>(), Esc::Closes},
        // Look-ups, lists, pickers, viewers and the dialogs that hand a value back: Esc is their Close,
        // Cancel or Exit, or their close box where they have no button.
        {"frmPickList", [] { return new components::frmPickList("frmCodeSearchList", "Codes", {"Code", "Description"}, kPickRows); }, Esc::Closes},
        {"frmPatientSheet", [] { return new Quorix_User::frmPatientSheet("frmPatientSheet", "Patient", {{"Name", "DELA CRUZ"}}); }, Esc::Closes},
        {"frmLogin", [] { return new Quorix_User::frmLogin(*session::App().session.CurrentUser, Quorix_User::frmLogin::Purpose::ConfirmUser); },
         Esc::Closes},
        {"frmMasterSearch", Make<frmMasterSearch>(), Esc::Closes},
        {"frmPatientIndex", Make<frmPatientIndex>(), Esc::Closes, nullptr, "txtHospNum"},
        {"frmPatientIndexOR", Make<operating_room::frmPatientIndexOR>(), Esc::Closes, nullptr, "txtHospNum"},
        {"frmListERAdmission", Make<frmListERAdmission>(), Esc::Closes},
        {"frmPastConsultation", Make<frmPastConsultation>(), Esc::Closes},
        {"frmRegisteredERPatient", Make<frmRegisteredERPatient>(), Esc::Closes},
        {"frmSearchHCP", [] {
             planTarget = new frmDCRInstructionMedicationSheetNew;
             auto* search = new frmSearchHCP(*planTarget);
             QObject::connect(search, &QObject::destroyed, [] { delete planTarget; planTarget = nullptr; });
             return search;
         },
         Esc::Closes},
        {"frmPendingReturnedItems", Make<frmPendingReturnedItems>(), Esc::Closes},
        {"frmListPosted", Make<frmListPosted>(), Esc::Closes},
        {"frmPharmacyRequest", Make<frmPharmacyRequest>(), Esc::Closes},
        {"frmListPackage", Make<charges::frmListPackage>(), Esc::Closes},
        {"frmDoctorsFee", Make<charges::frmDoctorsFee>(), Esc::Closes},
        {"frmMarkUp", Make<charges::frmMarkUp>(), Esc::Closes},
        {"frmConfirmLOAandApprovalNo", Make<frmConfirmLOAandApprovalNo>(), Esc::Closes},
        {"frmSpecificProcedure", Make<frmSpecificProcedure>(nullptr), Esc::Closes},
        {"frmSpecificDiagnosis", Make<frmSpecificDiagnosis>(nullptr), Esc::Closes},
        {"frmCSFDoctors", Make<frmCSFDoctors>(), Esc::Closes},
        {"frmPHICRVS", Make<frmPHICRVS>(), Esc::Closes},
        {"frmCdfViewing", Make<receivables::frmCdfViewing>(), Esc::Closes},
        {"frmSearchRecievable", Make<receivables::frmSearchRecievable>(), Esc::Closes},
        {"frmProperties", Make<frmProperties>(), Esc::Closes},
        {"frmSearcher", Make<frmSearcher>(), Esc::Closes},
        {"frmReportMedicationsheet", Make<frmReportMedicationsheet>(), Esc::Closes},
        {"frmCMRemarks", Make<frmCMRemarks>(), Esc::Closes},
        {"frmDcrMessage", Make<session::frmDcrMessage>(), Esc::Closes},
        {"frmInfo", Make<frmInfo>(), Esc::Closes},
        {"frmSelectLabExam", Make<frmSelectLabExam>(), Esc::Closes},
        {"frmPanicValues", Make<frmPanicValues>(), Esc::Closes},
        {"frmAutoPrint", Make<frmAutoPrint>(), Esc::Closes},
        {"frmLBAbnormal", Make<frmLBAbnormal>(), Esc::Closes},
        {"frmXray", Make<frmXray>(), Esc::Closes},
        {"frmExamPicker", [] { return new frmExamPicker(requests::PickerMembers().front()); }, Esc::Closes},
        {"frmRequestReprint", Make<frmRequestReprint>(), Esc::Closes},
        {"frmReprintLabForm", Make<frmReprintLabForm>(), Esc::Closes},
        {"frmReprintLabFormBRLO", Make<frmReprintLabFormBRLO>(), Esc::Closes},
        {"frmRevokeDischarge", Make<er_record::frmRevokeDischarge>(), Esc::Closes},
        {"frmDischargeNotice", Make<er_record::frmDischargeNotice>(), Esc::Closes},
        {"frmUserLogs", Make<frmUserLogs>(), Esc::Closes},
        {"frmCensusbyShift", Make<frmCensusbyShift>(), Esc::Closes},
        {"frmReportDate", Make<frmReportDate>(), Esc::Closes},
        {"frmReportMonth", Make<frmReportMonth>(), Esc::Closes},
        {"frmReportYear", Make<frmReportYear>(), Esc::Closes},
        {"frmReport", Make<frmReport>(), Esc::Closes},
        {"frmReportwithTime", Make<frmReportwithTime>(), Esc::Closes},
        {"frmReportRange", Make<frmReportRange>(), Esc::Closes},
        {"frmStockMonitoring", Make<frmStockMonitoring>(), Esc::Closes},
        {"frmScheduleRequestStatus", Make<operating_room::frmScheduleRequestStatus>(), Esc::Closes},
        {"frmSOP", Make<chart::frmSOP>(), Esc::Closes},
        {"frmSOPDetails", Make<chart::frmSOPDetails>(), Esc::Closes},
        {"frmClinicalAssessmentRemarks", Make<assessment::frmClinicalAssessmentRemarks>(), Esc::Closes},
        // Forms whose typing is the work and whose Close asks nothing, and windows left only through their
        // own buttons: Esc does nothing.
        {"frmStaff", Make<operating_room::frmStaff>(), Esc::Nothing, nullptr, "Text1"},
        {"frmHtWt", Make<frmHtWt>(), Esc::Nothing},
        {"frmPostDiet", Make<frmPostDiet>(), Esc::Nothing},
        {"frmPrecautions", Make<frmPrecautions>(), Esc::Nothing},
        {"frmDoctors", Make<frmDoctors>(), Esc::Nothing},
        {"frmFluid", Make<frmFluid>(), Esc::Nothing},
        {"frmIncident", Make<frmIncident>(), Esc::Nothing},
        {"frmRegister", Make<frmRegister>(), Esc::Nothing, nullptr, nullptr, true},
        {"frmRegConfirm", Make<frmRegConfirm>(), Esc::Nothing},
        // No button of the open-registration choice is its cancel button: it is left through one of them.
        {"frmMessage", Make<frmMessage>(), Esc::Nothing},
        {"frmPatientRegType", Make<frmPatientRegType>(), Esc::Nothing},
        {"frmCheckData", Make<frmCheckData>(), Esc::Nothing},
        // The discharge sheet has no title bar; Alt+F4 runs its Close, which asks whatever was typed.
        {"frmDCRInstructionMedicationSheetNew", Make<frmDCRInstructionMedicationSheetNew>(), Esc::Nothing, "Are you sure to close the window? Unsaved data will be lost.", nullptr, false, CloseBox::Asks},
        {"frmDCRInstructionMedicationSheet", Make<frmDCRInstructionMedicationSheet>(), Esc::Nothing, "Are you sure to close the window? Unsaved data will be lost.", nullptr, false, CloseBox::Asks},
        {"frmDCRInstructionMedicationSheetNYB", Make<frmDCRInstructionMedicationSheetNYB>(), Esc::Nothing, "Are you sure to close the window? Unsaved data will be lost.", nullptr, false, CloseBox::Asks},
        {"frmHCPTemplate", Make<frmHCPTemplate>(), Esc::Nothing},
        {"frmChargeSlipVerification", Make<frmChargeSlipVerification>(), Esc::Nothing},
        {"frmMarkupSettings", Make<charges::frmMarkupSettings>(), Esc::Nothing},
        {"frmPipe", Make<charges::frmPipe>(), Esc::Nothing},
        {"frmInputMarkUp", Make<charges::frmInputMarkUp>(), Esc::Nothing},
        {"frmHBPS", Make<frmHBPS>(), Esc::Nothing},
        {"frmBalanceCheck", Make<frmBalanceCheck>(), Esc::Nothing},
        {"frmCashCM", Make<receivables::frmCashCM>(), Esc::Nothing},
        {"frmAdjustmentSlip", Make<receivables::frmAdjustmentSlip>(), Esc::Nothing},
        {"frmSplash", Make<session::frmSplash>(), Esc::Nothing},
        {"frmCustomMessage", Make<frmCustomMessage>(), Esc::Nothing},
        {"frmMessageAlert", Make<session::frmMessageAlert>(), Esc::Nothing},
        {"frmNotificationforHemodialysis", Make<requests::frmNotificationforHemodialysis>(session::StayValues()), Esc::Nothing},
        {"frmRequest", Make<frmRequest>(), Esc::Nothing},
        {"frmCytology", Make<requests::frmCytology>(), Esc::Nothing},
        {"frmPrintRequestForm", Make<frmPrintRequestForm>(), Esc::Nothing},
        {"frmRequestingDoctor", Make<frmRequestingDoctor>(), Esc::Nothing},
        {"frmRemarks", Make<frmRemarks>(), Esc::Nothing},
        {"frmMedCert", Make<er_record::frmMedCert>(), Esc::Nothing},
        {"frmUpdateERRecord", Make<frmUpdateERRecord>(), Esc::Nothing},
        {"frmDischargeMenu", Make<er_record::frmDischargeMenu>(), Esc::Nothing},
        {"frmClearPatient", Make<er_record::frmClearPatient>(), Esc::Nothing},
        {"frmBuildFile", Make<frmBuildFile>(), Esc::Nothing},
        {"frmUserRights", Make<frmUserRights>(), Esc::Nothing},
        {"frmOthers", Make<operating_room::frmOthers>(), Esc::Nothing},
        {"frmORTag", Make<operating_room::frmORTag>(), Esc::Nothing},
        // PSI READING's Esc acts as its Exit, given by the change that mends its lines.
        {"frmPSIReading", Make<charges::frmPSIReading>(), Esc::Elsewhere},
    };
}

// The first control of the window a user types in.
QWidget* FirstBox(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
             qobject_cast<QAbstractItemView*>(control)) &&
            control->isVisibleTo(&window) && control->isEnabled() && !qobject_cast<QLineEdit*>(control->parentWidget()))
            return control;
    return &window;
}

// The classes built on QDialog, by their sources: those built on it directly and those built on one of them.
struct DialogClasses {
    QSet<QString> all;
    QSet<QString> leaves;  // those no other is built on: each is a window of its own
};

DialogClasses FindDialogClasses()
{
    static const QRegularExpression declaration(QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:[\w:]+::)?(\w+))"));
    QHash<QString, QString> bases;
    const QString root = QStringLiteral(ER_SOURCE_DIR);
    QDirIterator files(root, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = declaration.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            bases.insert(found.captured(1), found.captured(2));
        }
    }
    QSet<QString> dialogs{QStringLiteral("QDialog")};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = bases.cbegin(); it != bases.cend(); ++it)
            if (dialogs.contains(it.value()) && !dialogs.contains(it.key())) {
                dialogs.insert(it.key());
                grew = true;
            }
    }
    dialogs.remove(QStringLiteral("QDialog"));
    QSet<QString> leaves = dialogs;
    for (auto it = bases.cbegin(); it != bases.cend(); ++it)
        if (dialogs.contains(it.key()))
            leaves.remove(it.value());
    return {dialogs, leaves};
}

// What pressing Esc or the close box did: the window still shown, or gone, and the questions asked.
struct Seen {
    bool shownAfter = false;
    bool gone = false;  // closed with its frame in the area, which deletes both
    QStringList asked;
};

class EscapeKeyTest : public wiring_test::WiredAreaTest {
protected:
    void SetUp() override
    {
        WiredAreaTest::SetUp();
        // The windows the program shows in its area are seen only while the main window is.
        Window().show();
    }

    // Shows the window as its opener does, presses Esc in the box (or the window's close box) and answers
    // No to a question.
    Seen PressEsc(const Row& row, QDialog& window, bool closeBox = false)
    {
        Seen seen;
        const auto press = [&] {
            window.show();
            window.activateWindow();
            QApplication::processEvents();
            QWidget* box = row.box ? window.findChild<QWidget*>(QLatin1String(row.box)) : FirstBox(window);
            EXPECT_NE(box, nullptr) << row.box;
            if (!box)
                return;
            box->setFocus();
            const qsizetype before = Ui().Boxes().size();
            // A box that nothing answers fails the test: only a window that asks gets its No.
            if (closeBox ? CloseBoxOf(row) == CloseBox::Asks : row.esc == Esc::Asks)
                Ui().Answer(ui::Button::No);
            const QPointer<QDialog> alive = &window;
            if (closeBox)
                PressTheCloseBox(window);
            else
                Press(*box, Qt::Key_Escape, QStringLiteral("\x1b"));
            QApplication::processEvents();
            for (const ui::BoxRecord& asked : Ui().Boxes().mid(before))
                seen.asked << asked.text;
            seen.gone = !alive;
            if (seen.gone)
                return;
            seen.shownAfter = window.isVisible();
            window.hide();
        };
        if (row.modeless) {
            session::ShowMdiChild(&window);
            press();
        } else {
            const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
            Ui().OnModal(name, [&](QDialog&) { press(); });
            ui::RunModal(window);
        }
        return seen;
    }

public:
    static CloseBox CloseBoxOf(const Row& row)
    {
        if (row.closeBox != CloseBox::AsEsc)
            return row.closeBox;
        return row.esc == Esc::Asks ? CloseBox::Asks : CloseBox::Closes;
    }
};

TEST_F(EscapeKeyTest, EveryDialogWindowHasARowAndEachRowIsADialogWindow)
{
    QSet<QString> rows;
    for (const Row& row : Rows())
        rows.insert(QLatin1String(row.name));
    const DialogClasses dialogs = FindDialogClasses();
    EXPECT_GT(dialogs.leaves.size(), 90) << "the walk over the sources found the windows";
    QStringList missing = (dialogs.leaves - rows).values();
    QStringList unknown = (rows - dialogs.all).values();
    missing.sort();
    unknown.sort();
    EXPECT_TRUE(missing.isEmpty()) << "windows built on QDialog without a row: " << missing.join(u' ').toStdString();
    EXPECT_TRUE(unknown.isEmpty()) << "rows naming no window built on QDialog: " << unknown.join(u' ').toStdString();
}

// What a key or the close box is to do to a window, against what it did: empty when it did that.
QString FaultOf(Esc expected, const char* question, const Seen& seen)
{
    switch (expected) {
    case Esc::Nothing:
        if (seen.shownAfter == false || !seen.asked.isEmpty())
            return QStringLiteral("should do nothing");
        break;
    case Esc::Closes:
        if (seen.shownAfter || !seen.asked.isEmpty())
            return QStringLiteral("should close as its Close does, asking nothing");
        break;
    case Esc::Asks:
        if (!seen.shownAfter || seen.asked != QStringList{QLatin1String(question)})
            return QStringLiteral("should ask \"%1\" and stay on No").arg(QLatin1String(question));
        break;
    case Esc::Elsewhere:
        break;
    }
    return {};
}

// Esc or the close box (press) on every window of the table; the faults, a line each.
QStringList WalkEveryWindow(const std::function<Seen(const Row&, QDialog&)>& press, const std::function<Esc(const Row&)>& expected)
{
    QStringList faults;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        if (row.esc == Esc::Elsewhere)
            continue;
        std::unique_ptr<QDialog> window(row.make());
        const Seen seen = press(row, *window);
        // A window in the MDI area goes with its frame.
        if (seen.gone)
            window.release();
        else if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
            window.release();
            delete frame;
        }
        const QString fault = FaultOf(expected(row), row.question, seen);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1 %2: %3, asked [%4]")
                          .arg(QLatin1String(row.name), fault, seen.shownAfter ? QStringLiteral("still shown") : QStringLiteral("closed"),
                               seen.asked.join(u'|'));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return faults;
}

TEST_F(EscapeKeyTest, EscDoesWhatEachWindowGivesItAndNeverClosesOneSilently)
{
    const QStringList faults =
        WalkEveryWindow([this](const Row& row, QDialog& window) { return PressEsc(row, window); }, [](const Row& row) { return row.esc; });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(EscapeKeyTest, TheCloseBoxDoesWhatEachWindowsCloseDoesQuestionIncluded)
{
    const QStringList faults = WalkEveryWindow([this](const Row& row, QDialog& window) { return PressEsc(row, window, true); }, [](const Row& row) {
        return CloseBoxOf(row) == CloseBox::Asks ? Esc::Asks : Esc::Closes;
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A window holding typed work: the close box asks, No keeps the window with what was typed, Yes closes it.
TEST_F(EscapeKeyTest, TheCloseBoxOfAWindowHoldingTypedWorkAsksAndKeepsItOnNo)
{
    struct Typed {
        const char* name;
        std::function<QDialog*()> make;
        std::function<void(QDialog&)> type;  // what the nurse types, once the window shows
        std::function<bool(QDialog&)> kept;  // what she typed is still there
        const char* question;
        bool modeless = false;
    };
    const auto remarks = [](QDialog& window) { return window.findChild<QLineEdit*>("txtRemarks"); };
    const auto notes = [](QDialog& window) { return window.findChild<QPlainTextEdit*>("txtRemarks"); };
    // A window whose Close asks nothing: the text typed, key by key, into its box (after the clicks that
    // open the box for typing) is work the close box asks about in the window's words.
    const auto typedInto = [](const char* name, std::function<QDialog*()> make, const char* box, const QString& text, const char* question,
                              bool modeless = false, std::function<void(QDialog&)> before = {}) {
        const auto held = [box](QDialog& w) {
            if (auto* line = w.findChild<QLineEdit*>(QLatin1String(box)))
                return line->text();
            auto* plain = w.findChild<QPlainTextEdit*>(QLatin1String(box));
            return plain ? plain->toPlainText() : QString();
        };
        return Typed{name, std::move(make),
                     [=](QDialog& w) {
                         if (before)
                             before(w);
                         auto* control = w.findChild<QWidget*>(QLatin1String(box));
                         ASSERT_NE(control, nullptr) << box;
                         control->setFocus();
                         Type(*control, text);
                         ASSERT_TRUE(held(w).contains(text, Qt::CaseInsensitive)) << "the typing reached " << box;
                     },
                     [=](QDialog& w) { return held(w).contains(text, Qt::CaseInsensitive); }, question, modeless};
    };
    const std::vector<Typed> rows = {
        typedInto("frmHtWt", Make<frmHtWt>(), "txtHeight_1", "170", "Are you sure you want to leave Height and Weight Entry?"),
        typedInto("frmPostDiet", Make<frmPostDiet>(), "txtRemarks", "NPO AFTER MIDNIGHT", "Are you sure you want to leave Post New Diet?"),
        typedInto("frmPrecautions", Make<frmPrecautions>(), "txtPrecautions", "FALL RISK", "Are you sure you want to leave Precautions Entry?",
                  false, [](QDialog& w) { static_cast<frmPrecautions&>(w).cmdBtn[1]->click(); }),
        typedInto("frmDoctors", Make<frmDoctors>(), "txtDoctor_0", "D1000", "Are you sure you want to leave Doctors?"),
        typedInto("frmFluid", Make<frmFluid>(), "txtOral_0", "250", "Are you sure you want to leave Fluid Intake and Output Entry?"),
        typedInto("frmIncident", Make<frmIncident>(), "txtNOI", "FELL FROM A LADDER", "Are you sure you want to leave Incident Details?"),
        typedInto("frmRegister", Make<frmRegister>(), "txtName(0)", "REYES",
                  "Unsaved data will be lost. Are you sure you want to leave Patient Registration?", true),
        typedInto("frmUpdateERRecord", Make<frmUpdateERRecord>(), "txtFindings", "FRACTURE, LEFT RADIUS",
                  "Are you sure you want to leave Update Emergency Room Record?"),
        typedInto("frmMedCert", Make<er_record::frmMedCert>(), "txtFindings", "CONTUSION, LEFT KNEE",
                  "Are you sure you want to leave Medical Certificate?"),
        typedInto("frmHBPS", Make<frmHBPS>(), "txtMedDiagnosis", "ACUTE GASTROENTERITIS", "Are you sure you want to leave Discharge Order?"),
        typedInto("frmNotificationforHemodialysis", Make<requests::frmNotificationforHemodialysis>(session::StayValues()), "txtDiagnosis",
                  "CKD STAGE 5", "Are you sure you want to leave Notification for Hemodialysis?"),
        typedInto("frmCytology", Make<requests::frmCytology>(), "txtRemarks", "PAP SMEAR", "Are you sure you want to leave the Cytology Request?"),
        typedInto("frmCheckData", Make<frmCheckData>(), "txtEntry(0)", "PNEUMONIA",
                  "Are you sure you want to leave without saving the missing information?"),
        typedInto("frmHCPTemplate", Make<frmHCPTemplate>(), "txtHCP_0", "WOUND CARE", "Are you sure you want to leave Home Care Plan - Template Entry?",
                  false, [](QDialog& w) { static_cast<frmHCPTemplate&>(w).btnAdd->click(); }),
        typedInto("frmMarkupSettings", Make<charges::frmMarkupSettings>(), "txtDesc", "SENIOR", "Are you sure you want to leave Mark Up Settings?",
                  false, [](QDialog& w) { static_cast<charges::frmMarkupSettings&>(w).cmdAdd->click(); }),
        typedInto("frmRemarks", Make<frmRemarks>(), "txtRemarks", "FASTING", "Are you sure you want to leave Other Request Details?"),
        typedInto("frmRequestingDoctor", Make<frmRequestingDoctor>(), "txtRequestingDoctor_1", "D1000",
                  "Are you sure you want to leave Enter Requesting Doctor?"),
        typedInto("frmInputMarkUp", Make<charges::frmInputMarkUp>(), "txtMarkup", "25", "Are you sure you want to leave Mark Up Amount?"),
        typedInto("frmORTag", Make<operating_room::frmORTag>(), "txtRemarks", "FOR APPENDECTOMY",
                  "Are you sure you want to leave the operation tag?"),
        typedInto("frmClearPatient", Make<er_record::frmClearPatient>(), "txtClearRemarks", "NO PENDING CHARGES",
                  "Are you sure you want to leave Clear Patient for Discharge?"),
        typedInto("frmAdjustmentSlip", Make<receivables::frmAdjustmentSlip>(), "txtRemarks", "DEPOSIT APPLIED",
                  "Are you sure you want to leave Adjustment Slip Printing?"),
        typedInto("frmOthers", Make<operating_room::frmOthers>(), "txtBO", "AWAITING",
                  "Are you sure you want to leave Clearance Details? What you marked will not be kept."),
        {"frmChart", Make<operating_room::frmChart>(), [&](QDialog& w) { remarks(w)->setText("TYPED"); },
         [&](QDialog& w) { return remarks(w)->text() == "TYPED"; }, "Are you sure to close this window?"},
        {"frmHBPSCaseRate", Make<frmHBPSCaseRate>(), [&](QDialog& w) { notes(w)->setPlainText("TYPED"); },
         [&](QDialog& w) { return notes(w)->toPlainText() == "TYPED"; }, "Are you sure you want to leave this form?"},
        {"frmAssessmentClinical", Make<assessment::frmAssessmentClinical>(),
         [](QDialog& w) { static_cast<assessment::frmAssessmentClinical&>(w).entry->txtEntry->setText("TYPED"); },
         [](QDialog& w) { return static_cast<assessment::frmAssessmentClinical&>(w).entry->txtEntry->text() == "TYPED"; },
         "Are you sure you want to leave Clinical Assessment?", true},
        {"frmBuildFile", Make<frmBuildFile>(), [](QDialog& w) { static_cast<frmBuildFile&>(w).txtDoctorID->setText("D001"); },
         [](QDialog& w) { return static_cast<frmBuildFile&>(w).txtDoctorID->text() == "D001"; }, "Are you sure you want to leave Build File?"},
        {"frmUserRights",
         [] {
             auto* window = new frmUserRights;
             window->Form_Load();
             return window;
         },
         [this](QDialog& w) {
             auto& rights = static_cast<frmUserRights&>(w);
             rights.users->txtEmployeeID->setText(TestUser());
             rights.PickUser();
             ASSERT_GT(rights.lstRights->count(), 0);
             rights.lstRights->item(0)->setSelected(!rights.lstRights->item(0)->isSelected());
         },
         [](QDialog& w) { return static_cast<frmUserRights&>(w).cmdSave->isEnabled(); }, "Are you sure you want to leave User Rights?"},
    };
    for (const Typed& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> window(row.make());
        const auto run = [&] {
            window->show();
            QApplication::processEvents();
            row.type(*window);
            const qsizetype before = Ui().Boxes().size();
            Ui().Answer(ui::Button::No);
            PressTheCloseBox(*window);
            QStringList asked;
            for (const ui::BoxRecord& box : Ui().Boxes().mid(before))
                asked << box.text;
            EXPECT_EQ(asked, QStringList{QLatin1String(row.question)});
            EXPECT_TRUE(window->isVisible()) << "closed on No";
            EXPECT_TRUE(row.kept(*window)) << "what was typed is gone";
            Ui().Answer(ui::Button::Yes);
            const QPointer<QDialog> alive = window.get();
            PressTheCloseBox(*window);
            QApplication::processEvents();
            if (!alive) {  // closed with its frame in the area, which deletes both
                window.release();
                return;
            }
            EXPECT_FALSE(window->isVisible()) << "stayed on Yes";
            window->hide();
        };
        if (row.modeless) {
            session::ShowMdiChild(window.get());
            run();
            if (!window)
                continue;
            if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
                window.release();
                delete frame;
            }
        } else {
            Ui().OnModal(QLatin1String(row.name), [&](QDialog&) { run(); });
            ui::RunModal(*window);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A box that holds typed text and has no Cancel: Esc and the close box keep the text, as Ok does.
TEST_F(EscapeKeyTest, EscAndTheCloseBoxOfTheRemarksBoxKeepTheRemarkAsOkDoes)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Esc");
        Ui().OnModal(QStringLiteral("frmClinicalAssessmentRemarks"), [&](QDialog& dialog) {
            auto& box = static_cast<assessment::frmClinicalAssessmentRemarks&>(dialog);
            box.show();
            QApplication::processEvents();
            EXPECT_EQ(box.focusWidget(), box.txtRemarks) << "the keys are in the remark's box from the start";
            box.txtRemarks->setPlainText("FASTING SINCE 6 AM");
            if (closeBox)
                PressTheCloseBox(box);
            else
                Press(*box.txtRemarks, Qt::Key_Escape, QStringLiteral("\x1b"));
            EXPECT_FALSE(box.isVisible());
            box.hide();
        });
        assessment::frmClinicalAssessmentRemarks::Show(QStringLiteral("X001"), QStringLiteral("XR"));
        EXPECT_EQ(assessment::Assessments().ClinicalAssessmentRemarks, QStringLiteral("FASTING SINCE 6 AM"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The OR schedule request, a window of the main window's area: remarks typed for the request are work its
// close box asks about; No keeps the window and the remarks, Yes closes it.
TEST_F(EscapeKeyTest, TheCloseBoxOfTheORScheduleRequestAsksBeforeTypedRemarksAreLost)
{
    const QPointer<operating_room::frmScheduler> window = new operating_room::frmScheduler;
    session::ShowMdiChild(window.data());
    QApplication::processEvents();
    auto* remarks = window->findChild<QPlainTextEdit*>(QStringLiteral("txtScheduleRemarks"));
    ASSERT_NE(remarks, nullptr);
    remarks->setFocus();
    Type(*remarks, QStringLiteral("NEEDS ICU BED"));
    const QString question = QStringLiteral("Are you sure you want to leave OR Schedule Request Entry?");
    Ui().Answer(ui::Button::No);
    PressTheCloseBox(*window);
    QApplication::processEvents();
    ASSERT_FALSE(window.isNull()) << "closed on No";
    EXPECT_TRUE(window->isVisible()) << "closed on No";
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral("NEEDS ICU BED"));
    ASSERT_FALSE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Ui().Boxes().last().text, question);
    Ui().Answer(ui::Button::Yes);
    PressTheCloseBox(*window);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "stayed on Yes";
    if (window)
        delete window->parentWidget();
}

// The medicine entry windows: a medicine typed in the entry box and not yet entered is lost as an entered
// line is, so Esc and the close box ask Close's question; No keeps the window and the typing.
TEST_F(EscapeKeyTest, EscAndTheCloseBoxOfTheMedicineEntryAskBeforeATypedMedicineIsLost)
{
    const std::vector<std::pair<const char*, std::function<medication::WardRequestWindow*()>>> windows = {
        {"frmPHEntry", [] { return new frmPHEntry; }},
        {"frmPHEntrywithDosage", [] { return new frmPHEntrywithDosage; }},
        {"frmPHEntrywithRouting", [] { return new frmPHEntrywithRouting; }},
        {"frmCSREntry", [] { return new frmCSREntry; }},
    };
    const QString question = QStringLiteral("You will lose entered requests. Do you want to close the window?");
    for (const auto& [name, make] : windows)
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(name) + (closeBox ? " close box" : " Esc"));
            std::unique_ptr<medication::WardRequestWindow> window(make());
            window->Form_Load();
            Ui().OnModal(QLatin1String(name), [&](QDialog&) {
                window->show();
                QApplication::processEvents();
                auto* entry = window->findChild<QLineEdit*>(QStringLiteral("txtEntry"));
                ASSERT_NE(entry, nullptr);
                ASSERT_FALSE(entry->isHidden());
                entry->setFocus();
                Type(*entry, QStringLiteral("AMOX"));
                ASSERT_EQ(entry->text(), QStringLiteral("AMOX")) << "the typing reached the entry box";
                const qsizetype before = Ui().Boxes().size();
                Ui().Answer(ui::Button::No);
                if (closeBox)
                    PressTheCloseBox(*window);
                else
                    Press(*entry, Qt::Key_Escape, QStringLiteral("\x1b"));
                QApplication::processEvents();
                QStringList asked;
                for (const ui::BoxRecord& box : Ui().Boxes().mid(before))
                    asked << box.text;
                EXPECT_EQ(asked, QStringList{question});
                EXPECT_TRUE(window->isVisible()) << "closed on No";
                EXPECT_TRUE(entry->text().contains(QStringLiteral("AMOX"), Qt::CaseInsensitive)) << "the typed medicine is gone";
                Ui().Answer(ui::Button::Yes);
                if (closeBox)
                    PressTheCloseBox(*window);
                else
                    Press(*entry, Qt::Key_Escape, QStringLiteral("\x1b"));
                QApplication::processEvents();
                EXPECT_FALSE(window->isVisible()) << "stayed on Yes";
                window->hide();
            });
            ui::RunModal(*window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// The input box hands back nothing on Esc, as on Cancel.
TEST_F(EscapeKeyTest, EscInTheInputBoxIsCancel)
{
    Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
        box.show();
        auto* text = box.findChild<QLineEdit*>(QStringLiteral("txtInput"));
        ASSERT_NE(text, nullptr);
        text->setFocus();
        Press(*text, Qt::Key_Escape, QStringLiteral("\x1b"));
        EXPECT_FALSE(box.isVisible());
    });
    EXPECT_EQ(ui::InputBox(nullptr, QStringLiteral("Reason:"), QStringLiteral("Reason"), QStringLiteral("TYPED")), QString());
}

}  // namespace
