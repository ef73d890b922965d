// Picking a patient from the Patient List: by click, by keys and after an empty search; the chart's
// openings; the right-click menu; and the faults a pick must never show.
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>

#include "patients/list/PatientListColumns.h"
#include "session/mainwindow/MainWindowControls.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/WithoutAssumedNames.h"
#include "tests/support/PickKeyForTests.h"

namespace {

namespace col = patients::col;

class PatientPickTest : public PatientListTest {
protected:
    void SetUp() override
    {
        PatientListTest::SetUp();
        const QString company = build::AddCompany(Db(), {.AccountNum = "CO1", .Company = "PACIFIC HEALTH CARE"});
        reyes_ = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ",
                                          .more = {{"HouseStreet", "12 Mabini St."}, {"Town", "Marikina City"}}});
        cruz_ = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes_, .AdmDate = FixedNow().addSecs(-3600)}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = cruz_, .AdmDate = FixedNow().addSecs(-7200), .AccountNum = company}});
    }

    void ExpectPicked(const char* idNum, const char* name, const char* company)
    {
        EXPECT_EQ(Current().IdNum, idNum);
        EXPECT_EQ(Current().PatientName, name);
        EXPECT_EQ(Current().PatientType, "O");
        EXPECT_EQ(Current().RoomID, "OPD");
        EXPECT_EQ(Current().RoomClassID, "A");
        EXPECT_EQ(Current().Company, company);
    }

    // No value of a pick is left, and nothing that acts on a picked patient is on.
    void ExpectNothingPicked()
    {
        EXPECT_EQ(Current().HospNum, "");
        EXPECT_EQ(Current().IdNum, "");
        EXPECT_EQ(Current().PatientType, "");
        EXPECT_EQ(Current().PatientName, "");
        EXPECT_EQ(Current().ListRow, 0);
        for (const char* item : {"mnuInfo", "mnuLedger", "mnuRS", "mnuResult", "mnuEdit"})
            EXPECT_FALSE(MenuEnabled(item)) << item;
        EXPECT_FALSE(ResultButtonShown());
        EXPECT_FALSE(LinksEnabled());
    }

    QString reyes_;
    QString cruz_;
};

TEST_F(PatientPickTest, AClickPicksTheVisitAndEnablesWhatActsOnIt)
{
    grid_input::Press(*List().mshflexList, 2);

    ExpectPicked("C1B", "CRUZ, JOSE LIM", "PACIFIC HEALTH CARE");
    EXPECT_EQ(Current().HospNum, "H200");
    EXPECT_EQ(Current().AccountNumber, "CO1");
    EXPECT_EQ(Current().AdmissionDate, "12/14/2026 7:30:00 AM");
    EXPECT_EQ(Current().DischargeDate, "");
    EXPECT_EQ(Current().ListRow, 2);
    EXPECT_EQ(session::App().patient.PatientListPosition(PickKeyForTests()), 2);
    EXPECT_EQ(List().lblRecNum->text(), "2  out of  2");
    EXPECT_TRUE(LinksEnabled());
    for (const char* item : {"mnuInfo", "mnuLedger", "mnuRS", "mnuResult", "mnuEdit"})
        EXPECT_TRUE(MenuEnabled(item)) << item;
    EXPECT_FALSE(MenuEnabled("mnuReprintDsheet"));  // without AllowInPatientDataSheet
    EXPECT_TRUE(MenuVisible("mnuReprintLab"));
    EXPECT_TRUE(ResultButtonShown());

    grid_input::Press(*List().mshflexList, 1);
    ExpectPicked("R1B", "REYES, ANA CRUZ", "PERSONAL");
    EXPECT_EQ(Current().Address, "12 Mabini St., Marikina City");
    EXPECT_EQ(Current().AccountNumber, "H100");
}

TEST_F(PatientPickTest, AnAdmissionPickTakesItsRoomAndLeavesTheVisitMenusOff)
{
    InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "301"}, {"RoomClassID", "B"}});
    build::AddAdmission(Db(), {.IdNum = "A1", .HospNum = reyes_, .AccountNum = "CO1",
                               .patient = {{"RoomID", "301"}, {"RoomRate", 2500}}});
    List().optPatientType[0]->click();
    grid_input::Press(*List().mshflexList, 1);

    EXPECT_EQ(Current().IdNum, "A1");
    EXPECT_EQ(Current().PatientType, "I");
    EXPECT_EQ(Current().RoomID, "301");
    EXPECT_EQ(Current().RoomClassID, "B");
    EXPECT_EQ(Current().RoomRate, "2500");
    EXPECT_EQ(Current().Company, "PACIFIC HEALTH CARE");
    EXPECT_TRUE(MenuEnabled("mnuInfo"));
    EXPECT_FALSE(MenuEnabled("mnuEdit"));
    EXPECT_FALSE(MenuEnabled("mnuResult"));
    EXPECT_FALSE(ResultButtonShown());
}

