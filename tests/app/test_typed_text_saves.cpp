// Every save that writes text the nurse typed refuses, before it writes anything, a text the hospital's
// server could not keep: one longer than its column, or one holding a damaged character (half of a pasted
// emoji). The refusal names the box as the window shows it and, for a long text, how many characters it
// takes; the server's own words ("String or binary data would be truncated.") never reach her. Walked
// through the real windows, opened as the nurse opens them: from a visit's chart, or from her row in the
// Patient List and a command of the menus or toolbar.
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <functional>

#include "assessment/cash/frmCashAssessment.h"
#include "bedside/dialogs/frmPrecautions.h"
#include "bedside/inquiry/frmFluid.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "bedside/trauma/frmIncident.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "chart/ChartHooks.h"
#include "er_record/certificate/frmMedCert.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/profile/ProfilePage.h"
#include "operating_room/tagging/frmORTag.h"
#include "patients/lookups/frmPatientIndex.h"
#include "requests/hemodialysis/frmNotificationforHemodialysis.h"
#include "charges/dialogs/frmPSIReading.h"
#include "charges/window/frmCharge.h"
#include "chart/window/frmFinal.h"
#include "receivables/frmAdjustmentSlip.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/frmRecievable.h"
#include "registration/window/frmRegister.h"
#include "session/core/FormInstance.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/shared/MenuCommands.h"
#include "session/mainwindow/ToolbarCommands.h"
#include "session/core/DamagedText.h"
#include "session/settings/DischargeOrderSettings.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/requests/RequestingDoctorScript.h"
#include "tests/requests/hemodialysis/HemodialysisNotice.h"

