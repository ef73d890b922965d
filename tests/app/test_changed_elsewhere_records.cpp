// The walk of two workstations over the visit's records: the ER record (its disposition, and every column it
// writes back, which the doctors window, the patient profile and the medical certificate also write), the
// medical certificate, the discharge sheet with its medicines and its home care plan, the plan templates, the
// deposit adjustment slip's remarks, and the restoring of a discharged registration.
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "discharge_instructions/data/HomeCarePlanSave.h"
#include "discharge_instructions/data/PlanData.h"
#include "discharge_instructions/data/SheetData.h"
#include "discharge_instructions/data/SheetSave.h"
#include "discharge_instructions/data/TemplateSave.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "discharge_instructions/templates/frmHCPTemplate.h"
#include "discharge_order/plain/frmHBPS.h"
#include "er_record/certificate/MedicalCertificateSave.h"
#include "er_record/certificate/frmMedCert.h"
#include "er_record/record/ERRecordSave.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "menu_reports/admin/FileCommands.h"
#include "patients/lookups/frmPatientIndex.h"
#include "receivables/AdjustmentRemarksSave.h"
#include "receivables/frmAdjustmentSlip.h"
#include "session/mainwindow/ToolbarCommands.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/ChangedElsewhereWalk.h"

namespace changed_elsewhere {
namespace {

using namespace stay_walk;
using discharge_instructions::SheetRecord;

constexpr const char* kAdmitted = "admitting admitted the request";

// The report the save prints, closed once shown.
void CloseReport(WalkTest& t)
{
    t.Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& report) { report.close(); });
}

// What another workstation's windows write of the visit's record.
void SaveHistoryText(db::Connection& other, const char* column, const QString& text)
{
    other.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET %1 = ? WHERE IDNum = ?").arg(QLatin1String(column)),
                  {text, WalkTest::Visit()});
}

