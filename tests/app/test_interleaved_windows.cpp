// Each window that stays open while the nurse goes on to another patient works for the patient it was
// opened for. The walk: a window opened for the first patient the way the program opens it (her row picked
// in the Patient List, then her chart or the command), then, for the second patient, the commands that open
// a window or load a patient, then the first window saves or prices: what it writes holds the first
// patient's values. The two patients differ in every value that matters: an ER visit of a PhilHealth
// member under one doctor, an admission without membership under another, other addresses.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "app/ProgramWiring.h"
#include "assessment/AssessmentHeader.h"
#include "assessment/cash/frmCashAssessment.h"
#include "charges/window/frmCharge.h"
#include "chart/window/frmFinal.h"
#include "discharge_order/plain/frmHBPS.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/chart/ChartFixture.h"

namespace {

using namespace stay_walk;

// REYES, the first patient: ER visit R1B, a PhilHealth member of a paying class (her ER charges go at rate
// "I"), attended by VILLAREAL (D001), of 12 MABINI ST. CRUZ, the second: admission B1 without membership,
// attended by LIM (D002), of 88 RIZAL AVE. One ER service, priced 400 at "I" and 500 at "A".
class InterleavedWindowsTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        WireProgramWithEveryRight();
        AddErServicePricedByPhilHealth();
        InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "O003"}, {"OtherSectionID", "OR"}, {"OtherRevenue", "APPENDECTOMY"},
                                                   {"FixRate", "Y"}});
        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "2F"}, {"Station", "MEDICAL WARD"}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "305"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "LIM", .FirstName = "PEDRO"});
        const QString reyes = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ",
                                                       .more = {{"HouseStreet", "12 MABINI ST"}}});
        const QString cruz = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM",
                                                      .more = {{"HouseStreet", "88 RIZAL AVE"}}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes, .AdmDate = FixedNow().addSecs(-3600), .MedicareType = "M",
                                           .outPatient = {{"DoctorID1", "D001"}}},
                                 .PatientClassification = "P"});
        build::AddAdmission(Db(), {.IdNum = "B1", .HospNum = cruz, .AdmDate = FixedNow().addDays(-2),
                                   .patient = {{"RoomID", "305"}, {"AttendingDr1", "D002"}}});
        SetSwitch("EnableDischargeOrderOPD", "1");
        session::DischargeOrder().ERDOrderCaseRate = false;
    }

    void TearDown() override
    {
        CloseWindows();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    static void CloseWindows()
    {
        charges::frmCharge::Unload();
        assessment::frmCashAssessment::Unload();
        session::FormInstance<operating_room::frmScheduler>::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
    }

    // The list's option clicked, as the nurse clicks it (not only set, as the chart's fixture sets it).
    static void ListShows(bool inPatients) { stay_walk::ListShows(inPatients); }
    // REYES's chart, opened by a double click on her row in the list's ER patients.
    void OpenReyesChart()
    {
        ListShows(false);
        OpenChartOf(Ui(), "R1B");
    }

    // A command run for CRUZ: his row picked among the in-patients, then the command. "chart" is the
    // double click on his row; any other name is a command of the menus or the toolbar.
    void ForCruz(const QString& command)
    {
        SCOPED_TRACE(command.toStdString());
        ListShows(true);
        if (command == QLatin1String("chart")) {
            OpenChartOf(Ui(), "B1");
            return;
        }
        ClickRow("B1");
        session::WiredCommand(command)();
        EXPECT_EQ(session::App().patient.CurrentPatient.IdNum, "B1") << "the command was run for CRUZ";
    }

    // The doctor proposed by the requesting-doctor window the next save opens, OK'd as shown.
    QString* WatchProposedDoctor()
    {
        proposed_.clear();
        Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [this](QDialog& dialog) {
            auto& doctor = static_cast<frmRequestingDoctor&>(dialog);
            proposed_ = doctor.txtRequestingDoctor[1]->text();
            doctor.cmdOK->click();
        });
        return &proposed_;
    }

    QString Stored(const QString& sql) { return Db().Open(sql).Text(0); }

    QString proposed_;

private:
};