namespace {

using namespace stay_walk;

// REYES's ER visit R1B in the Patient List, and her earlier visit R0B, discharged with late charges open;
// oxygen (OX02) charged by its tank reading; a dialyzer and an access type for the hemodialysis notice.
class TypedTextSavesTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithItsLookUpsAndEveryRight();
        AddErServicePricedByPhilHealth();
        InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "OX"}, {"ItemName", "OXYGEN"}, {"ERCharging", 1}});
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OX02"}, {"OtherRevenue", "OXYGEN, TANK (PER 100 PSI)"},
                                                   {"OtherSectionID", "OX"}, {"SectionID", "OXY"}, {"Unrestricted", 1},
                                                   {"FixRate", "Y"}, {"RateA", 40}, {"RateI", 40}});
        InsertRow("HEMODIALYSIS..tbHemoDialyzer", {{"DialyzerID", "D01"}, {"Description", "FX 60 HIGH FLUX"}, {"Status", 1}});
        InsertRow("HEMODIALYSIS..tbHemoAccess", {{"AccessID", "2"}, {"Description", "AV FISTULA"}, {"STATUS", 1}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        AddRegistrationCodes(Db());
        const QString reyes = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes, .AdmDate = FixedNow().addSecs(-3600),
                                           .outPatient = {{"DoctorID1", "D001"}}},
                                 .PatientClassification = "P"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R0B", .HospNum = reyes, .AdmDate = FixedNow().addDays(-5),
                                           .DcrDate = FixedNow().addDays(-5).addSecs(7200),
                                           .outPatient = {{"DoctorID1", "D001"}, {"LateCharges", 1}}},
                                 .PatientClassification = "W"});
    }

    void TearDown() override
    {
        CloseWindows();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    static void CloseWindows()
    {
        receivables::frmRecievable::Unload();
        charges::frmCharge::Unload();
        assessment::frmCashAssessment::Unload();
        assessment::frmAssessmentClinical::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        frmAnatomicalDiagram::Unload();
        frmRegister::Unload();
    }

    void OpenReyesChart()
    {
        ListShows(false);
        OpenChartOf(Ui(), "R1B");
    }

    // The chart's tab, chosen by the nurse, and its page.
    template <class Page>
    static Page& PageOn(int tab)
    {
        Chart().tabSSTab1->setCurrentIndex(tab);
        return *qobject_cast<Page*>(Chart().TabPage(tab));
    }

    // An oxygen line typed on the grid's first line as the nurse types it: the department and the item, Enter
    // after each, then the quantity, Yes to a PSI reading, and the reading with the tank number given.
    void TypeOxygenLine(itemgrid::ItemEntryGrid& grid, int department, int item, int quantity, const QString& tank)
    {
        for (const auto& [column, text] : {std::pair{department, QStringLiteral("OX")}, std::pair{item, QStringLiteral("OX02")},
                                           std::pair{quantity, QStringLiteral("1")}}) {
            if (column == quantity) {
                Ui().Answer(ui::Button::Yes);
                Ui().OnModal(QStringLiteral("frmPSIReading"), [tank](QDialog& dialog) {
                    auto& reading = static_cast<charges::frmPSIReading&>(dialog);
                    reading.txtTank->setText(tank);
                    reading.txtInitial->setText(QStringLiteral("1000"));
                    reading.txtLast->setText(QStringLiteral("750"));
                    reading.lblExit_Click(1);
                });
            }
            grid.SetCurrentCell(1, column);
            grid.mshflexEntry_EnterCell();
            grid.txtEntry->setText(text);
            Press(*grid.txtEntry, Qt::Key_Return);
        }
    }

    // A line typed on the grid's first line as the nurse types it, each column's text and Enter after it.
    static void TypeLine(itemgrid::ItemEntryGrid& grid, std::initializer_list<std::pair<int, const char*>> cells)
    {
        for (const auto& [column, text] : cells) {
            grid.SetCurrentCell(1, column);
            grid.mshflexEntry_EnterCell();
            grid.txtEntry->setText(QString::fromLatin1(text));
            Press(*grid.txtEntry, Qt::Key_Return);
        }
    }

    // What the saves write, table by table.
    QList<int> Written()
    {
        QList<int> counts;
        for (const char* table : {"BILLING..tbBillOPDailyOut", "BILLING..tbCashAssessment", "STATION..tbOxygenMonitoring",
                                  "INVENTORY..tbInvStockcard"})
            counts << CountRows(table);
        counts << Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatientHistory WHERE ISNULL(Findings, '') <> ''").Int(0);
        counts << CountRows("STATION..tbNurseDischargeInstructions");
        counts << CountRows("HEMODIALYSIS..tbHemo_Communication");
        counts << Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatientHistory WHERE ISNULL(NOI, '') <> ''").Int(0);
        counts << CountRows("STATION..tbNurseFluid");
        counts << CountRows("PATIENT_DATA..tbERForOR");
        counts << CountRows("STATION..tbNurseNotes");
        counts << CountRows("STATION..tbNurseDischargeNotice");
        counts << Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE ISNULL(AdjustmentRemarks, '') <> ''").Int(0);
        counts << Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatientHistory WHERE ISNULL(Precautions, '') <> ''").Int(0);
        counts << Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatientHistory WHERE ISNULL(BriefHistory, '') <> ''").Int(0);
        counts << CountRows("PATIENT_DATA..tbMaster");
        return counts;
    }

    // A new patient registered from the toolbar, every box the registration asks for filled in, one box
    // typed as given; answers what that box holds after the save.
    QString SaveNewPatientWith(QLineEdit* frmRegister::*box, const QString& text)
    {
        session::RunToolbarCommand(*menu_, QStringLiteral("Toolbar1.Register"));
        frmRegister& registration = frmRegister::Instance();
        FillCompleteRegistration(registration);
        (registration.*box)->setText(text);
        Ui().Answer(ui::Button::Ok);
        registration.cmdSave_Click();
        return (registration.*box)->text();
    }

    // The OR tag opened from the untagged visit's row in the Patient List, its remarks typed and saved, with
    // what its box holds afterwards.
    QString SaveORTagRemarks(const QString& text)
    {
        QString kept;
        Ui().OnModal(QStringLiteral("frmORTag"), [&](QDialog& dialog) {
            auto& tag = static_cast<operating_room::frmORTag&>(dialog);
            tag.txtRemarks->setText(text);
            tag.cmdSave_Click();
            kept = tag.txtRemarks->text();
            if (dialog.isVisible())
                dialog.reject();
        });
        // The visit is untagged: the right button on its row names the command "Tag for Operation".
        ListShows(false);
        menu_->SetMenuVisible(QStringLiteral("mnuTagOR"), true);  // as start-up shows it with TagforOR
        grid_input::Press(*List().mshflexList, RowOf("R1B"), Qt::RightButton);
        List().mshflexList_RightClick();
        menu_->Submenu(QStringLiteral("mnuInquiry"))->close();
        session::WiredCommand(QStringLiteral("mnuTagOR"))();
        return kept;
    }
};