Change DoctorsSaved(const QString& words)
{
    return {"the attending doctor changed",
            [](WalkTest&, db::Connection& other) {
                other.Call(QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors"), {WalkTest::Visit(), QStringLiteral("D003")});
            },
            words};
}

Change CertificateSaved(const QString& words)
{
    return {"the findings saved by the medical certificate",
            [](WalkTest&, db::Connection& other) {
                const auto stored = [&other](const char* table, const char* column) {
                    return other.Open(QStringLiteral("SELECT %1 FROM PATIENT_DATA..%2 WHERE IDNum = ?").arg(QLatin1String(column), QLatin1String(table)),
                                      {WalkTest::Visit()})
                        .Text(0);
                };
                const er_record::CertificateTexts loaded{stored("tbOutPatientHistory", "Findings"), stored("tbOutPatientHistory", "Medications"),
                                                         stored("tbERMaster", "DischargeRemarks")};
                er_record::SaveMedicalCertificate(other, {WalkTest::Visit(), "ERNURSE2", loaded, {"FRACTURE, LEFT RADIUS", loaded.medications, loaded.remarks}});
            },
            words};
}

// The ER record from the Patient List's row and the toolbar's Result, as the nurse opens it.
void OpenERRecord(WalkTest& t, std::function<void(WalkTest&)> type)
{
    t.InModal(QStringLiteral("frmUpdateERRecord"), std::move(type), [&t] {
        ListShows(false);
        ClickRow(WalkTest::Visit());
        session::RunToolbarCommand(t.Menu(), QStringLiteral("Toolbar1.Result"));
    });
}

// The discharge sheet from the chart's button, as the nurse opens it.
void OpenSheet(WalkTest& t, std::function<void(WalkTest&)> type)
{
    t.InModal(QStringLiteral("frmDCRInstructionMedicationSheetNew"), std::move(type), [&t] {
        t.OpenChart();
        Chart().cmdDischargeMedication->click();
    });
}
frmDCRInstructionMedicationSheetNew& Sheet(WalkTest& t) { return t.Modal<frmDCRInstructionMedicationSheetNew>(); }

// A sheet of the visit saved at a workstation, with its medicines, over what the workstation finds stored.
void SaveSheetAt(db::Connection& conn, const QString& instructions, const QList<discharge_instructions::MedicineRow>& medicines)
{
    SheetRecord sheet;
    sheet.IdNum = WalkTest::Visit();
    sheet.Instructions = instructions;
    sheet.Diet = QString();
    sheet.ValidatedUser = QStringLiteral("ERNURSE2");
    sheet.WithMedicines = true;
    sheet.Medicines = medicines;
    sheet.Loaded = discharge_instructions::data::SheetNow(conn, WalkTest::Visit());
    discharge_instructions::SaveSheet(conn, sheet);
}
const discharge_instructions::MedicineRow kParacetamol{"PARACETAMOL 500MG", "1 TAB", "Q4", "3 DAYS", "8AM", "", "", ""};
const discharge_instructions::MedicineRow kAmoxicillin{"AMOXICILLIN 500MG", "1 CAP", "TID", "7 DAYS", "8AM", "", "", ""};

QStringList StoredDrugs(WalkTest& t)
{
    QStringList drugs;
    for (db::Recordset rs = t.Db().Open("SELECT Drug FROM STATION..tbNurseDischargeMedications WHERE IDNum = 'R1B' ORDER BY Drug"); !rs.Eof();
         rs.MoveNext())
        drugs << rs.Text(0);
    return drugs;
}

// The sheet's first tab: the instructions typed and saved as a draft, which closes the window.
Window SheetWindow(const char* name, std::function<void(WalkTest&)> before, std::function<void(WalkTest&)> expectSaved, std::vector<Change> changes)
{
    return {name,
            [before](WalkTest& t) {
                before(t);
                OpenSheet(t, [](WalkTest& t) { Sheet(t).txtDCRInstructions->setPlainText(QStringLiteral("REST AT HOME, NO LIFTING.")); });
            },
            [](WalkTest& t) { t.Sign(); },
            [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
            [](WalkTest& t) { Sheet(t).lblExit_Click(2); },
            [](WalkTest& t) { EXPECT_EQ(Sheet(t).txtDCRInstructions->toPlainText(), "REST AT HOME, NO LIFTING."); },
            std::move(expectSaved),
            std::move(changes)};
}

// The plan template of the station, as stored.
void StoredTemplate(WalkTest& t)
{
    t.InsertRow(QStringLiteral("STATION..tbHCPInterpretation"),
                {{"Code", "T01"}, {"Description", "FRACTURE CARE"}, {"Status", 1}, {"ActivityLevel", "REST"}, {"DietInstruction", "REGULAR"},
                 {"Treatment", "CAST CARE"}, {"WhatToObserve", "SWELLING"}, {"Consideration", "NONE"}, {"StationID", "ER"}});
}

const std::vector<Window>& RecordWindows()
{
    static const std::vector<Window> windows = {
        {"ER record",
         [](WalkTest& t) {
             OpenERRecord(t, [](WalkTest& t) {
                 frmUpdateERRecord& record = t.Modal<frmUpdateERRecord>();
                 record.ChooseERClass(0);
                 record.txtFindings->setPlainText(QStringLiteral("LACERATION, RIGHT HAND"));
             });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmUpdateERRecord>().cmdSave_Click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmUpdateERRecord>().txtFindings->toPlainText(), "LACERATION, RIGHT HAND"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT Findings FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = 'R1B'").Text(0),
                       "LACERATION, RIGHT HAND");
         },
         {Control(), Revoked(modGlobals::RevokedWords().text), DoctorsSaved(er_record::kSavedElsewhere),
          CertificateSaved(er_record::kSavedElsewhere),
          {"the brief history saved by the profile",
           [](WalkTest&, db::Connection& other) { SaveHistoryText(other, "BriefHistory", QStringLiteral("FELL FROM A LADDER")); },
           er_record::kSavedElsewhere}}},
        {"ER record taken from For Admission",
         [](WalkTest& t) {
             t.Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = 'A' WHERE IDNum = 'R1B'");
             t.InsertRow(QStringLiteral("PATIENT_DATA..tbER_Admitting_Communication"),
                         {{"HospNum", WalkTest::Person()}, {"OPDIDNum", WalkTest::Visit()}, {"RecordStatus", ""}, {"RequestDate", t.FixedNow()}});
             OpenERRecord(t, [](WalkTest& t) {
                 frmUpdateERRecord& record = t.Modal<frmUpdateERRecord>();
                 record.optPatient[0]->click();  // a consultation, sent home
                 record.ChooseERClass(0);
                 record.txtFindings->setPlainText(QStringLiteral("GASTRITIS, RESOLVED"));
             });
         },
         [](WalkTest& t) {
             t.Sign();
             // Asked only while the request is still pending when the user has signed.
             if (!t.ChangeIs(kAdmitted))
                 t.Ui().Answer(ui::Button::Yes);
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmUpdateERRecord>().cmdSave_Click(); },
         [](WalkTest& t) { EXPECT_TRUE(t.Modal<frmUpdateERRecord>().optPatient[0]->isChecked()); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT OPDStatus FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Text(0), "E");
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = 'R1B'").Int(0), 0);
         },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {kAdmitted,
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RecordStatus = 'A' WHERE OPDIDNum = ?"),
                             {WalkTest::Visit()});
           },
           QStringLiteral("Patient is already admitted.\n\nPlease revoke patient admission first.")}}},
        {"Medical certificate",
         [](WalkTest& t) {
             t.SetSwitch("ERShowMedicalCert", "1");
             t.InModal(
                 QStringLiteral("frmMedCert"),
                 [](WalkTest& t) { t.Modal<er_record::frmMedCert>().txtFindings->setPlainText(QStringLiteral("CONTUSION, LEFT KNEE")); },
                 [&t] {
                     t.Ui().OnModal(QStringLiteral("frmPatientIndex"), [](QDialog& dialog) {
                         auto& index = static_cast<frmPatientIndex&>(dialog);
                         index.txtHospNum->setText(WalkTest::Person());
                         bool cancel = false;
                         index.txtHospNum_Validate(cancel);
                         QTableWidget& visits = *index.grdAdmissionList;
                         for (int row = 0; row < visits.rowCount(); ++row)
                             for (int column = 0; column < visits.columnCount(); ++column)
                                 if (visits.item(row, column) && visits.item(row, column)->text().trimmed() == WalkTest::Visit())
                                     visits.setCurrentCell(row, column);
                         index.grdAdmissionList_RightClick(QPoint(10, 10));
                         index.mnuPop->hide();
                         index.mnuMedCert->trigger();
                     });
                     session::WiredCommand(QStringLiteral("mnuUpdatePatient"))();
                 });
         },
         [](WalkTest& t) { t.Sign(); },
         CloseReport,
         [](WalkTest& t) { t.Modal<er_record::frmMedCert>().cmdMedOption_Click(0); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<er_record::frmMedCert>().txtFindings->toPlainText(), "CONTUSION, LEFT KNEE"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT Findings FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = 'R1B'").Text(0), "CONTUSION, LEFT KNEE");
         },
         {Control(), Revoked(modGlobals::RevokedWords().text), CertificateSaved(er_record::kCertificateChangedElsewhere)}},
        SheetWindow("Discharge sheet", [](WalkTest& t) { SaveSheetAt(t.Db(), QStringLiteral("REST AT HOME."), {kParacetamol}); },
                    [](WalkTest& t) {
                        EXPECT_EQ(t.Db().Open("SELECT Instructions FROM STATION..tbNurseDischargeInstructions WHERE IDNum = 'R1B'").Text(0),
                                  "REST AT HOME, NO LIFTING.");
                    },
                    {Control(), Revoked(modGlobals::RevokedWords().text),
                     {"the instructions saved",
                      [](WalkTest&, db::Connection& other) { SaveSheetAt(other, QStringLiteral("BED REST FOR 3 DAYS."), {kParacetamol}); },
                      discharge_instructions::ChangedElsewhereText()},
                     {"the medicine taken out",
                      [](WalkTest&, db::Connection& other) { SaveSheetAt(other, QStringLiteral("REST AT HOME."), {}); },
                      discharge_instructions::ChangedElsewhereText()}}),
        // Another workstation adds a medicine to the sheet while this one types the instructions: the save keeps it.
        SheetWindow("Discharge sheet beside a medicine added",
                    [](WalkTest& t) { SaveSheetAt(t.Db(), QStringLiteral("REST AT HOME."), {kParacetamol}); },
                    [](WalkTest& t) {
                        EXPECT_EQ(StoredDrugs(t), (QStringList{"AMOXICILLIN 500MG", "PARACETAMOL 500MG"}));
                        EXPECT_EQ(t.Db().Open("SELECT Instructions FROM STATION..tbNurseDischargeInstructions WHERE IDNum = 'R1B'").Text(0),
                                  "REST AT HOME, NO LIFTING.");
                    },
                    {{"a medicine added",
                      [](WalkTest&, db::Connection& other) { SaveSheetAt(other, QStringLiteral("REST AT HOME."), {kParacetamol, kAmoxicillin}); },
                      QString()}}),
        {"Home care plan",
         [](WalkTest& t) {
             OpenSheet(t, [](WalkTest& t) {
                 Sheet(t).tabDcr->setCurrentIndex(2);
                 Sheet(t).txtActivityLevel->setPlainText(QStringLiteral("LIGHT ACTIVITY ONLY"));
             });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { Sheet(t).lblHomeCare_Click(2); },
         [](WalkTest& t) { EXPECT_EQ(Sheet(t).txtActivityLevel->toPlainText(), "LIGHT ACTIVITY ONLY"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT Activitylevel FROM STATION..tbNurseHomeCarePlan WHERE IDNum = 'R1B'").Text(0), "LIGHT ACTIVITY ONLY");
         },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the plan saved",
           [](WalkTest&, db::Connection& other) {
               discharge_instructions::HomeCarePlanRecord plan;
               plan.IdNum = WalkTest::Visit();
               plan.ActivityLevel = QStringLiteral("BED REST");
               plan.ValidatedUser = QStringLiteral("ERNURSE2");
               plan.Loaded = discharge_instructions::data::PlanStamp(other, WalkTest::Visit());
               discharge_instructions::SaveHomeCarePlan(other, plan);
           },
           discharge_instructions::PlanChangedElsewhereText()}}},
        {"Home care plan template",
         [](WalkTest& t) {
             StoredTemplate(t);
             t.InModal(
                 QStringLiteral("frmHCPTemplate"),
                 [](WalkTest& t) {
                     frmHCPTemplate& window = t.Modal<frmHCPTemplate>();
                     window.MSHFlexBuild_Click(0);
                     window.btnEdit_Click();
                     window.txtHCP[1]->setPlainText(QStringLiteral("REST, THEN WALKING"));
                 },
                 [] { session::WiredCommand(QStringLiteral("mnuHCPTemplates"))(); });
         },
         [](WalkTest& t) { t.Sign(); },
         nullptr,
         [](WalkTest& t) { t.Modal<frmHCPTemplate>().btnSave_Click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmHCPTemplate>().txtHCP[1]->toPlainText(), "REST, THEN WALKING"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT ActivityLevel FROM STATION..tbHCPInterpretation WHERE Code = 'T01'").Text(0), "REST, THEN WALKING");
         },
         {Control(),
          {"the template changed",
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("UPDATE STATION..tbHCPInterpretation SET Treatment = 'SPLINT CARE' WHERE Code = 'T01'"));
           },
           discharge_instructions::TemplateChangedElsewhereText()}}},
        {"Adjustment slip",
         [](WalkTest& t) {
             t.SetSwitch("EnableDischargeOrderOPD", "1");
             t.SetSwitch("ERAdjustmentSlip", "1");
             session::DischargeOrder().ERDOrderCaseRate = false;
             t.InModal(
                 QStringLiteral("frmAdjustmentSlip"),
                 [](WalkTest& t) { t.Modal<receivables::frmAdjustmentSlip>().txtRemarks->setPlainText(QStringLiteral("DEPOSIT OF 2,000 APPLIED")); },
                 [&t] {
                     t.Ui().OnModal(QStringLiteral("frmHBPS"), [](QDialog& order) { static_cast<frmHBPS&>(order).cmdAdjustment->click(); });
                     t.OpenChart();
                     ClickBar(6);
                 });
         },
         [](WalkTest& t) { t.Sign(); },
         CloseReport,
         [](WalkTest& t) { t.Modal<receivables::frmAdjustmentSlip>().cmdSavePrint->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<receivables::frmAdjustmentSlip>().txtRemarks->toPlainText(), "DEPOSIT OF 2,000 APPLIED"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT AdjustmentRemarks FROM PATIENT_DATA..tbERMaster WHERE IDNum = 'R1B'").Text(0), "DEPOSIT OF 2,000 APPLIED");
         },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the remarks saved",
           [](WalkTest&, db::Connection& other) {
               receivables::SaveAdjustmentRemarks(other, {WalkTest::Visit(), "REFUND OF 500", "ERNURSE2", ""});
           },
           receivables::AdjustmentRemarksRefused().Text()}}},
        {"Restored registration",
         [](WalkTest& t) {
             const QDateTime discharged = t.FixedNow().addSecs(-600);
             t.Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = ? WHERE IDNum = 'R1B'", {discharged});
             t.Db().Execute("UPDATE PATIENT_DATA..tbERMaster SET DcrDate = ? WHERE IDNum = 'R1B'", {discharged});
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Yes); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) {
             session::StayValues stay;
             stay.HospNum = WalkTest::Person();
             stay.IdNum = WalkTest::Visit();
             menu_reports::admin::RestoreERRegistrationOf(stay, t.FixedNow().addSecs(-600).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
         },
         [](WalkTest& t) { EXPECT_FALSE(t.Db().Open("SELECT DcrDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Text(0).isEmpty()); },
         [](WalkTest& t) { EXPECT_TRUE(t.Db().Open("SELECT DcrDate FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Text(0).isEmpty()); },
         {Control(), Revoked(modGlobals::RevokedWords().text)}},
    };
    return windows;
}

class RecordsChangedElsewhere : public WalkTest {
protected:
    void SetUp() override
    {
        WalkTest::SetUp();
        build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "LIM", .FirstName = "JOSE"});
    }
};

TEST_P(RecordsChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, RecordsChangedElsewhere, ::testing::ValuesIn(CasesOf(RecordWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