// On a hospital's file that keeps none of the names the program assumes, the list shows its rows (a field
// read from a column the file lacks is empty) and a click picks the visit or the admission, with what the
// file keeps; nothing is said.
TEST_F(PatientPickTest, WithoutTheAssumedNamesTheListShowsItsRowsAndAClickPicksWhatTheFileKeeps)
{
    InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "301"}, {"RoomClassID", "B"}});
    build::AddAdmission(Db(), {.IdNum = "A1", .HospNum = reyes_, .AccountNum = "CO1",
                               .patient = {{"RoomID", "301"}, {"RoomRate", 2500}, {"BillingDate", FixedNow()}}});
    build::StripAssumedNames(Db());

    const struct {
        int option;  // 0 in-patients, 1 visits
        int row;
        const char* idNum;
        const char* name;
        const char* type;
        const char* room;
        const char* company;
    } picks[] = {
        {1, 1, "R1B", "REYES, ANA CRUZ", "O", "OPD", "PERSONAL"},
        {1, 2, "C1B", "CRUZ, JOSE LIM", "O", "OPD", "PACIFIC HEALTH CARE"},
        {0, 1, "A1", "REYES, ANA CRUZ", "I", "", "PACIFIC HEALTH CARE"},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.idNum);
        List().optPatientType[pick.option]->click();
        ASSERT_EQ(ListRowOf(QLatin1String(pick.idNum)), pick.row);
        EXPECT_EQ(List().TextMatrix(pick.row, col::BillingDate), "");
        grid_input::Press(*List().mshflexList, pick.row);

        EXPECT_EQ(Current().IdNum, pick.idNum);
        EXPECT_EQ(Current().PatientName, pick.name);
        EXPECT_EQ(Current().PatientType, pick.type);
        EXPECT_EQ(Current().RoomID, pick.room);
        EXPECT_EQ(Current().RoomRate, "");
        EXPECT_EQ(Current().Company, pick.company);
        EXPECT_EQ(Current().Address, "");  // its street and town are in columns the file does not keep
        EXPECT_TRUE(MenuEnabled("mnuInfo"));
    }
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'\n').toStdString();
}

// Moving with the keys picks each row whole: no value of the row left behind stays with the new numbers.
TEST_F(PatientPickTest, ArrowKeysPickTheWholeRow)
{
    grid_input::Press(*List().mshflexList, 1);
    ExpectPicked("R1B", "REYES, ANA CRUZ", "PERSONAL");

    grid_input::Key(*List().mshflexList, Qt::Key_Down);
    ExpectPicked("C1B", "CRUZ, JOSE LIM", "PACIFIC HEALTH CARE");
    EXPECT_EQ(Current().ListRow, 2);
    EXPECT_EQ(List().lblRecNum->text(), "2  out of  2");
}

// A person missing from the master file leaves the name empty, never the earlier patient's.
TEST_F(PatientPickTest, APersonNotFoundLeavesNoEarlierNameBesideTheNewNumbers)
{
    grid_input::Press(*List().mshflexList, 1);
    ASSERT_EQ(Current().PatientName, "REYES, ANA CRUZ");
    Db().Execute("DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {cruz_});

    grid_input::Press(*List().mshflexList, 2);
    EXPECT_EQ(Current().IdNum, "C1B");
    EXPECT_EQ(Current().PatientName, "");
    EXPECT_EQ(Current().Address, "");
}

// After "No records found." nothing acts on the row: its numbers are cleared and its menus turned off.
TEST_F(PatientPickTest, AVisitNoLongerThereClearsThePickAndItsMenus)
{
    grid_input::Press(*List().mshflexList, 1);
    ASSERT_TRUE(MenuEnabled("mnuInfo"));
    Db().Execute("DELETE FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'C1B'");
    Ui().Answer(ui::Button::Ok);

    grid_input::Press(*List().mshflexList, 2);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "No records found.");
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    ExpectNothingPicked();

    // Nor does a double click open the chart of the row that failed; its press tries the row again.
    Ui().Answer(ui::Button::Ok);
    grid_input::DoubleClick(*List().mshflexList, 2);
    EXPECT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(session::App().patient.ChartPatient(PickKeyForTests()).IdNum, "");
}

// A look-up that fails shows the standard error box and leaves nothing picked.
TEST_F(PatientPickTest, ALookUpThatFailsPicksNothing)
{
    grid_input::Press(*List().mshflexList, 1);
    ASSERT_TRUE(MenuEnabled("mnuInfo"));
    Db().Execute("DROP TABLE BUILD_FILE..tbCoCompany");
    Ui().Answer(ui::Button::Ok);

    grid_input::Press(*List().mshflexList, 2);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.contains("Please notify your IT department."));
    ExpectNothingPicked();
}