// Each row: the window opened for the visit, the typed text given in one of its boxes, the save clicked with
// the answers the save asks for before its check. Each value is refused with the box's caption, nothing is
// written, and the box keeps what was typed for the correction.
TEST_F(TypedTextSavesTest, ATextTheServerCannotKeepIsNamedWithItsBoxAndNothingIsWritten)
{
    namespace post = itemgrid::postcharges;
    namespace cash = itemgrid::cashassessment;
    namespace clinical = itemgrid::clinicalassessment;
    // The window's typed text and save, run while the window is open; answers what its box then holds.
    using Save = std::function<QString(const QString& text)>;
    const QString tank = QStringLiteral("Tank #"), oxygen = QStringLiteral("STATION..tbOxygenMonitoring");
    const struct {
        const char* window;
        QString caption, table, column;  // the box as the window shows it, where its text is kept
        Save typeAndSave;
    } rows[] = {
        {"Post Charges: the tank # of an oxygen line", tank, oxygen, "TankNo",
         [this](const QString& text) {
             OpenReyesChart();
             ClickBar(5);
             charges::frmCharge& window = charges::frmCharge::Instance();
             TypeOxygenLine(*window.entry, post::Department, post::ItemCode, post::Quantity, text);
             Ui().Answer(ui::Button::Ok);
             window.Command1_Click(0);
             return window.entry->Grid().TextMatrix(1, post::TankNumber);
         }},
        {"the cash assessment: the tank # of an oxygen line", tank, oxygen, "TankNo",
         [this](const QString& text) {
             OpenReyesChart();
             ClickBar(7);
             assessment::frmCashAssessment& window = assessment::frmCashAssessment::Instance();
             TypeOxygenLine(*window.entry, cash::Department, cash::ItemCode, cash::Quantity, text);
             Ui().Answer(ui::Button::Yes);  // the items are true and correct
             Ui().Answer(ui::Button::Ok);
             window.Command1_Click(0);
             return window.entry->Grid().TextMatrix(1, cash::TankNumber);
         }},
        {"the clinical assessment: the tank # of an oxygen line", tank, oxygen, "TankNo",
         [this](const QString& text) {
             OpenReyesChart();
             QString kept;
             Ui().OnModal(QStringLiteral("frmAssessmentClinical"), [&](QDialog& dialog) {
                 auto& window = static_cast<assessment::frmAssessmentClinical&>(dialog);
                 Ui().OnModal(QStringLiteral("frmClinicalAssessmentRemarks"), [](QDialog& remarks) { remarks.reject(); });
                 TypeOxygenLine(*window.entry, clinical::Department, clinical::ItemCode, clinical::Quantity, text);
                 Ui().Answer(ui::Button::Ok);
                 window.Command1_Click(0);
                 kept = window.entry->Grid().TextMatrix(1, clinical::TankNumber);
             });
             ClickBar(10);
             return kept;
         }},
        {"Receivable Update: the tank # of an oxygen line", tank, oxygen, "TankNo",
         [this](const QString& text) {
             namespace late = itemgrid::latecharge;
             ListShows(false);
             ClickRow("R1B");
             menu_->Click(QStringLiteral("mnuRecvbles"));
             Ui().OnModal(QStringLiteral("frmSearchRecievable"), [](QDialog& dialog) {
                 auto& search = static_cast<receivables::frmSearchRecievable&>(dialog);
                 search.optPatientType[1]->click();
                 search.txtSearch[2]->setText(QStringLiteral("R0B"));
                 search.Command1_Click();
                 search.MSHFlexList->setCurrentIndex(search.MSHFlexList->model()->index(0, 1));
                 search.MSHFlexList_DblClick();
             });
             receivables::frmRecievable& window = receivables::frmRecievable::Instance();
             window.Command1_Click(3);
             EXPECT_EQ(window.txtId->text(), "R0B");
             TypeOxygenLine(*window.entry, late::Department, late::ItemCode, late::Quantity, text);
             Ui().Answer(ui::Button::Ok);
             window.Command1_Click(0);
             return window.entry->Grid().TextMatrix(1, late::TankNumber);
         }},
        {"the discharge sheet from the chart: the instructions", "Discharge Instructions", "STATION..tbNurseDischargeInstructions",
         "Instructions",
         [this](const QString& text) {
             QString kept;
             Ui().OnModal(QStringLiteral("frmDCRInstructionMedicationSheetNew"), [&](QDialog& dialog) {
                 auto& sheet = static_cast<frmDCRInstructionMedicationSheetNew&>(dialog);
                 sheet.txtDCRInstructions->setPlainText(text);
                 sheet.txtDCRMedications->setPlainText(QStringLiteral("PARACETAMOL 500 MG"));
                 Ui().Answer(ui::Button::Ok);
                 sheet.lblExit_Click(2);
                 kept = sheet.txtDCRInstructions->toPlainText();
             });
             OpenReyesChart();
             Chart().cmdDischargeMedication->click();
             return kept;
         }},
        {"the hemodialysis notice from the chart: the diagnosis", "Diagnosis", "HEMODIALYSIS..tbHemo_Communication", "Diagnosis",
         [this](const QString& text) {
             QString kept;
             Ui().OnModal(QStringLiteral("frmNotificationforHemodialysis"), [&](QDialog& dialog) {
                 auto& notice = static_cast<requests::frmNotificationforHemodialysis&>(dialog);
                 FillHemodialysisNotice(notice, text);
                 Ui().Answer(ui::Button::Ok);
                 notice.cmdOption_Click(0);
                 kept = notice.txtDiagnosis->text();
             });
             OpenReyesChart();
             ClickBar(8);
             return kept;
         }},
        {"the ER record: the findings", "Diagnosis/Findings", "PATIENT_DATA..tbOutPatientHistory", "Findings",
         [this](const QString& text) {
             QString kept;
             Ui().OnModal(QStringLiteral("frmUpdateERRecord"), [&](QDialog& dialog) {
                 auto& record = static_cast<frmUpdateERRecord&>(dialog);
                 record.ChooseERClass(0);
                 record.txtFindings->setPlainText(text);
                 Ui().Answer(ui::Button::Ok);
                 record.cmdSave_Click();
                 kept = record.txtFindings->toPlainText();
                 record.cmdExit_Click();
             });
             ListShows(false);
             ClickRow("R1B");
             session::RunToolbarCommand(*menu_, QStringLiteral("Toolbar1.Result"));
             return kept;
         }},
        {"the incident details from the trauma diagram: the name of the incident", "Name of Incident",
         "PATIENT_DATA..tbOutPatientHistory", "NOI",
         [this](const QString& text) {
             QString kept;
             Ui().OnModal(QStringLiteral("frmIncident"), [&](QDialog& dialog) {
                 auto& details = static_cast<frmIncident&>(dialog);
                 details.txtNOI->setText(text);
                 details.txtPOI->setText(QStringLiteral("HOME"));
                 Ui().Answer(ui::Button::Ok);
                 details.cmdSave->click();
                 kept = details.txtNOI->text();
             });
             Ui().OnModal(QStringLiteral("frmAnatomicalDiagram"),
                          [](QDialog& diagram) { static_cast<frmAnatomicalDiagram&>(diagram).cmdIncident->click(); });
             ListShows(false);
             ClickRow("R1B");
             session::WiredCommand(QStringLiteral("mnuTrauma"))();
             return kept;
         }},
        {"the fluid sheet from the Patient List: the others of a shift", "Others", "STATION..tbNurseFluid", "Others",
         [this](const QString& text) {
             SetSwitch("ShowFluidIO", "1");
             QString kept;
             Ui().OnModal(QStringLiteral("frmFluid"), [&](QDialog& dialog) {
                 auto& sheet = static_cast<frmFluid&>(dialog);
                 sheet.txtOral[0]->setText(QStringLiteral("250"));
                 sheet.txtOthers[0]->setText(text);
                 Ui().Answer(ui::Button::Ok);
                 sheet.cmdSave[0]->click();
                 kept = sheet.txtOthers[0]->text();
             });
             ListShows(false);
             ClickRow("R1B");
             session::WiredCommand(QStringLiteral("mnuFluidIO"))();
             return kept;
         }},
        {"the OR tag from the Patient List's menu: the remarks", "Remarks", "PATIENT_DATA..tbERForOR", "Remarks",
         [this](const QString& text) {
             Ui().Answer(ui::Button::Ok);
             return SaveORTagRemarks(text);
         }},
        {"the nurses' notes on the chart: a new note", "Notes", "STATION..tbNurseNotes", "Notes",
         [this](const QString& text) {
             SetSwitch("EREditNotes", "1");
             OpenReyesChart();
             auto& notes = PageOn<nursing::notes::NursesNotesTab>(chart::kTabNursesNotes);
             notes.tabNotes->setCurrentIndex(0);
             notes.txtNotesEntry->setPlainText(text);
             Ui().Answer(ui::Button::Ok);
             notes.cmdSaveNotes[0]->click();
             return notes.txtNotesEntry->toPlainText();
         }},
        {"the patient profile on the chart: the brief history", "Brief History", "PATIENT_DATA..tbOutPatientHistory", "BriefHistory",
         [this](const QString& text) {
             OpenReyesChart();
             auto& profile = PageOn<nursing::profile::ProfilePage>(chart::kTabPatientProfile);
             profile.cmdUpdate->click();
             profile.txtBriefHistory->setPlainText(text);
             Ui().Answer(ui::Button::Ok);
             profile.cmdSaveprofile->click();
             return profile.txtBriefHistory->toPlainText();
         }},
        {"the precautions from the chart's bar: the details", "Precaution details", "PATIENT_DATA..tbOutPatientHistory", "Precautions",
         [this](const QString& text) {
             QString kept;
             Ui().OnModal(QStringLiteral("frmPrecautions"), [&](QDialog& dialog) {
                 auto& precautions = static_cast<frmPrecautions&>(dialog);
                 precautions.cmdBtn[1]->click();  // Edit
                 precautions.txtPrecautions->setPlainText(text);
                 Ui().Answer(ui::Button::Yes);  // save the changes made
                 Ui().Answer(ui::Button::Ok);
                 precautions.cmdBtn[1]->click();
                 kept = precautions.txtPrecautions->toPlainText();
             });
             OpenReyesChart();
             ClickBar(4);
             return kept;
         }},
        {"the medical certificate from the patient index: the findings", "Diagnosis/Findings", "PATIENT_DATA..tbOutPatientHistory",
         "Findings",
         [this](const QString& text) {
             SetSwitch("ERShowMedicalCert", "1");
             QString kept;
             Ui().OnModal(QStringLiteral("frmPatientIndex"), [&](QDialog& dialog) {
                 auto& index = static_cast<frmPatientIndex&>(dialog);
                 Ui().OnModal(QStringLiteral("frmMedCert"), [&](QDialog& window) {
                     auto& certificate = static_cast<er_record::frmMedCert&>(window);
                     certificate.txtFindings->setPlainText(text);
                     Ui().Answer(ui::Button::Ok);
                     certificate.cmdMedOption_Click(0);
                     kept = certificate.txtFindings->toPlainText();
                 });
                 // REYES looked up by her number as the nurse leaves the box; her visit R1B right-clicked.
                 index.txtHospNum->setText(QStringLiteral("H100"));
                 bool cancel = false;
                 index.txtHospNum_Validate(cancel);
                 QTableWidget& visits = *index.grdAdmissionList;
                 for (int row = 0; row < visits.rowCount(); ++row)
                     for (int column = 0; column < visits.columnCount(); ++column)
                         if (visits.item(row, column) && visits.item(row, column)->text().trimmed() == QLatin1String("R1B"))
                             visits.setCurrentCell(row, column);
                 index.grdAdmissionList_RightClick(QPoint(10, 10));
                 index.mnuPop->hide();
                 index.mnuMedCert->trigger();
             });
             session::WiredCommand(QStringLiteral("mnuUpdatePatient"))();
             return kept;
         }},
        {"the discharge order from the chart's bar: the diagnosis", "Diagnosis", "STATION..tbNurseDischargeNotice", "FinalDiagnosis",
         [this](const QString& text) {
             SetSwitch("EnableDischargeOrderOPD", "1");
             session::DischargeOrder().ERDOrderCaseRate = false;
             QString kept;
             Ui().OnModal(QStringLiteral("frmHBPS"), [&](QDialog& dialog) {
                 auto& order = static_cast<frmHBPS&>(dialog);
                 order.txtMedDiagnosis->setPlainText(text);
                 Ui().Answer(ui::Button::Ok);
                 order.Command1_Click(1);
                 kept = order.txtMedDiagnosis->toPlainText();
             });
             OpenReyesChart();
             ClickBar(6);
             return kept;
         }},
        {"the adjustment slip from the discharge order: the remarks", "Remarks", "PATIENT_DATA..tbERMaster", "AdjustmentRemarks",
         [this](const QString& text) {
             SetSwitch("EnableDischargeOrderOPD", "1");
             SetSwitch("ERAdjustmentSlip", "1");
             session::DischargeOrder().ERDOrderCaseRate = false;
             QString kept;
             Ui().OnModal(QStringLiteral("frmHBPS"), [&](QDialog& dialog) {
                 Ui().OnModal(QStringLiteral("frmAdjustmentSlip"), [&](QDialog& window) {
                     auto& slip = static_cast<receivables::frmAdjustmentSlip&>(window);
                     slip.txtRemarks->setPlainText(text);
                     Ui().Answer(ui::Button::Ok);
                     slip.cmdSavePrint->click();
                     kept = slip.txtRemarks->toPlainText();
                 });
                 static_cast<frmHBPS&>(dialog).cmdAdjustment->click();
             });
             OpenReyesChart();
             ClickBar(6);
             return kept;
         }},
        {"the discharge order with case rates from the chart's bar: the remarks", "Remarks", "STATION..tbNurseDischargeNotice",
         "Remarks",
         [this](const QString& text) {
             SetSwitch("EnableDischargeOrderOPD", "1");
             session::DischargeOrder().ERDOrderCaseRate = true;
             session::DischargeOrder().ERSaveButtonDischargeOrder = true;
             QString kept;
             Ui().OnModal(QStringLiteral("frmHBPSCaseRate"), [&](QDialog& dialog) {
                 auto& order = static_cast<frmHBPSCaseRate&>(dialog);
                 order.txtRemarks->setPlainText(text);
                 Ui().Answer(ui::Button::Ok);
                 order.Command1_Click(0);
                 kept = order.txtRemarks->toPlainText();
             });
             OpenReyesChart();
             ClickBar(6);
             return kept;
         }},
        {"the registration from the toolbar: the occupation", "Occupation", "PATIENT_DATA..tbMaster", "Occupation",
         [this](const QString& text) { return SaveNewPatientWith(&frmRegister::txtOccupation, text); }},
        {"the registration from the toolbar: the father's address", "Father: Address", "PATIENT_DATA..tbMaster", "FatherAddress",
         [this](const QString& text) { return SaveNewPatientWith(&frmRegister::txtFatherAddress, text); }},
    };
    const QString damaged = QStringLiteral("7") + QChar(0xD83D);
    const QList<int> before = Written();
    for (const auto& row : rows) {
        const int limit = Db().Open("SELECT COL_LENGTH(?, ?)", {row.table, row.column}).Int(0);
        ASSERT_GT(limit, 0) << row.window;
        const struct {
            const char* what;
            QString text;
            QString said;
        } values[] = {
            {"one character too many", QString(limit + 1, u'7'),
             QStringLiteral("%1: at most %2 characters.").arg(row.caption, QLocale(QLocale::English, QLocale::UnitedStates).toString(limit))},
            {"a damaged character", damaged, session::DamagedTextRefusal({{QStringLiteral("the ") + row.caption.toLower(), damaged}})},
        };
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(row.window) + ", " + value.what);
            const QString kept = row.typeAndSave(value.text);
            ASSERT_FALSE(BoxTexts().isEmpty());
            EXPECT_EQ(BoxTexts().last().toStdString(), value.said.toStdString()) << BoxTexts().join(u'|').toStdString();
            EXPECT_EQ(Written(), before);
            EXPECT_EQ(kept.toStdString(), value.text.toStdString());
            EXPECT_EQ(Ui().PendingAnswers(), 0) << "an answer scripted for the row was not asked for";
            EXPECT_EQ(Ui().PendingModals(), QStringList()) << "a window scripted for the row did not open";
            CloseWindows();
        }
    }
}

}  // namespace

