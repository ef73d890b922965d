// The saves of the program run as the nurse runs them, through their windows, on a hospital's server that
// holds none of the tables and columns the program assumes beyond those the hospital's databases are
// documented to hold: each either does its work, or says in the one message which table or column the server
// lacks and writes nothing at all. A read that opens the window or follows the save may say so too, once.
// None passes on the server's raw words for an unknown name.
#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTextEdit>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <iterator>

#include "bedside/dialogs/frmPostDiet.h"
#include "bedside/inquiry/frmFluid.h"
#include "bedside/trauma/frmIncident.h"
#include "bedside/trauma/DiagramCanvas.h"
#include "bedside/trauma/frmAnatomicalDiagram.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/walkin/frmAssessmentEntry.h"
#include "charges/window/frmCharge.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "medication/PharmacyMenu.h"
#include "medication/returns/frmReturn.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/frmRecievable.h"
#include "registration/window/frmRegister.h"
#include "session/settings/DischargeOrderSettings.h"
#include "chart/ChartHooks.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "discharge_instructions/sheet/DischargeSheet.h"
#include "operating_room/record/frmChart.h"
#include "tests/operating_room/AppendectomyEntries.h"
#include "nursing/profile/ProfilePage.h"
#include "components/visits/TissueOrders.h"
#include "requests/cytology/frmCytology.h"
#include "requests/hemodialysis/frmNotificationforHemodialysis.h"
#include "er_record/certificate/frmMedCert.h"
#include "nursing/levelcare/frmLevelCare.h"
#include "chart/bar/ChartLinks.h"
#include "chart/window/frmFinal.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/vitals/VitalSignsTab.h"
#include "patients/list/PatientListCommands.h"
#include "platform/db/Catalogue.h"
#include "platform/ui/Script.h"
#include "platform/ui/controls/ctrlVSDateAndTime.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "tests/support/HospitalContents.h"
#include "tests/app/DemoVisitWindows.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/requests/RequestingDoctorScript.h"
#include "tests/support/Keys.h"
#include "tests/support/WithoutAssumedNames.h"
#include "tests/requests/hemodialysis/HemodialysisNotice.h"

namespace window_saves {

struct Typing : RegistrationTest {
    using RegistrationTest::FillComplete;
};

QString Lacks(const char* table, const char* column = nullptr)
{
    return column ? db::LacksColumnText(QLatin1String(table), QLatin1String(column)) : db::LacksTableText(QLatin1String(table));
}

// A reading typed into the vital signs tab's boxes and saved.
void SaveAReading(nursing::vitals::VitalSignsTab& tab)
{
    const QStringList values = {"120", "80", "37.0", "20", "80", "98"};
    QLineEdit* boxes[] = {tab.txtBloodPressure[0], tab.txtBloodPressure[1], tab.txtTemperature, tab.txtRespiratoryrate,
                          tab.txtPulserate, tab.txtO2Sat};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(values[i]);
    tab.cmdSaveVitalSign_Click();
}

class WindowSavesWithoutAssumedNamesTest : public wiring_test::StrippedServerVisitWindowsTest {
protected:
    void SetUp() override
    {
        StrippedServerVisitWindowsTest::SetUp();
        dischargeOrder_ = session::DischargeOrder();
        // The main window's polls (alerts, notices) are not the saves': they would speak up in the middle of one.
        for (QTimer* timer : Window().findChildren<QTimer*>())
            timer->stop();
    }
    void TearDown() override
    {
        CloseAll();
        session::DischargeOrder() = dischargeOrder_;
        StrippedServerVisitWindowsTest::TearDown();
    }
    void LookAt(const QString&, QWidget&) override {}

    QMap<QString, QString> Contents() { return HospitalContents(Db()); }

    // The demo visit's chart, opened from the Patient List's pick, on the tab.
    chart::frmFinal& ChartOn(int tab)
    {
        OpenDemoChart();
        chart::frmFinal& chart = chart::frmFinal::Instance();
        if (chart.Timer1->isActive())
            chart.Timer1_Timer();
        chart.tabSSTab1->setCurrentIndex(tab);
        return chart;
    }

    // The open chart's page of the tab.
    template <class Kind>
    static Kind& Page(int tab)
    {
        return *qobject_cast<Kind*>(chart::frmFinal::Instance().TabPage(tab));
    }

