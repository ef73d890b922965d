// A chart left open on one patient while the nurse picks another in the Patient List and opens the OR
// schedule request for him (which loads him into the program's patient record and rewrites the
// program-wide doctor and address): the chart goes on proposing, printing and checking for its own patient.
// Driven as she works: the list's rows clicked, the main menu's command, the chart's own buttons and keys.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

#include "app/ProgramWiring.h"
#include "chart/window/frmFinal.h"
#include "nursing/profile/ClinicalSummaryPage.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "requests/details/frmRequestingDoctor.h"
#include "results/tab/ResultPanels.h"
#include "results/tab/ResultTabPage.h"
#include "session/core/FormInstance.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using stay_walk::List;
using stay_walk::RowOf;
using stay_walk::RunHeaderLoad;

// Two ER patients in the Patient List, different in every value the chart shows of them: REYES (visit R1B,
// Dr. GARCIA, Mabini Street, a VIP) and CRUZ (visit C1B, Dr. LIM, Rizal Avenue).
class ChartOwnStayTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithEveryRight();
        LoadHospitalSettings();
        // The doctors' look-up, as start-up sets it up.
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });

        build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "GARCIA", .FirstName = "MARIA"});
        build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "LIM", .FirstName = "PEDRO"});
        reyes_ = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ",
                                          .more = {{"HouseStreet", "12 MABINI ST"}}});
        cruz_ = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM",
                                         .more = {{"HouseStreet", "88 RIZAL AVE"}}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes_, .AdmDate = FixedNow().addSecs(-3600),
                                           .outPatient = {{"DoctorID1", "D001"}}}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = cruz_, .AdmDate = FixedNow().addSecs(-7200),
                                           .outPatient = {{"DoctorID1", "D002"}}}});
        InsertRow("PATIENT_DATA..tbPatient2", {{"IDNum", "R1B"}, {"VIP", 1}});
    }

    void TearDown() override
    {
        session::FormInstance<operating_room::frmScheduler>::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    // REYES's chart, opened by a double click on her row; then CRUZ picked and his OR schedule request
    // opened from the main menu, which loads him.
    chart::frmFinal& OpenReyesThenScheduleCruz()
    {
        grid_input::DoubleClick(*List().mshflexList, RowOf("R1B"));
        EXPECT_TRUE(chart::frmFinal::Loaded());
        RunHeaderLoad();
        grid_input::Press(*List().mshflexList, RowOf("C1B"));
        menu_->Menu(QStringLiteral("mnuORSchedule"))->trigger();
        EXPECT_TRUE(operating_room::frmScheduler::Loaded());
        EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).AttendingDoctorCode, "D002") << "the request loaded CRUZ";
        return chart::frmFinal::Instance();
    }

    QString reyes_, cruz_;
};

// The request save proposes the chart patient's attending doctor, and the requests go out under him.
TEST_F(ChartOwnStayTest, TheRequestSaveProposesTheChartPatientsDoctor)
{
    chart::frmFinal& chart = OpenReyesThenScheduleCruz();
    orders::OrderRow row;
    row.Dept = QStringLiteral("OR");
    row.Code = QStringLiteral("O01");
    row.Description = QStringLiteral("MINOR SUTURING");
    row.Amount = QStringLiteral("800");
    row.Qty = QStringLiteral("1");
    chart.Basket().Add(row);

    QString proposed;
    Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [&proposed](QDialog& dialog) {
        auto& window = static_cast<frmRequestingDoctor&>(dialog);
        proposed = window.txtRequestingDoctor[1]->text();
        window.cmdOK_Click();
    });
    ScriptValidation(true);
    chart.cmdSave_Click();

    EXPECT_EQ(proposed, "D001");
    EXPECT_EQ(Db().Open("SELECT DoctorCode FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B'").Text(0), "D001");
}

// The heart-station print of the chart patient's exam takes her address, after the OR schedule request of
// an admitted patient (the list turned to the in-patients to pick him) has loaded his.
TEST_F(ChartOwnStayTest, TheHeartStationPrintTakesTheChartPatientsAddress)
{
    build::AddAdmission(Db(), {.IdNum = "2600200", .HospNum = cruz_, .patient = {{"AttendingDr1", "D002"}}});
    InsertRow("CARDIO..tbHrtLogBook", {{"RequestNum", "HS-1"}, {"IDNum", "R1B"}, {"Description", "2D ECHO"},
                                       {"TransDate", FixedNow().addSecs(-3600)}, {"ResultDate", FixedNow()}, {"FormType", "A"},
                                       {"AttendingID", "D001"}, {"Interpretation", "NORMAL"}});
    grid_input::DoubleClick(*List().mshflexList, RowOf("R1B"));
    RunHeaderLoad();
    chart::frmFinal& chart = chart::frmFinal::Instance();
    List().optPatientType[0]->click();
    grid_input::Press(*List().mshflexList, RowOf("2600200"));
    menu_->Menu(QStringLiteral("mnuORSchedule"))->trigger();
    ASSERT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).ChartAddress, "88 RIZAL AVE") << "the request loaded CRUZ";

    chart.tabSSTab1->setCurrentIndex(chart::kTabResults);
    results::ResultTabPage* page = results::ResultTabPage::Of(chart);
    ASSERT_NE(page, nullptr);
    page->tabSSTab2->setCurrentIndex(results::kSubHeartStation);
    page->mshflexHeart->setCurrentCell(0, 1);
    Q_EMIT page->mshflexHeart->cellClicked(0, 1);
    page->cmdExitResultE[2]->click();
    ASSERT_FALSE(Reports().Openings().isEmpty());
    EXPECT_EQ(Reports().Openings().last().values.value(3).toString(), "12 MABINI ST");
}

// F5 loads the header again: the caption keeps one VIP tag, however often it is pressed.
TEST_F(ChartOwnStayTest, RefreshingTheChartTagsItsCaptionOnce)
{
    chart::frmFinal& chart = OpenReyesThenScheduleCruz();
    const QString tagged = chart.windowTitle();
    EXPECT_EQ(tagged.count(QStringLiteral("( Patient is tagged As VIP PATIENT )")), 1) << tagged.toStdString();
    for (int press = 0; press < 2; ++press) {
        EXPECT_TRUE(chart.Form_KeyDown(Qt::Key_F5));
        RunHeaderLoad();
    }
    EXPECT_EQ(chart.windowTitle(), tagged);
}

// The Clinical Summary shows the chart patient's own details, not those of the patient loaded since.
TEST_F(ChartOwnStayTest, TheClinicalSummaryShowsTheChartPatient)
{
    chart::frmFinal& chart = OpenReyesThenScheduleCruz();
    chart.tabSSTab1->setCurrentIndex(chart::kTabClinicalSummary);
    nursing::profile::ClinicalSummaryPage* page = nursing::profile::ClinicalSummaryPageOf(chart);
    ASSERT_NE(page, nullptr);
    page->cmdClinicalOption_Click(0);
    EXPECT_EQ(page->lblClinHEad[9]->text(), "12 MABINI ST");
}

}  // namespace