namespace {

// A server that declares its texts NVARCHAR gives COL_LENGTH in bytes, twice the characters the column
// keeps: the check holds a text to the characters. The OR tag's remarks on NVARCHAR(500): 501 characters
// are refused naming the box, nothing written; 500 are stored whole.
TEST_F(TypedTextSavesTest, ANationalTextColumnHoldsItsCharactersNotItsBytes)
{
    build::RedeclareColumn(Db(), QStringLiteral("PATIENT_DATA..tbERForOR"), QStringLiteral("Remarks"), QStringLiteral("NVARCHAR(500)"));
    ASSERT_EQ(Db().Open("SELECT COL_LENGTH('PATIENT_DATA..tbERForOR', 'Remarks')").Int(0), 1000);
    const struct {
        const char* what;
        QString text;
        QString said;
        int tags;
    } cases[] = {
        {"one character over", QString(501, u'R'), QStringLiteral("Remarks: at most 500 characters."), 0},
        {"the column's characters", QString(500, u'R'), QString(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.said.isEmpty())
            ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        const int boxes = int(BoxTexts().size());
        const QString kept = SaveORTagRemarks(c.text);
        if (!c.said.isEmpty()) {
            ASSERT_GT(BoxTexts().size(), boxes);
            EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString()) << BoxTexts().join(u'|').toStdString();
            EXPECT_EQ(kept.toStdString(), c.text.toStdString());
        }
        EXPECT_EQ(CountRows("PATIENT_DATA..tbERForOR"), c.tags);
        CloseWindows();
    }
    EXPECT_EQ(Db().Open("SELECT Remarks FROM PATIENT_DATA..tbERForOR").Text(0).size(), 500);
}

}  // namespace