    // The text typed into the grid's cell, Enter after it, as the nurse types it.
    static void TypeInto(itemgrid::ItemEntryGrid& grid, int row, int column, const QString& text)
    {
        grid.SetCurrentCell(row, column);
        grid.mshflexEntry_EnterCell();
        grid.txtEntry->setText(text);
        Press(*grid.txtEntry, Qt::Key_Return);
    }

    // The chart of the demo visit, its discharge order allowed for an out-patient, in the window the setting
    // names: the one with the case rates' fee grids, or the plain one.
    void OpenChartForDischargeOrder(bool caseRate)
    {
        SetSwitch(QStringLiteral("EnableDischargeOrderOPD"), QStringLiteral("1"));
        session::DischargeOrder().ERDOrderCaseRate = caseRate;
        // The final diagnosis typed as text, no professional fee required: a send that the order's own
        // checks let through to the save.
        session::DischargeOrder().UseICDNurseDischarge = false;
        session::DischargeOrder().RequireNurseMedicalFee = false;
        ChartOn(chart::kTabSendRequests);
    }

    session::DischargeOrderSettings dischargeOrder_;

    // The nurse signs the save when the program asks who she is.
    static void SignWhenAsked(ui::Script& nurse)
    {
        nurse.OnModal(QStringLiteral("frmTransaction_UserValidation"), [](QDialog& dialog) {
            auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
            window.txtUserID->setText(TestUser());
            window.txtAccessCode->setText(TestAccessCode());
            window.cmdOK_Click();
        });
    }
};

TEST_F(WindowSavesWithoutAssumedNamesTest, EachSaveThroughItsWindowWorksOrNamesWhatTheServerLacksWritingNothing)
{
    const struct Case {
        const char* window;
        std::function<void()> open;  // opens the window on the demo visit (what it says then is not the save's)
        std::function<void(ui::Script&)> save;  // fills it in and saves, the nurse's answers scripted
        const char* modals;          // the windows it ran modally, in order: the save's own, its signing
        bool written;                // the save went through
        QStringList said;            // the messages naming what the server lacks, one an action; none where it lacks nothing
    } cases[] = {
        {"nurses' notes", [this] { ChartOn(chart::kTabNursesNotes); },
         [](ui::Script&) {
             auto& tab = Page<nursing::notes::NursesNotesTab>(chart::kTabNursesNotes);
             tab.txtNotesEntry->setPlainText(QStringLiteral("PATIENT RESTING"));
             tab.cmdSaveNotes_Click(0);
         },
         // The note is kept; the list it is read back into goes by the visit.
         "frmTransaction_UserValidation", true, {Lacks("STATION..tbNurseNotes", "IDNum")}},
        {"vital signs", [this] { ChartOn(chart::kTabVitalSigns); },
         [](ui::Script&) {
             auto& tab = Page<nursing::vitals::VitalSignsTab>(chart::kTabVitalSigns);
             tab.cmbProfile->setCurrentIndex(3);
             SaveAReading(tab);
         },
         // The reading is kept; the list it is read back into reads its remarks.
         "frmTransaction_UserValidation", true, {Lacks("STATION..tbNurseVitalSigns", "Remarks")}},
        {"diet", [this] { ChartOn(chart::kTabSendRequests); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmPostDiet"), [](QDialog& dialog) {
                 auto& diet = static_cast<frmPostDiet&>(dialog);
                 diet.txtRemarks->setPlainText(QStringLiteral("LOW SALT"));
                 diet.Command1_Click(0);
             });
             chart::Links().PostDiet();
         },
         "frmPostDiet,frmTransaction_UserValidation", true, {}},
        {"incident details", [this] { ChartOn(chart::kTabSendRequests); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmIncident"), [](QDialog& window) {
                 window.show();
                 auto& incident = static_cast<frmIncident&>(window);
                 incident.txtNOI->setText(QStringLiteral("FALL"));
                 incident.txtPOI->setText(QStringLiteral("HOME"));
                 incident.cmdSave->click();
             });
             frmIncident::Open(idNum_);
         },
         "frmIncident", true, {}},
        {"fluid sheet", [this] { ChartOn(chart::kTabSendRequests); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmFluid"), [](QDialog& window) {
                 auto& fluid = static_cast<frmFluid&>(window);
                 fluid.txtOral[1]->setText(QStringLiteral("150"));
                 fluid.cmdSave_Click(1);
                 window.reject();
             });
             frmFluid::Open(idNum_, QStringLiteral("DELA CRUZ, MARIA SANTOS"));
         },
         "frmFluid,frmTransaction_UserValidation", true, {}},
        {"level of care", [this] { PickDemoVisit(); },
         [this](ui::Script&) {
             Window().Click(QStringLiteral("mnuLevelOfCare"));
             auto& window = nursing::levelcare::frmLevelCare::Instance();
             window.cboShift->setCurrentIndex(0);
             window.optLevel[0]->click();
             window.cmdSave_Click();
         },
         "frmTransaction_UserValidation", true, {}},
        {"medical certificate", [this] { PickDemoVisit(); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmMedCert"), [](QDialog& dialog) {
                 auto& certificate = static_cast<er_record::frmMedCert&>(dialog);
                 certificate.txtFindings->setPlainText(QStringLiteral("DENGUE FEVER"));
                 certificate.txtRemarks->setPlainText(QStringLiteral("REST FOR 3 DAYS"));
                 certificate.cmdMedOption_Click(0);
                 if (dialog.isVisible())
                     dialog.reject();
             });
             nurse.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
             Window().Click(QStringLiteral("mnuMedCertificate"));
         },
         // The texts are kept; the certificate they print on names the doctor by his names.
         "frmMedCert,frmTransaction_UserValidation", true, {Lacks("BUILD_FILE..tbCoDoctor", "FirstName")}},
        {"hemodialysis notification", [this] { ChartOn(chart::kTabSendRequests); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmNotificationforHemodialysis"), [](QDialog& dialog) {
                 auto& w = static_cast<requests::frmNotificationforHemodialysis&>(dialog);
                 FillHemodialysisNotice(w, QStringLiteral("CKD 5"));
                 w.cmdOption_Click(0);
                 if (dialog.isVisible())
                     dialog.reject();
             });
             chart::frmFinal::Instance().cmdNextPatient[8]->click();
         },
         // The notification is saved; the window, as it opened, read the patient's record.
         "frmNotificationforHemodialysis,frmTransaction_UserValidation", true, {Lacks("PATIENT_DATA..tbMaster", "BirthPlace")}},
        {"cytology request", [this] { ChartOn(chart::kTabSendRequests); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmCytology"), [this](QDialog& dialog) {
                 auto& window = static_cast<requests::frmCytology&>(dialog);
                 window.txthospNum->setText(hospNum_);
                 window.txtRoom->setText(QStringLiteral("ER"));
                 window.txtdrName->setText(QStringLiteral("DR. GARCIA"));
                 window.txtSpecimen->setPlainText(QStringLiteral("PLEURAL FLUID"));
                 window.txtRemarks->setPlainText(QStringLiteral("SECOND TAP"));
                 window.cmdSave_Click();
                 if (dialog.isVisible())
                     dialog.reject();
             });
             TissueOrders::clsHistopathRequest().showform(idNum_, false, QString());
         },
         "frmCytology", false, {Lacks("LABORATORY..tbLabRequestForm_Cytology")}},
        {"profile", [this] { ChartOn(chart::kTabPatientProfile); },
         [](ui::Script& nurse) {
             nursing::profile::ProfilePage& page = *nursing::profile::ProfilePageOf(chart::frmFinal::Instance());
             nurse.Answer(ui::Button::Ok);
             page.cmdUpdate_Click();
             page.txtBriefHistory->setPlainText(QStringLiteral("FEVER FOR 3 DAYS"));
             page.cmdSaveprofile->click();
         },
         // The chart's header could not be read as it opened (the billing date): the profile, which writes the
         // header's diagnosis and complaints whole, refuses naming the header before anyone signs.
         "", false, {}},
        {"trauma diagram", [this] { ChartOn(chart::kTabSendRequests); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmAnatomicalDiagram"), [](QDialog& dialog) {
                 auto& w = static_cast<frmAnatomicalDiagram&>(dialog);
                 dialog.show();
                 // A line drawn on the front view with the line tool.
                 w.btnLine->click();
                 const auto send = [&w](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
                     QMouseEvent event(type, QPointF(at), w.Picture1->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
                     QCoreApplication::sendEvent(w.Picture1, &event);
                 };
                 send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
                 send(QEvent::MouseMove, {300, 120}, Qt::NoButton, Qt::LeftButton);
                 send(QEvent::MouseButtonRelease, {300, 120}, Qt::LeftButton, Qt::NoButton);
                 w.cmdSave->click();
                 if (dialog.isVisible())
                     dialog.reject();
             });
             nurse.OnModal(QStringLiteral("frmIncident"), [](QDialog& window) { window.reject(); });
             frmAnatomicalDiagram::Open(QStringLiteral("F"), idNum_, hospNum_, QStringLiteral("Trauma Diagram"));
         },
         "frmAnatomicalDiagram,frmIncident", true, {}},
        {"operation record", [this] { ChartOn(chart::kTabSendRequests); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmChart"), [](QDialog& dialog) {
                 auto& record = static_cast<operating_room::frmChart&>(dialog);
                 TypeAppendectomy(record, QStringLiteral("D001"));
                 record.SaveOperationChart();
                 if (dialog.isVisible())
                     dialog.reject();
             });
             operating_room::frmChart::Open(chart::frmFinal::Instance().StayValuesOf());
         },
         // The record's window reads the visit, its billing date among its values, as it opens: it stops
         // there, before anything is typed.
         "", false, {Lacks("PATIENT_DATA..tbOutPatient", "BillingDate")}},
        {"walk-in assessment", [this] { Window().Click(QStringLiteral("mnuAssess")); },
         [](ui::Script& nurse) {
             assessment::frmAssessmentEntry& form = assessment::frmAssessmentEntry::Instance();
             form.txtName->setText(QStringLiteral("DELA PAZ, MARIO"));
             TypeInto(*form.entry, 1, itemgrid::walkin::Department, QStringLiteral("ER"));
             TypeInto(*form.entry, 1, itemgrid::walkin::ItemCode, QStringLiteral("E003"));
             TypeInto(*form.entry, 1, itemgrid::walkin::Quantity, QStringLiteral("1"));
             ScriptRequestingDoctor(nurse, QStringLiteral("VILLAREAL, ANTONIO"));
             form.Command1_Click(0);
         },
         // The service's look-up reads its name, which the catalogue's documented columns do not hold: the
         // line is never priced, and the save has nothing to send.
         "", false, {Lacks("BUILD_FILE..tbCoOtherRevenue", "OtherRevenue")}},
        {"discharge instructions and home care plan", [this] { ChartOn(chart::kTabSendRequests); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmDCRInstructionMedicationSheetNew"), [](QDialog& dialog) {
                 auto& sheet = static_cast<discharge_instructions::DischargeSheet&>(dialog);
                 sheet.txtDCRInstructions->setPlainText(QStringLiteral("DRINK PLENTY OF FLUIDS."));
                 sheet.txtCheckUp->setText(QStringLiteral("VILLAREAL, ANTONIO"));
                 sheet.txtDiet->setText(QStringLiteral("LOW SALT"));
                 sheet.lblExit_Click(2);
                 if (dialog.isVisible())
                     dialog.reject();
             });
             chart::Links().DischargeInstructions(chart::frmFinal::Instance().StayValuesOf());
         },
         // The sheet (its home care plan on a tab of the same window) reads the patient's record as it
         // opens: it stops there, before anything is typed.
         "", false, {Lacks("PATIENT_DATA..tbMaster", "BirthPlace")}},
        {"ER record", [this] { PickDemoVisit(); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmUpdateERRecord"), [](QDialog& dialog) {
                 auto& w = static_cast<frmUpdateERRecord&>(dialog);
                 w.ChooseERClass(0);
                 w.ChooseCategory(0);
                 w.txtFindings->setPlainText(QStringLiteral("TYPED FINDINGS"));
                 w.cmdSave_Click();
                 if (dialog.isVisible())
                     dialog.reject();
             });
             Window().Click(QStringLiteral("Toolbar1.Result"));
         },
         // The window reads the visit, its billing date among its values, as it opens: the read stops there,
         // and the save, with no visit loaded, asks for a patient.
         "frmUpdateERRecord", false, {Lacks("PATIENT_DATA..tbOutPatient", "BillingDate")}},
        {"Post Charges", [this] { ChartOn(chart::kTabSendRequests); },
         [](ui::Script&) {
             chart::frmFinal::Instance().cmdNextPatient[5]->click();
             // No line can be typed where the window does not open.
             EXPECT_FALSE(charges::frmCharge::Loaded());
         },
         // The window reads the visit, its billing date among its values, as it opens: it stops there.
         "", false, {Lacks("PATIENT_DATA..tbOutPatient", "BillingDate")}},
        {"clinical assessment", [this] { ChartOn(chart::kTabSendRequests); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmAssessmentClinical"), [](QDialog& dialog) {
                 auto& form = static_cast<assessment::frmAssessmentClinical&>(dialog);
                 TypeInto(*form.entry, 1, itemgrid::clinicalassessment::Department, QStringLiteral("ER"));
                 TypeInto(*form.entry, 1, itemgrid::clinicalassessment::ItemCode, QStringLiteral("E003"));
                 TypeInto(*form.entry, 1, itemgrid::clinicalassessment::Quantity, QStringLiteral("1"));
                 form.Command1_Click(0);
                 if (dialog.isVisible())
                     dialog.reject();
             });
             chart::frmFinal::Instance().cmdNextPatient[10]->click();
         },
         // The window lists the visit's assessments as it opens, by the patient's name; the service's look-up
         // reads its name, which the catalogue's documented columns do not hold: nothing to send.
         "frmAssessmentClinical", false,
         {Lacks("BILLING..tbCashAssessment", "PatientName"), Lacks("BUILD_FILE..tbCoOtherRevenue", "OtherRevenue")}},
        {"OR schedule request",
         [this] {
             PickDemoVisit();
             Window().Click(QStringLiteral("mnuORSchedule"));
         },
         [](ui::Script& nurse) {
             ASSERT_TRUE(operating_room::frmScheduler::Loaded());
             nurse.Answer(ui::Button::Ok);
             operating_room::frmScheduler& request = operating_room::frmScheduler::Instance();
             request.txtOperation[0]->setText(QStringLiteral("O003"));
             request.txtSurgeon[0]->setText(QStringLiteral("D001"));
             request.cboStartTime->setEditText(QStringLiteral("On Call PM"));
             request.cmdSaveSchedule_Click(0);
         },
         // The window reads the visit, its billing date among its values, as it opens, and goes on; the
         // requests are kept in a table of the embedded server's own, which the save names.
         "frmTransaction_UserValidation", false, {Lacks("SCHEDULE..tbORScheduleRequest")}},
        {"registration revocation", [this] { PickDemoVisit(); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmMessage"),
                           [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdRevoke"))->click(); });
             nurse.Answer(ui::Button::Yes);
             nurse.Answer(ui::Button::Ok);
             Window().Click(QStringLiteral("mnuEdit"));
         },
         // The registration window reads the visit, its billing date among its values, as it opens for the
         // edit: it stops there, before the choice to revoke is offered.
         "", false, {Lacks("PATIENT_DATA..tbOutPatient", "BillingDate")}},
        {"Receivable Update", [this] { PickDemoVisit(); },
         [this](ui::Script& nurse) {
             nurse.Answer(ui::Button::Ok);
             Window().Click(QStringLiteral("mnuRecvbles"));
             ASSERT_TRUE(receivables::frmRecievable::Loaded());
             nurse.OnModal(QStringLiteral("frmSearchRecievable"), [this](QDialog& dialog) {
                 auto& search = static_cast<receivables::frmSearchRecievable&>(dialog);
                 search.optPatientType[1]->click();
                 search.txtSearch[2]->setText(idNum_);
                 search.Command1_Click();
                 search.MSHFlexList->setCurrentIndex(search.MSHFlexList->model()->index(0, 1));
                 search.MSHFlexList_DblClick();
                 if (dialog.isVisible())
                     dialog.reject();
             });
             receivables::frmRecievable::Instance().Command1_Click(3);
             receivables::frmRecievable& receivable = receivables::frmRecievable::Instance();
             TypeInto(*receivable.entry, 1, itemgrid::latecharge::Department, QStringLiteral("ER"));
             TypeInto(*receivable.entry, 1, itemgrid::latecharge::ItemCode, QStringLiteral("E003"));
             TypeInto(*receivable.entry, 1, itemgrid::latecharge::Quantity, QStringLiteral("1"));
             nurse.Answer(ui::Button::Yes);
             receivable.Command1_Click(0);
         },
         // The visit picked in the search is read, its billing date among its values: the read stops there,
         // and the lines and the save, with no visit loaded, ask for a patient.
         "frmSearchRecievable", false, {Lacks("PATIENT_DATA..tbOutPatient", "BillingDate")}},
        {"discharge order", [this] { OpenChartForDischargeOrder(false); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmHBPS"), [&nurse](QDialog& dialog) {
                 auto& order = static_cast<frmHBPS&>(dialog);
                 order.txtMedDiagnosis->setPlainText(QStringLiteral("DENGUE FEVER"));
                 nurse.Answer(ui::Button::Ok);
                 order.Command1_Click(1);
                 if (dialog.isVisible())
                     dialog.reject();
             });
             chart::frmFinal::Instance().cmdNextPatient[6]->click();
         },
         "frmHBPS,frmTransaction_UserValidation", true, {}},
        {"case-rate discharge order, saved", [this] { OpenChartForDischargeOrder(true); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmHBPSCaseRate"), [&nurse](QDialog& dialog) {
                 auto& order = static_cast<frmHBPSCaseRate&>(dialog);
                 order.txtMedDiagnosis->setPlainText(QStringLiteral("DENGUE FEVER"));
                 nurse.Answer(ui::Button::Ok);
                 order.Command1_Click(0);
                 if (dialog.isVisible())
                     dialog.reject();
             });
             chart::frmFinal::Instance().cmdNextPatient[6]->click();
         },
         // The order is saved; the window, as it opened, read the visit's doctors.
         "frmHBPSCaseRate,frmTransaction_UserValidation", true, {Lacks("PATIENT_DATA..tbOutPatient", "DoctorID5")}},
        {"case-rate discharge order, sent final", [this] { OpenChartForDischargeOrder(true); },
         [](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmHBPSCaseRate"), [&nurse](QDialog& dialog) {
                 auto& order = static_cast<frmHBPSCaseRate&>(dialog);
                 order.txtMedDiagnosis->setPlainText(QStringLiteral("DENGUE FEVER"));
                 nurse.OnModal(QStringLiteral("frmCustomMessage"), [](QDialog& message) { message.accept(); });
                 nurse.Answer(ui::Button::Yes);
                 nurse.Answer(ui::Button::Ok);
                 order.Command1_Click(1);
                 if (dialog.isVisible())
                     dialog.reject();
             });
             chart::frmFinal::Instance().cmdNextPatient[6]->click();
         },
         "frmHBPSCaseRate,frmTransaction_UserValidation", true, {Lacks("PATIENT_DATA..tbOutPatient", "DoctorID5")}},
        {"registration", [this] { Window().Click(QStringLiteral("Toolbar1.Register")); },
         [](ui::Script& nurse) {
             ASSERT_TRUE(frmRegister::Loaded());
             frmRegister& registration = frmRegister::Instance();
             Typing::FillComplete(registration);
             // The demo hospital's codes for single and for Manila.
             registration.txtCivil->setText(QStringLiteral("1"));
             registration.txtTown->setText(QStringLiteral("1000"));
             registration.txtName[0]->setText(QStringLiteral("DELA PAZ"));
             registration.txtName[1]->setText(QStringLiteral("MARIO"));
             registration.txtName[2]->setText(QStringLiteral("REYES"));
             nurse.Answer(ui::Button::Ok);
             nurse.OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
             registration.cmdSave_Click();
         },
         // The patient's master record is written with the town's name, read from the address codes.
         "frmTransaction_UserValidation", false,
         {QStringLiteral("Saving new ER patient. \n\nWriting the patient's master record failed: ") +
          Lacks("BUILD_FILE..tbCoAddress", "Town")}},
        {"return of medicines", [this] { PickDemoVisit(); },
         [this](ui::Script& nurse) {
             nurse.OnModal(QStringLiteral("frmReturn"), [&nurse](QDialog& dialog) {
                 nurse.Answer(ui::Button::Yes);
                 static_cast<frmReturn&>(dialog).cmdPrintSave_Click();
                 if (dialog.isVisible())
                     dialog.reject();
             });
             medication::MenuLinks().Returns(false, idNum_);
         },
         // The window reads the station's name and the visit, its billing date among its values, as it opens:
         // it stops there, with no issued item to pick, and Post has nothing to return.
         "frmReturn", false, {Lacks("BUILD_FILE..tbCoStation"), Lacks("PATIENT_DATA..tbOutPatient", "BillingDate")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        {
            ui::Script nurse([](const QString&) {});
            nurse.Answer(ui::Button::Ok);
            c.open();
            QApplication::processEvents();
        }
        const QMap<QString, QString> before = Contents();
        QStringList said;
        {
            ui::Script nurse([](const QString&) {});
            SignWhenAsked(nurse);
            c.save(nurse);
            QApplication::processEvents();
            for (const ui::BoxRecord& box : nurse.Boxes())
                said << box.text;
            EXPECT_EQ(nurse.ModalsRun().join(u',').toStdString(), c.modals);
        }
        CloseAll();
        const QMap<QString, QString> after = Contents();
        EXPECT_TRUE(build::RawNameFailures(said).isEmpty()) << said.join(u'\n').toStdString();
        QStringList missing;
        std::copy_if(said.cbegin(), said.cend(), std::back_inserter(missing), build::SaysAssumedNameMissing);
        ASSERT_EQ(missing.size(), c.said.size()) << said.join(u'\n').toStdString();
        for (qsizetype k = 0; k < missing.size(); ++k)
            EXPECT_TRUE(missing[k].startsWith(c.said[k])) << missing[k].toStdString();
        if (c.written)
            EXPECT_NE(before, after) << "nothing was written";
        else
            EXPECT_EQ(before, after);
    }
}

}  // namespace window_saves