TEST_F(PatientPickTest, AfterAnEmptySearchAClickPicksNothing)
{
    grid_input::Press(*List().mshflexList, 1);
    List().txtSearch[0]->setText("NOBODY");
    List().cmdSearch_Click();
    EXPECT_EQ(Current().IdNum, "");
    EXPECT_EQ(Current().PatientName, "");
    EXPECT_FALSE(MenuEnabled("mnuInfo"));

    grid_input::Press(*List().mshflexList, 1);
    EXPECT_EQ(Current().HospNum, "");
    EXPECT_EQ(Current().IdNum, "");
    EXPECT_FALSE(LinksEnabled());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(PatientPickTest, DoubleClickEnterAndLinksOpenTheChartOfTheRow)
{
    QList<patients::ChartTab> opened;
    QStringList stays;  // "hospital number/visit number" of each opening
    patients::SetChartOpener([&](patients::ChartTab tab, const patients::ChartStay& stay) {
        opened << tab;
        stays << stay.HospNum + u'/' + stay.IdNum;
    });

    grid_input::DoubleClick(*List().mshflexList, 2);
    EXPECT_EQ(stays.last(), "H200/C1B");
    EXPECT_TRUE(session::App().patient.ChartTabPending.Results[8]);
    EXPECT_TRUE(session::App().patient.ChartTabPending.VitalSigns);

    session::App().patient.ChartTabPending.SetAll(false);
    grid_input::Key(*List().mshflexList, Qt::Key_Up);
    grid_input::Key(*List().mshflexList, Qt::Key_Return, "\r");
    EXPECT_EQ(stays.last(), "H100/R1B");
    EXPECT_TRUE(session::App().patient.ChartTabPending.Results[0]);

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(List().lblProcedures[1], &release);
    QApplication::sendEvent(List().lblProcedures[2], &release);
    EXPECT_EQ(opened, QList<patients::ChartTab>({patients::ChartTab::Orders, patients::ChartTab::Orders,
                                                 patients::ChartTab::Results, patients::ChartTab::ClinicalSummary}));
    EXPECT_EQ(stays.last(), "H100/R1B");
}

TEST_F(PatientPickTest, WithoutAChartTheOpeningSaysItIsNotAvailable)
{
    Ui().Answer(ui::Button::Ok);
    grid_input::DoubleClick(*List().mshflexList, 1);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "The patient's chart is not available yet.");
}

TEST_F(PatientPickTest, RightClickCaptionsTagForORAndPopsUpTheInquiryMenu)
{
    InsertRow("PATIENT_DATA..tbERForOR", {{"IDNum", "C1B"}});
    // Hidden (the setting TagforOR off), the item keeps its caption.
    grid_input::Press(*List().mshflexList, 2, Qt::RightButton);
    List().mshflexList_RightClick();
    EXPECT_EQ(Menu().Menu("mnuTagOR")->text(), "Tag for OR");
    Menu().Submenu("mnuInquiry")->close();

    Menu().SetMenuVisible("mnuTagOR", true);  // as start-up shows it with TagforOR
    grid_input::Press(*List().mshflexList, 2, Qt::RightButton);
    List().mshflexList_RightClick();
    EXPECT_EQ(Current().IdNum, "C1B");  // the right button picks too
    EXPECT_EQ(Menu().Menu("mnuTagOR")->text(), "Untag as for Operation");
    EXPECT_TRUE(Menu().Submenu("mnuInquiry")->isVisible());
    Menu().Submenu("mnuInquiry")->close();

    grid_input::Press(*List().mshflexList, 1, Qt::RightButton);
    List().mshflexList_RightClick();
    EXPECT_EQ(Menu().Menu("mnuTagOR")->text(), "Tag for Operation");
    Menu().Submenu("mnuInquiry")->close();
}

TEST_F(PatientPickTest, ClosingTheListTurnsOffWhatActsOnThePick)
{
    grid_input::Press(*List().mshflexList, 1);
    ASSERT_TRUE(ResultButtonShown());
    List().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(frmSearch::Loaded());
    EXPECT_FALSE(ResultButtonShown());
    for (const char* item : {"mnuInfo", "mnuLedger", "mnuRS", "mnuResult"})
        EXPECT_FALSE(MenuEnabled(item)) << item;
    EXPECT_FALSE(MenuVisible("mnuReprintLab"));
}

TEST_F(PatientPickTest, TheMenuCommandAndStartUpOpenTheListInTheMainWindow)
{
    patients::WirePatientListCommands();
    for (const QString& name : session::WiredCommandNames())
        EXPECT_NE(session::KindOfControl(name), session::ControlKind::Unknown) << name.toStdString();
    Menu().show();
    Menu().Click("mnuPatientList");
    ASSERT_TRUE(frmSearch::Loaded());
    EXPECT_TRUE(frmSearch::Instance(PickKeyForTests()).isVisible());
    EXPECT_EQ(frmSearch::Instance(PickKeyForTests()).parentWidget()->parentWidget(), Menu().MdiArea()->viewport());
    EXPECT_TRUE(frmSearch::Instance(PickKeyForTests()).parentWidget()->isMaximized());

    Menu().Click("Toolbar1.Open");  // a loaded list only comes to the front
    EXPECT_EQ(Menu().MdiArea()->subWindowList().size(), 1);
}

}  // namespace