namespace {

// The approval number is asked in an input box once the slip's signer has signed: a number the visit's
// column or its log line cannot keep is named and asked again, what was typed proposed for the correction,
// and the number given then is the one saved. Before, the server's own words came back and the number was
// lost.
TEST_F(TypedTextSavesTest, AnApprovalNumberTheServerCannotKeepIsNamedAndAskedAgain)
{
    namespace post = itemgrid::postcharges;
    SetSwitch("ShowApprovalNo", "1");
    const int limit = Db().Open("SELECT COL_LENGTH('PATIENT_DATA..tbOutPatient', 'HMOApprovalNum')").Int(0);
    ASSERT_GT(limit, 0);
    const QString damaged = QStringLiteral("AP-7") + QChar(0xD83D);
    const struct {
        const char* what;
        QString typed, said;
    } cases[] = {
        {"one character too many", QString(limit + 1, u'7'),
         QStringLiteral("Approval Number: at most %1 characters.").arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(limit))},
        {"a damaged character", damaged, session::DamagedTextRefusal({{QStringLiteral("the approval number"), damaged}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The visit as before the first save: no approval number, no line of the service posted today.
        Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET HMOApprovalNum = NULL WHERE IDNum = 'R1B'");
        Db().Execute("DELETE FROM BILLING..tbBillOPDailyOut");
        OpenReyesChart();
        ClickBar(5);
        charges::frmCharge& window = charges::frmCharge::Instance();
        TypeLine(*window.entry, {{post::Department, "ER"}, {post::ItemCode, "E010"}, {post::Quantity, "1"}});
        Ui().Answer(ui::Button::Yes);  // the charges are true and correct
        ScriptValidation(true);
        ScriptRequestingDoctor(Ui(), QStringLiteral("VILLAREAL, ANTONIO"));
        QStringList proposed;
        const auto answer = [&](const QString& number) {
            Ui().OnModal(QStringLiteral("InputBox"), [&proposed, number](QDialog& box) {
                auto* text = box.findChild<QLineEdit*>(QStringLiteral("txtInput"));
                proposed << text->text();
                text->setText(number);
                box.accept();
            });
        };
        answer(c.typed);
        Ui().Answer(ui::Button::Ok);  // the refusal
        answer(QStringLiteral("AP-7"));
        const int boxes = int(BoxTexts().size());
        window.Command1_Click(0);
        EXPECT_TRUE(BoxTexts().mid(boxes).contains(c.said)) << BoxTexts().mid(boxes).join(u'|').toStdString();
        EXPECT_EQ(proposed, (QStringList{QString(), c.typed}));
        EXPECT_EQ(Db().Open("SELECT HMOApprovalNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Text(0), "AP-7");
        EXPECT_EQ(Ui().PendingModals(), QStringList());
        CloseWindows();
    }
}

}  // namespace
