// Every box a nurse or clerk types in, window by window, is either held to the column its text is kept in
// before anyone signs (a save's list of checked boxes names it, with the caption its refusal gives) or is
// listed with why its text never reaches the server as typed: a search, a code that is looked up, a number
// or a date read as one, a password, a box only shown. A window with a box in no list fails, as does a box
// the list names that the window no longer has, and a checked box whose caption no save's list gives.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QTextEdit>
#include <functional>
#include <iostream>
#include <memory>

#include "assessment/cash/frmCashAssessment.h"
#include "assessment/walkin/frmAssessmentEntry.h"
#include "charges/window/frmCharge.h"
#include "chart/window/frmFinal.h"
#include "medication/returns/frmReturn.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/profile/ClinicalSummaryPage.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/vitals/VitalSignsTab.h"
#include "operating_room/forms/OperationForms.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "receivables/update/frmRecievable.h"
#include "results/tab/ResultTabPage.h"
#include "session/mainwindow/mdiERMenu.h"
#include "tests/app/EverySave.h"
#include "tests/app/WiredProgram.h"
#include "assessment/clinical/frmAssessmentClinical.h"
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
#include "session/dialogs/frmCMRemarks.h"
#include "session/dialogs/frmCustomMessage.h"
#include "session/dialogs/frmProperties.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/picklist/frmSearcher.h"
#include "session/reports/frmReportMedicationsheet.h"
#include "requests/pickers/PickerMembers.h"

namespace {

using Make = std::function<std::unique_ptr<QWidget>()>;

template <class Window, class... Args>
Make Made(Args... args)
{
    return [=] { return std::unique_ptr<QWidget>(new Window(args...)); };
}

// What becomes of a box's text.
enum class Kind {
    Checked,  // a save's list of checked boxes names it: "box=Caption"
    Search,   // what a list or look-up is searched for; never stored
    Code,     // a code looked up in a catalogue before it is kept (its name shown beside it)
    Number,   // read as a number (or a time, an amount) and refused where it is none, before it is kept
    Date,     // a date, read and checked as one
    Sign,     // a user's code and password, or a reason the sign-in hands on (checked by the save it is for)
    Shown,    // shows what was loaded or worked out; typed text in it goes nowhere
    Own,      // the window's own work that a save of another window checks, named there
    Grid,     // the box of an entry grid's cells: each column's text is taken by its rule at Enter (a code
              // looked up, a number read) and what a save keeps of a cell goes through its checked list
    Printed,  // typed for a print only: nothing keeps it
};

struct Boxes {
    Kind kind;
    const char* names;  // blank-separated; Checked: "box=Caption" items separated by '|'
};

struct WalkedWindow {
    const char* name;
    Make make;
    QList<Boxes> boxes;
};

// The typed boxes of a window: line boxes (not those inside spin boxes, date editors or combo boxes), plain
// and rich text boxes, by name; a box that is never typed in (read-only) is not one.
QStringList TypedBoxesOf(QWidget& window)
{
    QList<QWidget*> boxes;
    for (QWidget* box : window.findChildren<QWidget*>()) {
        const auto* line = qobject_cast<QLineEdit*>(box);
        const auto* plain = qobject_cast<QPlainTextEdit*>(box);
        const auto* rich = qobject_cast<QTextEdit*>(box);
        if (!line && !plain && !rich)
            continue;
        if (line && (line->isReadOnly() || qobject_cast<QAbstractSpinBox*>(line->parentWidget()) ||
                     qobject_cast<QComboBox*>(line->parentWidget())))
            continue;
        if ((plain && plain->isReadOnly()) || (rich && rich->isReadOnly()))
            continue;
        boxes << box;
    }
    // A name several boxes share (a line of rows built alike) is told apart by the named frames around it.
    const auto named = [&window](QWidget* box, int depth) {
        QString name = box->objectName().isEmpty() ? QStringLiteral("<unnamed %1>").arg(QLatin1String(box->metaObject()->className()))
                                                   : box->objectName();
        for (QWidget* up = box->parentWidget(); depth > 0 && up && up != &window; up = up->parentWidget())
            if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
                name = up->objectName() + u'/' + name;
                --depth;
            }
        return name;
    };
    QStringList names;
    for (QWidget* box : boxes) {
        int depth = 0;
        const auto shared = [&](int d) {
            int same = 0;
            for (QWidget* other : boxes)
                same += named(other, d) == named(box, d) ? 1 : 0;
            return same > 1;
        };
        while (depth < 4 && shared(depth))
            ++depth;
        names << named(box, depth);
    }
    names.sort();
    return names;
}

std::vector<WalkedWindow> Windows();