// A window of REYES's opened, CRUZ's windows opened after it, then REYES's window saves or prices.
TEST_F(InterleavedWindowsTest, AWindowLeftOpenWritesItsOwnPatientsValues)
{
    namespace post = itemgrid::postcharges;
    namespace cash = itemgrid::cashassessment;
    const struct {
        const char* window;
        std::function<void()> openForReyes;
        QStringList forCruz;
        std::function<void()> saveAndCheck;
    } rows[] = {
        {"the chart",
         [this] { OpenReyesChart(); },
         {"mnuORSchedule"},
         [this] {
             orders::OrderRow line;
             line.Dept = QStringLiteral("OR");
             line.Code = QStringLiteral("O01");
             line.Description = QStringLiteral("MINOR SUTURING");
             line.Amount = QStringLiteral("800");
             line.Qty = QStringLiteral("1");
             ASSERT_EQ(Chart().ChartIdNum(), "R1B");
             Chart().Basket().Add(line);
             const QString* proposed = WatchProposedDoctor();
             ScriptValidation(true);
             Chart().cmdSave_Click();
             EXPECT_EQ(*proposed, "D001");
             EXPECT_EQ(Stored("SELECT DoctorCode FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B'"), "D001");
             EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'B1'"), "0");
         }},
        {"Post Charges",
         [this] {
             OpenReyesChart();
             ClickBar(5);
             ASSERT_TRUE(charges::frmCharge::Loaded());
         },
         {"chart", "mnuORSchedule"},
         [this] {
             charges::frmCharge& charges = charges::frmCharge::Instance();
             ASSERT_EQ(charges.txtId->text(), "R1B");
             EXPECT_EQ(PricedLine(*charges.entry, post::Department, post::ItemCode, post::UnitPrice, "ER", "E010"), "400");
             const QString* proposed = WatchProposedDoctor();
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(true);
             charges.Command1_Click(0);
             EXPECT_EQ(*proposed, "D001");
             db::Recordset posted = Db().Open("SELECT IDNum, DoctorID FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E010'");
             ASSERT_FALSE(posted.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(posted.Text(0), "R1B");
             EXPECT_EQ(posted.Text(1), "D001");
         }},
        {"the cash assessment",
         [this] {
             OpenReyesChart();
             ClickBar(7);
             ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
         },
         {"chart", "mnuORSchedule"},
         [] {
             assessment::frmCashAssessment& assessment = assessment::frmCashAssessment::Instance();
             ASSERT_EQ(assessment.frame3->txtId->text(), "R1B");
             EXPECT_EQ(PricedLine(*assessment.entry, cash::Department, cash::ItemCode, cash::UnitPrice, "ER", "E010"), "400");
         }},
        {"the OR schedule request",
         [this] {
             ListShows(false);
             ClickRow("R1B");
             session::WiredCommand(QStringLiteral("mnuORSchedule"))();
             ASSERT_TRUE(operating_room::frmScheduler::Loaded());
         },
         {"chart"},
         [this] {
             operating_room::frmScheduler& request = operating_room::frmScheduler::Instance();
             ASSERT_EQ(request.txtID->text(), "R1B");
             request.txtOperation[0]->setText(QStringLiteral("O003"));
             request.txtSurgeon[0]->setText(QStringLiteral("D001"));
             request.cboStartTime->setEditText(QStringLiteral("On Call PM"));
             ScriptValidation(true);
             Ui().Answer(ui::Button::Ok);
             request.cmdSaveSchedule_Click(0);
             db::Recordset sent = Db().Open("SELECT IDNum, HospNum FROM SCHEDULE..tbORScheduleRequest");
             ASSERT_FALSE(sent.Eof()) << BoxTexts().join(u'|').toStdString();
             EXPECT_EQ(sent.Text(0), "R1B");
             EXPECT_EQ(sent.Text(1), "H100");
         }},
        {"the chart's discharge order",
         [this] { OpenReyesChart(); },
         {"mnuORSchedule"},
         [this] {
             QString title;
             Ui().OnModal(QStringLiteral("frmHBPS"), [&](QDialog& dialog) {
                 auto& order = static_cast<frmHBPS&>(dialog);
                 title = order.windowTitle();
                 order.txtMedDiagnosis->setPlainText(QStringLiteral("LACERATION"));
                 ScriptValidation(true);
                 Ui().Answer(ui::Button::Ok);
                 order.Command1_Click(1);
             });
             ClickBar(6);
             EXPECT_EQ(BoxTexts().last(), "Discharge order successfully saved") << title.toStdString();
             EXPECT_EQ(Stored("SELECT HOSPNUM FROM STATION..tbNurseDischargeNotice WHERE IDNUM = 'R1B'"), "H100");
             EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseDischargeNotice WHERE IDNUM = 'B1' OR HOSPNUM = 'H200'"), "0");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        row.openForReyes();
        if (HasFatalFailure())
            return;
        for (const QString& command : row.forCruz)
            ForCruz(command);
        row.saveAndCheck();
        EXPECT_EQ(Ui().PendingAnswers(), 0) << "an answer scripted for the row was not asked for";
        EXPECT_EQ(Ui().PendingModals(), QStringList()) << "a window scripted for the row did not open";
        CloseWindows();
        Db().Execute("DELETE FROM STATION..tbNurseCommunicationFile");
        Db().Execute("DELETE FROM BILLING..tbBillOPDailyOut");
        Db().Execute("DELETE FROM SCHEDULE..tbORScheduleRequest");
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
    }
}

}  // namespace
