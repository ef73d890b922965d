// An open window works for the stay it was opened with. The program-wide patient values (the last pick of a
// patient list, the chart's header load), the one shared patient component and the dialogs' program-wide
// answers are rewritten by whatever another window does next; so the program reads them only where a window
// is opened or a stay is made, each such place listed below with its reason. Writes are free: they stay
// where the program's documents put them. The rule reads every source file of the program.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>

#include <gtest/gtest.h>

namespace {

// The places that read them, and why.
const std::map<QString, const char*> kReaders = {
    {QStringLiteral("session/core/ProgramState.h"), "declares them"},
    {QStringLiteral("session/shared/Stay.cpp"), "makes a window's stay from the last pick of a patient list"},
    {QStringLiteral("patients/list/PatientPick.cpp"), "the Patient List's pick: writes the pick, and makes a stay of it with the list's mode"},
    {QStringLiteral("session/shared/access/SignInCheck.cpp"), "the sign-in check writes the signer's name where the dialogs' results are kept"},
    {QStringLiteral("session/dialogs/frmTransaction_UserValidation.cpp"), "the access-code window writes its answer where the dialogs' results are kept"},
    {QStringLiteral("session/dialogs/frmSupervisorAccessCode.cpp"), "the supervisor window writes its answer where the dialogs' results are kept"},
};

// Files that still read them and are being moved to their stays; the list only shrinks.
const QSet<QString> kNotYetOwnStay = {
    QStringLiteral("assessment/AssessmentSaveSteps.cpp"),
    QStringLiteral("assessment/AssessmentWindow.cpp"),
    QStringLiteral("assessment/cash/frmCashAssessment_List.cpp"),
    QStringLiteral("assessment/clinical/frmAssessmentClinical_List.cpp"),
    QStringLiteral("assessment/walkin/frmAssessmentEntry_List.cpp"),
    QStringLiteral("assessment/walkin/frmAssessmentEntry_Save.cpp"),
    QStringLiteral("bedside/BedsideCommands.cpp"),
    QStringLiteral("bedside/SaveSteps.cpp"),
    QStringLiteral("bedside/dialogs/frmHtWt.cpp"),
    QStringLiteral("bedside/dialogs/frmPostDiet.cpp"),
    QStringLiteral("bedside/dialogs/frmPrecautions.cpp"),
    QStringLiteral("bedside/doctors/frmDoctors.cpp"),
    QStringLiteral("bedside/doctors/frmDoctors_Save.cpp"),
    QStringLiteral("bedside/inquiry/frmFluid.cpp"),
    QStringLiteral("bedside/inquiry/frmInfo.cpp"),
    QStringLiteral("bedside/trauma/TraumaCommands.cpp"),
    QStringLiteral("charges/dialogs/frmConfirmLOAandApprovalNo.cpp"),
    QStringLiteral("charges/dialogs/frmPipe.cpp"),
    QStringLiteral("charges/posting/RevocationApproval.cpp"),
    QStringLiteral("charges/settings/frmChargeSlipVerification.cpp"),
    QStringLiteral("charges/settings/frmMarkupSettings.cpp"),
    QStringLiteral("charges/window/frmCharge_Posted.cpp"),
    QStringLiteral("charges/window/frmCharge_Revoke.cpp"),
    QStringLiteral("charges/window/frmCharge_Save.cpp"),
    QStringLiteral("chart/window/frmFinal.cpp"),
    QStringLiteral("chart/window/frmFinal_ButtonBar.cpp"),
    QStringLiteral("chart/window/frmFinal_Catalogues.cpp"),
    QStringLiteral("chart/window/frmFinal_Header.cpp"),
    QStringLiteral("chart/window/frmFinal_Keys.cpp"),
    QStringLiteral("chart/window/frmFinal_Revoke.cpp"),
    QStringLiteral("chart/window/frmFinal_Save.cpp"),
    QStringLiteral("chart/window/frmFinal_SaveForms.cpp"),
    QStringLiteral("chart/window/frmFinal_Schedule.cpp"),
    QStringLiteral("discharge_instructions/sheet/DischargeSheet.cpp"),
    QStringLiteral("discharge_instructions/sheet/DischargeSheet_Plan.cpp"),
    QStringLiteral("discharge_instructions/sheet/DischargeSheet_Save.cpp"),
    QStringLiteral("discharge_instructions/sheet/UserValidation.cpp"),
    QStringLiteral("discharge_instructions/templates/frmHCPTemplate.cpp"),
    QStringLiteral("discharge_order/plain/frmHBPS.cpp"),
    QStringLiteral("discharge_order/window/frmHBPSCaseRate.cpp"),
    QStringLiteral("discharge_order/window/frmHBPSCaseRate_Fees.cpp"),
    QStringLiteral("discharge_order/window/frmHBPSCaseRate_Save.cpp"),
    QStringLiteral("er_record/ERRecordCommands.cpp"),
    QStringLiteral("er_record/certificate/frmMedCert.cpp"),
    QStringLiteral("er_record/discharge/frmClearPatient.cpp"),
    QStringLiteral("er_record/discharge/frmDischargeMenu.cpp"),
    QStringLiteral("er_record/discharge/frmRevokeDischarge.cpp"),
    QStringLiteral("er_record/record/frmUpdateERRecord.cpp"),
    QStringLiteral("er_record/record/frmUpdateERRecord_Load.cpp"),
    QStringLiteral("er_record/record/frmUpdateERRecord_Save.cpp"),
    QStringLiteral("medication/WardRequestWindow_Save.cpp"),
    QStringLiteral("medication/frmPHEntry.cpp"),
    QStringLiteral("medication/returns/frmListPosted.cpp"),
    QStringLiteral("medication/returns/frmListPosted_Reprint.cpp"),
    QStringLiteral("medication/returns/frmPendingReturnedItems.cpp"),
    QStringLiteral("medication/returns/frmReturn.cpp"),
    QStringLiteral("medication/returns/frmReturn_Post.cpp"),
    QStringLiteral("menu_reports/InquiryCommands.cpp"),
    QStringLiteral("menu_reports/ReportCommand.cpp"),
    QStringLiteral("menu_reports/ReportCommand.h"),
    QStringLiteral("menu_reports/admin/FileCommands.cpp"),
    QStringLiteral("menu_reports/admin/frmBuildFile.cpp"),
    QStringLiteral("menu_reports/rows/ChargeStockRows.cpp"),
    QStringLiteral("menu_reports/rows/InquiryPrintRows.cpp"),
    QStringLiteral("nursing/NursingPages.cpp"),
    QStringLiteral("nursing/notes/NursesNotesTab.cpp"),
    QStringLiteral("nursing/profile/ClinicalSummaryPage.cpp"),
    QStringLiteral("nursing/profile/ProfilePage_Save.cpp"),
    QStringLiteral("nursing/shared/NursingTexts.cpp"),
    QStringLiteral("nursing/vitals/VitalSignsTab.cpp"),
    QStringLiteral("operating_room/OperatingRoomCommands.cpp"),
    QStringLiteral("operating_room/forms/OperationForms.cpp"),
    QStringLiteral("operating_room/index/frmPatientIndexOR.cpp"),
    QStringLiteral("operating_room/record/ChartLookups.cpp"),
    QStringLiteral("operating_room/record/frmChart.cpp"),
    QStringLiteral("operating_room/record/frmChart_Load.cpp"),
    QStringLiteral("operating_room/record/frmChart_Lookups.cpp"),
    QStringLiteral("operating_room/record/frmChart_Save.cpp"),
    QStringLiteral("operating_room/requests/frmScheduleRequestStatus.cpp"),
    QStringLiteral("operating_room/scheduler/SchedulerHeader.cpp"),
    QStringLiteral("operating_room/scheduler/frmScheduler.cpp"),
    QStringLiteral("operating_room/tagging/frmORTag.cpp"),
    QStringLiteral("patients/list/PatientListCommands.cpp"),
    QStringLiteral("patients/list/frmSearch.cpp"),
    QStringLiteral("patients/lookups/frmListERAdmission.cpp"),
    QStringLiteral("patients/lookups/frmOPDCommunication.cpp"),
    QStringLiteral("patients/lookups/frmPastConsultation.cpp"),
    QStringLiteral("patients/lookups/frmPatientIndex.cpp"),
    QStringLiteral("patients/lookups/frmRegisteredERPatient.cpp"),
    QStringLiteral("patients/search/frmMasterSearch.cpp"),
    QStringLiteral("receivables/frmAdjustmentSlip.cpp"),
    QStringLiteral("receivables/frmBalanceCheck.cpp"),
    QStringLiteral("receivables/frmCashCM_Save.cpp"),
    QStringLiteral("receivables/frmSearchRecievable.cpp"),
    QStringLiteral("receivables/update/PatientListPick.cpp"),
    QStringLiteral("receivables/update/ReceivableHeader.cpp"),
    QStringLiteral("receivables/update/ReceivableHeader.h"),
    QStringLiteral("receivables/update/frmRecievable.cpp"),
    QStringLiteral("receivables/update/frmRecievable.h"),
    QStringLiteral("receivables/update/frmRecievable_Items.cpp"),
    QStringLiteral("receivables/update/frmRecievable_Revoke.cpp"),
    QStringLiteral("receivables/update/frmRecievable_Save.cpp"),
    QStringLiteral("registration/dialogs/frmCheckData.cpp"),
    QStringLiteral("registration/dialogs/frmMessage.cpp"),
    QStringLiteral("registration/window/RegistrationCommands.cpp"),
    QStringLiteral("registration/window/frmRegister_Audit.cpp"),
    QStringLiteral("registration/window/frmRegister_Commands.cpp"),
    QStringLiteral("registration/window/frmRegister_EditLoad.cpp"),
    QStringLiteral("registration/window/frmRegister_Extras.cpp"),
    QStringLiteral("registration/window/frmRegister_LoadRecord.cpp"),
    QStringLiteral("registration/window/frmRegister_Options.cpp"),
    QStringLiteral("registration/window/frmRegister_Revoke.cpp"),
    QStringLiteral("registration/window/frmRegister_Save.cpp"),
    QStringLiteral("registration/window/frmRegister_Search.cpp"),
    QStringLiteral("registration/window/frmRegister_StatusChecks.cpp"),
    QStringLiteral("requests/details/frmRemarks.cpp"),
    QStringLiteral("requests/details/frmRequestingDoctor.cpp"),
    QStringLiteral("requests/entry/frmRequest_Code.cpp"),
    QStringLiteral("requests/forms/LabFormRebuild.cpp"),
    QStringLiteral("requests/forms/LabRequestForm.cpp"),
    QStringLiteral("requests/forms/PHCSRequestForm.cpp"),
    QStringLiteral("requests/forms/ReprintData.cpp"),
    QStringLiteral("requests/forms/frmPrintRequestForm.cpp"),
    QStringLiteral("requests/forms/frmReprintLabForm.cpp"),
    QStringLiteral("requests/forms/frmRequestReprint.cpp"),
    QStringLiteral("requests/hemodialysis/frmNotificationforHemodialysis.cpp"),
    QStringLiteral("results/alerts/frmForLabRelease.cpp"),
    QStringLiteral("results/alerts/frmXray.cpp"),
    QStringLiteral("results/tab/ResultTabPage_Heart.cpp"),
    QStringLiteral("results/tab/ResultTabPage_Radiology.cpp"),
    QStringLiteral("session/checks/RequestChecks.cpp"),
    QStringLiteral("session/lookups/AccountLookups.cpp"),
    QStringLiteral("session/lookups/ChartTags.cpp"),
    QStringLiteral("session/lookups/ClinicalLookups.cpp"),
    QStringLiteral("session/mainwindow/ToolbarCommands.cpp"),
    QStringLiteral("session/orders/DepartmentFlags.cpp"),
    QStringLiteral("session/picklist/frmSearcher.cpp"),
    QStringLiteral("session/pricing/DatabasePriceLookups.cpp"),
};

// A comment, a string or a character literal, blanked so that neither hides nor fakes a read.
QString CodeOnly(const QString& line)
{
    static const QRegularExpression literals(QStringLiteral(R"re("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|//.*$)re"));
    QString code = line;
    return code.replace(literals, QStringLiteral("\"\""));
}

// What reads the program-wide patient values, the shared patient records, the dialogs' answers or the
// Patient List's own controls.
const QRegularExpression& Read()
{
    static const QRegularExpression read(QStringLiteral(
        R"(\b(?:\w*App\(\)|app)\s*\.\s*(?:patient|dialogs)\b(?!\s*\.\s*ChartTabPending)|)"
        R"(\b(?:CurrentPatientValues|ChartPatientValues|PatientValues|DialogResults)\b|)"
        R"(\bcomponents\s*\.\s*(?:PatientSearch|PatientRecord)\b|)"
        R"(\bChecks\(\)\s*\.\s*IsERPhicCharge\b|)"
        R"(\bfrmSearch::Instance\(\)\s*\.\s*(?:InPatientSelected|optPatientType|Row|Rows|TextMatrix|mshflexList)\b|)"
        R"(\bfrmSearch\s*&\s*\w+\s*=)"));
    return read;
}

// A statement that only writes one of them: "<value> = <text that reads none of them>;" or "<value>.clear();".
bool OnlyWrites(const QString& code)
{
    static const QRegularExpression assignment(QStringLiteral(R"(^\s*([\w:().\s]+?)\s*(?:=(?!=)(.*)|\.clear\(\)\s*;\s*)$)"));
    const QRegularExpressionMatch match = assignment.match(code);
    if (!match.hasMatch() || !Read().match(match.captured(1)).hasMatch())
        return false;
    return !Read().match(match.captured(2)).hasMatch();
}

bool IsProgramSource(const QString& relative)
{
    if (!(relative.endsWith(QLatin1String(".cpp")) || relative.endsWith(QLatin1String(".h"))))
        return false;
    for (const char* outside : {"build", "tests/", "bench/", "tools/", "platform/"})
        if (relative.startsWith(QLatin1String(outside)))
            return false;
    return true;
}

TEST(OwnStayRule, OnlyTheListedPlacesReadTheProgramWidePatientValuesAndDialogAnswers)
{
    const QString root = QStringLiteral(ER_SOURCE_DIR);
    QStringList offenders;
    QSet<QString> readers;
    int files = 0;
    QDirIterator walk(root, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = path.mid(root.size() + 1);
        if (!IsProgramSource(relative))
            continue;
        ++files;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = CodeOnly(lines[i]);
            if (!Read().match(code).hasMatch() || OnlyWrites(code))
                continue;
            readers.insert(relative);
            if (!kReaders.count(relative) && !kNotYetOwnStay.contains(relative))
                offenders << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(lines[i].trimmed());
        }
    }
    EXPECT_GT(files, 500) << "the walk found the program's sources";
    EXPECT_TRUE(offenders.isEmpty()) << "read where no window is opened nor a stay made:\n" << offenders.join(u'\n').toStdString();
    for (const auto& [file, why] : kReaders)
        EXPECT_TRUE(readers.contains(file)) << file.toStdString() << " is listed (" << why << ") but reads none of them";
    for (const QString& file : kNotYetOwnStay)
        EXPECT_TRUE(readers.contains(file)) << file.toStdString() << " reads none of them now: take it off the list";
}

// The rule's own reading of a line, on lines of the shapes the program writes.
TEST(OwnStayRule, TellsAReadFromAWrite)
{
    struct Case {
        const char* line;
        bool read;
    };
    const Case cases[] = {
        {"session::App().patient.CurrentPatient.IdNum = list.TextMatrix(row, 2);", false},
        {"    App().dialogs.SupervisorEmployeeCode.clear();", false},
        {"HeaderApp().patient.CurrentPatient.RoomClassID = rateClass;", false},
        {"const QString id = session::App().patient.CurrentPatient.IdNum;", true},
        {"session::App().patient.ChartPatient = {session::App().patient.CurrentPatient.IdNum, x};", true},
        {"if (app.dialogs.ValidatedEmployeeCode.isEmpty())", true},
        {"auto& current = session::App().patient.CurrentPatient;", true},
        {"const session::CurrentPatientValues& patient = values;", true},
        {"PersonFinder::clsPatientSearch& search = *session::App().components.PatientSearch;", true},
        {"switches.IsERPhicCharge = session::Checks().IsERPhicCharge;", true},
        {"session::Checks().IsERPhicCharge = GetErPhicCharge(id);", false},
        {"return frmSearch::Loaded() && frmSearch::Instance().InPatientSelected();", true},
        {"frmSearch::Instance().cmdSearch_Click();", false},
        {"bool& pending = session::App().patient.ChartTabPending.Results[subTab];", false},
        {"// reads App().patient.CurrentPatient in a comment", false},
        {"values.patient = header.txtPatient;", false},
    };
    for (const Case& c : cases) {
        const QString code = CodeOnly(QString::fromLatin1(c.line));
        EXPECT_EQ(Read().match(code).hasMatch() && !OnlyWrites(code), c.read) << c.line;
    }
}

}  // namespace