namespace window_saves {

// The chart's header read stops on the stripped file, and says so once. The vital signs tab, chosen then and
// read again after its save, has no admission date to bound its day by: it says only what its own list's read
// lacks, and saves a reading dated today, the one day sure to fall within the stay.
TEST_F(WindowSavesWithoutAssumedNamesTest, TheVitalSignsAfterTheChartsFailedReadSayOnlyWhatTheirOwnReadLacks)
{
    const auto boxesOf = [](const std::function<void(ui::Script&)>& action) {
        ui::Script nurse([](const QString&) {});
        action(nurse);
        QApplication::processEvents();
        QStringList said;
        for (const ui::BoxRecord& box : nurse.Boxes())
            said << box.text;
        return said;
    };
    const QStringList opening = boxesOf([this](ui::Script& nurse) {
        nurse.Answer(ui::Button::Ok);
        ChartOn(chart::kTabSendRequests);
    });
    const QString header = Lacks("PATIENT_DATA..tbOutPatient", "BillingDate");
    EXPECT_EQ(std::count_if(opening.cbegin(), opening.cend(), [&header](const QString& text) { return text.startsWith(header); }), 1)
        << opening.join(u'\n').toStdString();

    auto& tab = Page<nursing::vitals::VitalSignsTab>(chart::kTabVitalSigns);
    const QDate today = session::App().session.ServerNow.date();
    const auto listReadOnly = [](const QStringList& said) {
        EXPECT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
        EXPECT_TRUE(said.value(0).startsWith(Lacks("STATION..tbNurseVitalSigns", "Remarks"))) << said.value(0).toStdString();
    };
    {
        SCOPED_TRACE("the tab chosen");
        listReadOnly(boxesOf([](ui::Script&) { chart::frmFinal::Instance().tabSSTab1->setCurrentIndex(chart::kTabVitalSigns); }));
        const QDateEdit* day = tab.ctrlVSDateAndTime1->dtpVSDate;
        EXPECT_EQ(std::make_pair(day->minimumDate(), day->maximumDate()), std::make_pair(today, today));
    }
    {
        SCOPED_TRACE("the reading saved");
        listReadOnly(boxesOf([&tab](ui::Script& nurse) {
            SignWhenAsked(nurse);
            SaveAReading(tab);
        }));
        const db::Recordset saved = Db().Open(QStringLiteral("SELECT TransDate FROM STATION..tbNurseVitalSigns WHERE IDNum = ? AND BP = ?"),
                                              {idNum_, QStringLiteral("120/80")});
        ASSERT_FALSE(saved.Eof());
        EXPECT_EQ(saved.Date(QStringLiteral("TransDate")).date(), today);
        EXPECT_TRUE(tab.txtBloodPressure[0]->text().isEmpty());
    }
}

}  // namespace window_saves