class TypedBoxesTest : public wiring_test::WiredProgramTest {};

TEST_F(TypedBoxesTest, EveryTypedBoxIsCheckedBeforeTheSaveOrSaysWhyNot)
{
    const bool dump = QProcessEnvironment::systemEnvironment().contains(QStringLiteral("TYPED_BOXES_DUMP"));
    QSet<QString> captions;
    for (const auto& [save, boxes] : typed_boxes::EverySave())
        for (const modGlobals::SavedBox& box : boxes) {
            captions.insert(box.caption);
            if (dump)
                std::cout << "caption of " << save << ": " << box.caption.toStdString() << "\n";
        }
    QStringList faults;
    for (const WalkedWindow& w : Windows()) {
        std::unique_ptr<QWidget> window = w.make();
        const QStringList typed = TypedBoxesOf(*window);
        if (dump)
            std::cout << w.name << ": " << typed.join(u' ').toStdString() << "\n";
        QHash<QString, Kind> listed;
        for (const Boxes& group : w.boxes) {
            const QString names = QString::fromLatin1(group.names);
            const QStringList items = group.kind == Kind::Checked ? names.split(u'|', Qt::SkipEmptyParts)
                                                                  : names.split(u' ', Qt::SkipEmptyParts);
            for (const QString& item : items) {
                const QString box = item.section(u'=', 0, 0).trimmed();
                if (listed.contains(box))
                    faults << QStringLiteral("%1.%2 is listed twice").arg(QLatin1String(w.name), box);
                listed.insert(box, group.kind);
                if (group.kind == Kind::Checked && !captions.contains(item.section(u'=', 1)))
                    faults << QStringLiteral("%1.%2: no save checks a box \"%3\"").arg(QLatin1String(w.name), box, item.section(u'=', 1));
            }
        }
        for (const QString& box : typed)
            if (!listed.contains(box))
                faults << QStringLiteral("%1.%2: a typed box that no save checks and no list names").arg(QLatin1String(w.name), box);
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it)
            if (!typed.contains(it.key()))
                faults << QStringLiteral("%1.%2: listed, but the window has no such typed box").arg(QLatin1String(w.name), it.key());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The classes that hold typed boxes but are parts of the windows above, each with where it stands.
const QHash<QString, QString> kParts = {
    {"ChartBoxes", "the chart's header boxes, handed to its dialogs: frmFinal"},
    {"PersonHeader", "the patient indexes' header: frmPatientIndex, frmPatientIndexOR"},
    {"PersonIndexBoxes", "the patient indexes' search boxes: frmPatientIndex, frmPatientIndexOR"},
    {"AssessmentHeader", "the assessments' header: frmCashAssessment, frmAssessmentClinical, frmAssessmentEntry"},
    {"AssessmentControls", "the assessments' controls: frmCashAssessment, frmAssessmentClinical, frmAssessmentEntry"},
    {"VQPersonalSocialHistory", "the profile's history: ProfilePage"},
    {"VQMedicalHistory", "the profile's history: ProfilePage"},
    {"VQPastMedicalHistory", "the profile's history: ProfilePage"},
    {"VQFamilyMedicalHistory", "the profile's history: ProfilePage"},
    {"VQEntriesPhysicalExam", "the profile's physical examination: ProfilePage"},
    {"VQPhysicalExam", "the profile's physical examination: ProfilePage"},
    {"ItemEntryGrid", "the entry grid of Post Charges, the assessments, Receivable Update, the ward requests, the returns"},
    {"ReportPicker", "the report pickers: frmReportDate and the others"},
    {"OneDatePicker", "the report pickers: frmReportDate and the others"},
    {"PeriodPicker", "the report pickers: frmReportRange and the others"},
    {"StationUserSearch", "the user search of frmBuildFile, frmUserRights, frmUserLogs"},
    {"DischargeSheet", "the three discharge sheets"},
    {"WardRequestWindow", "the ward request windows: frmPHEntry and its variants, frmCSREntry"},
    {"ctrToolBar01", "the main window's toolbar: mdiERMenu"},
    {"ProfilePage", "a page of the chart: frmFinal"},
    {"ClinicalSummaryPage", "a page of the chart: frmFinal"},
    {"VitalSignsTab", "a page of the chart: frmFinal"},
    {"NursesNotesTab", "a page of the chart: frmFinal"},
    {"ResultTabPage", "a page of the chart: frmFinal"},
};

// Every class of the program that holds a typed box (a member QLineEdit, QPlainTextEdit or QTextEdit) is a
// window walked above or a part of one: a new window is not left out of the walk unseen.
TEST(TypedBoxWindows, EveryClassHoldingATypedBoxIsWalked)
{
    static const QRegularExpression member(QStringLiteral(R"(^\s*(QLineEdit|QPlainTextEdit|QTextEdit)\s*\*)"));
    static const QRegularExpression defined(QStringLiteral(R"(^(?:class|struct)\s+(\w+)\b[^;]*$)"));
    QSet<QString> walked;
    for (const WalkedWindow& w : Windows())
        walked.insert(QLatin1String(w.name));
    const QString root = QStringLiteral(ER_SOURCE_DIR);
    QStringList unwalked;
    QDirIterator files(root, QStringList{QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/")) ||
            relative.startsWith(QLatin1String("platform/")) || relative.startsWith(QLatin1String("bench/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString current;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (const QRegularExpressionMatch m = defined.match(line); m.hasMatch())
                current = m.captured(1);
            else if (member.match(line).hasMatch() && !current.isEmpty() && !walked.contains(current) && !kParts.contains(current))
                unwalked << relative + QStringLiteral(": ") + current;
        }
    }
    unwalked.removeDuplicates();
    EXPECT_TRUE(unwalked.isEmpty()) << unwalked.join(u'\n').toStdString();
}

// The three layouts of the discharge sheet hold the same boxes.
const QList<Boxes> kSheetBoxes = {{Kind::Checked,
    "txtActivityLevel=Activity Level|"
    "txtCheckInOn=On/In|"
    "txtCheckUp=Follow-up/Check-up With|"
    "txtConsideration=Other Considerations|"
    "txtDCRInstructions=Discharge Instructions|"
    "txtDCRMedications=Discharge Medications|"
    "txtDiet=Diet|"
    "txtDietInstructions=Diet Instructions|"
    "txtDiscNurse=Discharge Nurse|"
    "txtDoc=Follow-up/Check-up With|"
    "txtGuardian=Parent/Guardian|"
    "txtObserve=What To Observe|"
    "txtReceivedBy=Received By|"
    "txtTreatments=Treatments"},
                                  {Kind::Grid, "txtEntry"},
                                  {Kind::Search, "txtSearch"}};

std::vector<WalkedWindow> Windows()
{
    using namespace discharge_instructions;
    return {
        {"frmCashAssessment", Made<assessment::frmCashAssessment>(), {{Kind::Grid, "txtEntry"}}},
        {"frmAssessmentClinical", Made<assessment::frmAssessmentClinical>(), {{Kind::Grid, "txtEntry"}}},
        {"frmAssessmentEntry", Made<assessment::frmAssessmentEntry>(), {{Kind::Grid, "txtEntry"}, {Kind::Checked, "txtName=Patient Name"}}},
        {"frmClinicalAssessmentRemarks", Made<assessment::frmClinicalAssessmentRemarks>(), {{Kind::Own, "txtRemarks"}}},
        {"frmHtWt", Made<frmHtWt>(), {{Kind::Number, "txtHeight_0 txtHeight_1"}}},
        {"frmPostDiet", Made<frmPostDiet>(), {{Kind::Checked, "txtRemarks=Remarks"}}},
        {"frmPrecautions", Made<frmPrecautions>(), {}},
        {"frmDoctors", Made<frmDoctors>(), {{Kind::Code, "txtDoctor_0 txtDoctor_1 txtDoctor_2 txtDoctor_3 txtDoctor_4 txtDoctor_5 txtDoctor_6 txtDoctor_7 txtDoctor_8 txtDoctor_9 txtDoctor_10 txtDoctor_11 txtDoctor_12 txtDoctor_13 txtDoctor_14 txtDoctor_15 txtDoctor_16 txtDoctor_17 txtDoctor_18 txtDoctor_19 txtDoctor_20 txtDoctor_21 txtDoctor_22 txtDoctor_23 txtDoctor_24 txtDoctor_25 txtDoctor_26"}, {Kind::Number, "txtCPNo_0 txtCPNo_1 txtCPNo_2 txtCPNo_3 txtCPNo_4 txtCPNo_5 txtCPNo_6 txtCPNo_7 txtCPNo_8 txtCPNo_9 txtCPNo_10 txtCPNo_11 txtCPNo_12 txtCPNo_13 txtCPNo_14 txtCPNo_15 txtCPNo_16 txtCPNo_17 txtCPNo_18 txtCPNo_19 txtCPNo_20 txtCPNo_21 txtCPNo_22 txtCPNo_23 txtCPNo_24 txtCPNo_25 txtCPNo_26"}}},
        {"frmFluid", Made<frmFluid>(), {{Kind::Checked, "txtOral_0=Oral|txtOral_1=Oral|txtOral_2=Oral|txtOral_3=Oral|txtParenteral_0=Parenteral|txtParenteral_1=Parenteral|txtParenteral_2=Parenteral|txtParenteral_3=Parenteral|txtInputTotal_0=Intake Total|txtInputTotal_1=Intake Total|txtInputTotal_2=Intake Total|txtInputTotal_3=Intake Total|txtUrine_0=Urine|txtUrine_1=Urine|txtUrine_2=Urine|txtUrine_3=Urine|txtDrainage_0=Drainage|txtDrainage_1=Drainage|txtDrainage_2=Drainage|txtDrainage_3=Drainage|txtOthers_0=Others|txtOthers_1=Others|txtOthers_2=Others|txtOthers_3=Others|txtOutputTotal_0=Output Total|txtOutputTotal_1=Output Total|txtOutputTotal_2=Output Total|txtOutputTotal_3=Output Total"}}},
        {"frmIncident", Made<frmIncident>(), {{Kind::Checked, "txtNOI=Name of Incident|txtDOI=Date of Incident|txtTOI=Time of Incident|txtPOI=Place of Incident"}}},
        {"frmAnatomicalDiagram", Made<frmAnatomicalDiagram>(), {}},
        {"frmConfirmLOAandApprovalNo", Made<frmConfirmLOAandApprovalNo>(), {{Kind::Checked, "txtLOANum=LOA No.|txtHMOApprovalNum=Aprroval No."}}},
        {"frmInputMarkUp", Made<charges::frmInputMarkUp>(), {{Kind::Number, "txtMarkup"}}},
        {"frmMarkUp", Made<charges::frmMarkUp>(), {}},
        {"frmPSIReading", Made<charges::frmPSIReading>(), {{Kind::Checked, "txtTank=Tank #"}}},
        {"frmPipe", Made<charges::frmPipe>(), {}},
        {"frmDoctorsFee", Made<charges::frmDoctorsFee>(), {}},
        {"frmListPackage", Made<charges::frmListPackage>(), {}},
        {"frmChargeSlipVerification", Made<frmChargeSlipVerification>(), {{Kind::Search, "txtChargeSlip"}}},
        {"frmMarkupSettings", Made<charges::frmMarkupSettings>(), {{Kind::Checked, "txtDesc=Description"}, {Kind::Number, "txtMarkup"}, {Kind::Search, "txtSearch"}}},
        {"frmCharge", Made<charges::frmCharge>(), {{Kind::Grid, "txtEntry"}}},
        {"frmSOP", Made<chart::frmSOP>(), {{Kind::Search, "txtSearch"}}},
        {"frmSOPDetails", Made<chart::frmSOPDetails>(), {}},
        {"frmFinal", Made<chart::frmFinal>(), {{Kind::Checked, "EntryAbdomen/txtNotes=Abdomen|EntryChest/txtNotes=Chest|EntryExtremities/txtNotes=Extremities|EntryGeneral/txtNotes=General|EntryHEENT/txtNotes=HEENT|EntryHeart/txtNotes=Heart|EntryInternal/txtNotes=Internal|EntryNeuroExam/txtNotes=Neuro Exam|EntryOther/txtNotes=Other Physical Examination Data|EntryRectal/txtNotes=Rectal|EntrySkin/txtNotes=Skin|EntrySpeculum/txtNotes=Speculum|txtBP=BP|txtHR=HR|txtRR=RR|txtTemp=Temp|txtO2=O2 Sat|txtWeight=Weight|txtHeight=Height|txtGCS=GCS|txtBloodPressure(0)=Blood Pressure|txtBloodPressure(1)=Blood Pressure|txtTemperature=Temperature|txtRespiratoryrate=Respiratory Rate|txtPulserate=Pulse Rate|txtO2Sat=Oxygen Saturation|txtChief=Chief Complaints|txtNotesEntry=Notes|txtOthers=Family History|txtPackYears=Pack Years"}, {Kind::Code, "txtChiefID(0) txtChiefID(1) txtChiefID(2)"}, {Kind::Own, "txtGS txtOthers(1) txtOthers(2) txtOthers(3) txtOthers(4) txtOthers(5) txtOthers(6) txtOthers(7)"}, {Kind::Search, "txtPatient"}}},
        {"frmLogin", [] { return std::unique_ptr<QWidget>(new Quorix_User::frmLogin(*session::App().session.CurrentUser, Quorix_User::frmLogin::Purpose::ConfirmUser)); }, {{Kind::Sign, "txtAccessCode"}}},
        {"frmDCRInstructionMedicationSheetNew", Made<frmDCRInstructionMedicationSheetNew>(), kSheetBoxes},
        {"frmDCRInstructionMedicationSheet", Made<frmDCRInstructionMedicationSheet>(), kSheetBoxes},
        {"frmDCRInstructionMedicationSheetNYB", Made<frmDCRInstructionMedicationSheetNYB>(), kSheetBoxes},
        {"frmHCPTemplate", Made<frmHCPTemplate>(), {{Kind::Checked, "txtHCP_0=Title|txtHCP_1=Activity Level|txtHCP_2=Diet Instructions|txtHCP_3=Other Considerations|txtHCP_4=What To Observe|txtHCP_5=Treatments"}, {Kind::Code, "txtHCP_6"}}},
        {"frmSearchHCP", [] {
             auto* sheet = new frmDCRInstructionMedicationSheetNew;
             auto search = std::make_unique<frmSearchHCP>(*sheet);
             QObject::connect(search.get(), &QObject::destroyed, [sheet] { delete sheet; });
             return std::unique_ptr<QWidget>(std::move(search));
         }, {{Kind::Search, "txtSearchStr"}}},
        {"frmCSFDoctors", Made<frmCSFDoctors>(), {{Kind::Code, "txtRequestingDoctor(0) txtRequestingDoctor(1) txtRequestingDoctorCode(0) txtRequestingDoctorCode(1)"}}},
        {"frmPHICRVS", Made<frmPHICRVS>(), {{Kind::Search, "txtKey"}}},
        {"frmSpecificDiagnosis", Made<frmSpecificDiagnosis>(nullptr), {{Kind::Own, "txtFinal"}}},
        {"frmSpecificProcedure", Made<frmSpecificProcedure>(nullptr), {{Kind::Own, "txtProcedure"}}},
        {"frmHBPS", Made<frmHBPS>(), {{Kind::Checked, "txtMedDiagnosis=Diagnosis|txtMedicalFees=Fees|txtOperation=Operation Procedure|txtRemarks=Remarks"}}},
        {"frmHBPSCaseRate", Made<frmHBPSCaseRate>(), {{Kind::Checked, "txtMedDiagnosis=Diagnosis|txtMedicalFees=Fees|txtOperation=Operation Procedure|txtRemarks=Remarks"}, {Kind::Grid, "txtEntry txtDiagEntry txtOREntry txtCase1Dr txtCase2Dr"}}},
        {"frmMedCert", Made<er_record::frmMedCert>(), {{Kind::Checked, "txtFindings=Diagnosis/Findings|txtMedications=Medications|txtRemarks=Remarks"}}},
        {"frmClearPatient", Made<er_record::frmClearPatient>(), {{Kind::Checked, "txtClearRemarks=Remarks"}}},
        {"frmDischargeMenu", Made<er_record::frmDischargeMenu>(), {{Kind::Code, "txtNewRoom"}}},
        {"frmRevokeDischarge", Made<er_record::frmRevokeDischarge>(), {{Kind::Search, "txtIDNum"}}},
        {"frmDischargeNotice", Made<er_record::frmDischargeNotice>(), {}},
        {"frmUpdateERRecord", Made<frmUpdateERRecord>(), {{Kind::Checked, "txtBriefHistory=Brief History|txtChiefComplaints=Chief Complaints|txtDietRemarks=Diet Remarks|txtFindings=Diagnosis/Findings|txtFuneral=Funeral Parlor|txtMedications=Medications|txtReasonofReferral=Reason of Referral|txtReferredTo=Referred To|txtRemarks=Remarks"}, {Kind::Code, "txtChiefID(0) txtChiefID(1) txtChiefID(2) txtDoctor(0) txtDoctor(1) txtDoctor(2) txtDoctor(3) txtDoctor(4) txtICDCode(0) txtICDCode(1) txtICDCode(2) txtICDCode(3) txtICDCode(4) txtService(0) txtService(1) txtService(2) txtService(3) txtService(4) txtDietID"}, {Kind::Date, "mskDcrDate"}}},
        {"frmPHEntry", Made<frmPHEntry>(), {{Kind::Grid, "txtEntry"}}},
        {"frmPHEntrywithDosage", Made<frmPHEntrywithDosage>(), {{Kind::Grid, "txtEntry"}}},
        {"frmPHEntrywithRouting", Made<frmPHEntrywithRouting>(), {{Kind::Grid, "txtEntry"}}},
        {"frmCSREntry", Made<frmCSREntry>(), {{Kind::Grid, "txtEntry"}}},
        {"frmPharmacyRequest", Made<frmPharmacyRequest>(), {}},
        {"frmReturn", Made<frmReturn>(), {{Kind::Grid, "txtEntry"}}},
        {"frmPendingReturnedItems", Made<frmPendingReturnedItems>(), {}},
        {"frmListPosted", Made<frmListPosted>(), {}},
        {"frmBuildFile", Made<frmBuildFile>(), {{Kind::Code, "txtDoctorID"}, {Kind::Search, "txtEmployeeID"}}},
        {"frmUserRights", Made<frmUserRights>(), {{Kind::Search, "txtEmployeeID"}}},
        {"frmUserLogs", Made<frmUserLogs>(), {{Kind::Search, "txtEmployeeID"}}},
        {"frmCensusbyShift", Made<frmCensusbyShift>(), {}},
        {"frmStockMonitoring", Made<frmStockMonitoring>(), {}},
        {"frmReportDate", Made<frmReportDate>(), {}},
        {"frmReportMonth", Made<frmReportMonth>(), {}},
        {"frmReportYear", Made<frmReportYear>(), {}},
        {"frmReport", Made<frmReport>(), {{Kind::Search, "txtItemID"}}},
        {"frmReportwithTime", Made<frmReportwithTime>(), {{Kind::Search, "txtItemID"}}},
        {"frmReportRange", Made<frmReportRange>(), {}},
        {"frmStaff", Made<operating_room::frmStaff>(), {{Kind::Search, "Text1"}}},
        {"frmPatientIndexOR", Made<operating_room::frmPatientIndexOR>(), {{Kind::Search, "txtHospNum txtID"}}},
        {"frmChart", Made<operating_room::frmChart>(), {{Kind::Checked, "txtEntry(0)=Prep-Operative Diagnosis|txtEntry(1)=Post-Operative Diagnosis|txtEntry(2)=Prep-Operative Condition|txtEntry(3)=Post-Operative Condition|txtEntry(4)=Meds./ I. V.|txtEntry(5)=Drains|txtEntry(6)=Pathological Findings|txtEntry(7)=Operation Techniques|txtEntry(8)=Operative Findings|txtEntry(9)=Operation Done (Specific Description)|txtRemarks=Remarks|txtOtherSurgeons=Surgeons - Others|txtSOthers=Scrub Nurses - Others|txtCOthers=Circulating Nurses - Others|txtProphylaxis=Antiobiotic Prophylaxis Given|txtProposed=Operation Proposed|txtFoodIntake=Food Intake|txtORNo=OR #|txtFluids=Total Fluids|txtBloodLoss=Est. Blood Loss|txtBloodProd=Blood/Products|txtPreop(0)=Pre Operative Blood Pressure|txtPreop(1)=Pre Operative Temperature|txtPreop(2)=Pre Operative Pulse Rate|txtPreop(3)=Pre Operative Respiratory Rate|txtPreop(4)=Post Operative Respiratory Rate|txtPreop(5)=Post Operative Pulse Rate|txtPreop(6)=Post Operative O2 Saturation|txtPreop(7)=Post Operative Blood Pressure|txtStatus=Post Operative Status|txtSystemReview=System Review,PERT, PE|txtPremedication=Premedication - Dose, Route, Time & Effects|txtInductions=Inductions|txtMaintenance=Maintenance"}, {Kind::Code, "txtAROD txtAnesth(0) txtAnesth(1) txtAnesthesia txtAnesthesiologist txtCNurse(0) txtCNurse(1) txtSNurse(0) txtSNurse(1) txtSNurse(2) txtSurgeon(0) txtSurgeon(1) txtSurgeon(2) txtOPerformed txtPhicCode txtRVSDescription"}}},
        {"frmOthers", Made<operating_room::frmOthers>(), {{Kind::Own, "txtBO txtBlood"}}},
        {"frmScheduler", Made<operating_room::frmScheduler>(), {{Kind::Checked, "txtScheduleRemarks=Remarks"}, {Kind::Code, "txtAnesthesiologist(0) txtAnesthesiologist(1) txtOperation(0) txtOperation(1) txtSurgeon(0) txtSurgeon(1) txtSurgeon(2) txtSurgeon(3) txtSurgeon(4) txtSurgeon(5) txtSurgeon(6) txtSurgeon(7)"}}},
        {"frmORTag", Made<operating_room::frmORTag>(), {{Kind::Checked, "txtRemarks=Remarks"}}},
        {"frmScheduleRequestStatus", Made<operating_room::frmScheduleRequestStatus>(), {}},
        {"frmConsentSpecialTreatment", Made<operating_room::frmConsentSpecialTreatment>(), {{Kind::Search, "txtAdmNum"}, {Kind::Printed, "txtDesc"}}},
        {"frmOPDMinorProc", Made<operating_room::frmOPDMinorProc>(), {{Kind::Printed, "txtCode"}}},
        {"frmPatientIndex", Made<frmPatientIndex>(), {{Kind::Search, "txtHospNum"}}},
        {"frmRegisteredERPatient", Made<frmRegisteredERPatient>(), {{Kind::Search, "txtSearch(0) txtSearch(1) txtSearch(2)"}}},
        {"frmMasterSearch", Made<frmMasterSearch>(), {{Kind::Search, "txtAge(0) txtAge(1) txtAge(2) txtBirthYear txtHospNum txtName(0) txtName(1) txtName(2)"}}},
        {"frmListERAdmission", Made<frmListERAdmission>(), {}},
        {"frmPastConsultation", Made<frmPastConsultation>(), {}},
        {"frmCdfViewing", Made<receivables::frmCdfViewing>(), {}},
        {"frmAdjustmentSlip", Made<receivables::frmAdjustmentSlip>(), {{Kind::Checked, "txtRemarks=Remarks"}}},
        {"frmRecievable", Made<receivables::frmRecievable>(), {{Kind::Grid, "txtEntry"}}},
        {"frmSearchRecievable", Made<receivables::frmSearchRecievable>(), {{Kind::Search, "txtSearch_0 txtSearch_1 txtSearch_2"}}},
        {"frmBalanceCheck", Made<frmBalanceCheck>(), {}},
        {"frmCashCM", Made<receivables::frmCashCM>(), {}},
        {"frmCheckData", Made<frmCheckData>(), {{Kind::Checked, "txtEntry(0)=Admitting Diagnosis|txtEntry(1)=Chief Complaints"}, {Kind::Code, "txtDiet(0)"}}},
        {"frmRegister", Made<frmRegister>(), {{Kind::Checked, "txtName(0)=Last Name|txtName(1)=First Name|txtName(2)=Middle Name|txtBirthPlace=Birthplace|txtTelNo=Tel. No.|txtOccupation=Occupation|txtStreet=St./House #|txtBarangay=Barangay|txtEmergencyName=Whom to notify: Name|txtEmergencyAddress=Whom to notify: Address|txtEmergencyTelNo=Whom to notify: Tel. No.|txtEmergencyReltoPx=Whom to notify: Rel. to Px|txtEmployer=Employer: Name|txtEmployerAddress=Employer: Address|txtEmployerTelNo=Employer: Tel. No.|txtEmployerFax=Employer: Fax No.|txtEmployerEmail=Employer: Email|txtFather=Father: Name|txtFatherAddress=Father: Address|txtFatherTelNo=Father: Tel. No.|txtMother=Mother: Name|txtMotherAddress=Mother: Address|txtMotherTelNo=Mother: Tel. No.|txtSpousename=Spouse: Name|txtSpouseAddress=Spouse: Address|txtSpouseTelNo=Spouse: Tel. No.|txtSpouseEmployer=Spouse: Emp. Name|txtSpouseEmployerAddress=Spouse: Emp. Address|txtSpouseEmployerTelNo=Spouse: Emp. Tel. No.|txtSpouseEmployerFax=Spouse: Emp. Fax|txtSpouseEmail=Spouse: Email|txtInformantName=Informant: Name|txtInformantAddress=Informant: Address|txtInformantRelation=Informant: Rel. to Px|txtInformantContact=Informant: Tel. No.|txtLOANum=LOA Number|txtReferred=Referred By|txtMobile=Mobile No.|txtEmail=Email|txtPosition=Position|txtHMOInsurance=Name of Health Insurance|txtHousehold=No. of Household|txtApprovalNo=Approval No.|txtTrauma(0)=NOI|txtTrauma(1)=TOI|txtTrauma(2)=POI|txtTrauma(3)=DOI|txtVesselName=Vessel Name|txtManningAgency=Manning Agency|txtBedNumber=Bed No.|txtSeafarer=Seafarer|txtActionSlipNo=Action Slip Number|txtPHIC=Patient's PIN|txtEducAttainment=Educational Attainment|txtCareOffPHIC=c/o PHIC No|txtTitle=Title|txtSuffix=Suffix|txtBroughtByName=Brought By: Name|txtBroughtByRelation=Brought By: Rel. to Px|txtBroughtByTel=Brought By: Tel. No.|txtBroughtByAddress=Brought By: Address|txtOxygenSat=O2 Sat.|txtWaist=Waist|txtAdmDiagnosis=Admitting Diagnosis|txtWorkingDiagnosis=Working Diagnosis|txtPWDCard=PWD card no.|txtDependent=Dependent|txtChief=Chief Complaints|txtERRegMeds=Meds"}, {Kind::Code, "txtAccount txtAdmissionType(0) txtAdmissionType(1) txtCivil txtNationality txtReligion txtTown txtMembership txtChiefID(0) txtChiefID(1) txtChiefID(2) txtChiefID(3) txtChiefID(4) txtDoctor(0) txtDoctor(1) txtDoctor(2) txtDoctor(3) txtDoctor(4) txtService(0) txtService(1) txtService(2) txtService(3) txtService(4)"}, {Kind::Number, "txtBP(0) txtBP(1) txtHeight txtWeight txtTemperature txtPulse txtRespiratory txtLvlUrgency"}, {Kind::Date, "mskBirthDate dtpEmbarkment dtpdisEmbarkment"}, {Kind::Shown, "txtSCcard"}}},
        {"frmRegConfirm", Made<frmRegConfirm>(), {}},
        {"frmMessage", Made<frmMessage>(), {}},
        {"frmPatientRegType", Made<frmPatientRegType>(), {}},
        {"frmCytology", Made<requests::frmCytology>(), {{Kind::Checked, "txtSpecimen=Specimen|txtHistory=Brief Clinical History|txtXRFindings=X-Ray Findings|txtImpression=Clinical Impression|txtRemarks=Remarks|txtTissue=Source of Tissue|txtOperationType=Type of Operation|txtOperationFindings=Findings of Operation|txtPreOperartion=Previous Operation/s|txtPrexrDate=Previous Radiation therapy and dates|txtMestrualHistory=Menstrual History|txtPastDieseases=Pertinet Clinical Data(Past dieseases, Present illness, and duration)|txtClincalDiag=Clinical Diagnosis|txtQuestions=Any questions desired to be answered by pathological examination"}, {Kind::Shown, "txtAge txtCompany txtIDNum txtName txtRoom txtSex txtWard txtdrName txthospNum"}, {Kind::Code, "txtdrID"}}},
        {"frmRemarks", Made<frmRemarks>(), {{Kind::Checked, "txtRemarks=Remarks|txtReason=Reason of Procedure"}, {Kind::Code, "txtPhysiatrist"}}},
        {"frmRequestingDoctor", Made<frmRequestingDoctor>(), {{Kind::Code, "txtRequestingDoctor_0 txtRequestingDoctor_1"}}},
        {"frmRequest", Made<frmRequest>(), {{Kind::Grid, "txtEntry"}}},
        {"frmNotificationforHemodialysis", Made<requests::frmNotificationforHemodialysis>(session::StayValues()), {{Kind::Checked, "txtDiagnosis=Diagnosis|txtPS=Protamine Sulfate|txtOthers=Others"}, {Kind::Code, "txtConsultant(0) txtConsultant(1) txtDialyzer(0) txtDialyzer(1) txtResident(0) txtResident(1)"}}},
        {"frmExamPicker", [] { return std::unique_ptr<QWidget>(new frmExamPicker(requests::PickerMembers().front())); }, {{Kind::Search, "txtAUDept"}}},
        {"frmPrintRequestForm", Made<frmPrintRequestForm>(), {}},
        {"frmRequestReprint", Made<frmRequestReprint>(), {}},
        {"frmReprintLabForm", Made<frmReprintLabForm>(), {}},
        {"frmReprintLabFormBRLO", Made<frmReprintLabFormBRLO>(), {}},
        {"frmXray", Made<frmXray>(), {}},
        {"frmSelectLabExam", Made<frmSelectLabExam>(), {{Kind::Search, "txtCode txtExam"}}},
        {"frmPanicValues", Made<frmPanicValues>(), {}},
        {"frmAutoPrint", Made<frmAutoPrint>(), {}},
        {"frmLBAbnormal", Made<frmLBAbnormal>(), {}},
        {"frmInfo", Made<frmInfo>(), {}},
        {"frmCustomMessage", Made<frmCustomMessage>(), {}},
        {"frmProperties", Made<frmProperties>(), {{Kind::Number, "txtPower"}}},
        {"frmSupervisorAccessCode", Made<frmSupervisorAccessCode>(), {{Kind::Sign, "txtAccessCode txtUserID"}}},
        {"frmTransaction_UserValidation", Made<frmTransaction_UserValidation>(), {{Kind::Sign, "txtAccessCode txtRemarks txtUserID"}}},
        {"frmCMRemarks", Made<frmCMRemarks>(), {}},
        {"frmSearcher", Made<frmSearcher>(), {{Kind::Search, "txtSearchStr"}}},
        {"frmReportMedicationsheet", Made<frmReportMedicationsheet>(), {}},
        {"mdiERMenu", Made<session::mdiERMenu>(), {}},
    };
}

}  // namespace
