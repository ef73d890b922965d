// The Patient List's window: its load, the three search boxes, the admission-date search, the
// patient type, the legends and counter, and a list that cannot be read.
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "patients/list/PatientListColumns.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

namespace col = patients::col;

class PatientListSearchTest : public PatientListTest {
protected:
    void SetUp() override
    {
        PatientListTest::SetUp();
        reyes_ = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        cruz_ = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = ""});
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes_, .AdmDate = FixedNow().addSecs(-3600)}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = cruz_, .AdmDate = FixedNow().addSecs(-7200)}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C0B", .HospNum = cruz_, .AdmDate = FixedNow().addDays(-5),
                                           .DcrDate = FixedNow().addDays(-5).addSecs(3600)}});
        build::AddAdmission(Db(), {.IdNum = "A1", .HospNum = reyes_});
    }

    void Search(int box, const QString& text)
    {
        QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(List().txtSearch[box], &entered);
        List().txtSearch[box]->setText(text);
        grid_input::Key(*List().txtSearch[box], Qt::Key_Return, QStringLiteral("\r"));
    }

    QString reyes_;
    QString cruz_;
};

TEST_F(PatientListSearchTest, OpensOnTheOpenVisitsWithTheirCounterAndLegends)
{
    frmSearch& list = List();
    EXPECT_EQ(list.windowTitle(), "Patient List");
    EXPECT_TRUE(list.optPatientType[1]->isChecked());
    EXPECT_EQ(Column(col::IdNum), QStringList({"R1B", "C1B"}));
    EXPECT_EQ(Column(col::Name), QStringList({"REYES, ANA CRUZ", "CRUZ, JOSE "}));
    EXPECT_EQ(list.TextMatrix(0, col::HospNum), "Hospital #");
    EXPECT_TRUE(list.mshflexList->isEnabled());
    EXPECT_EQ(list.Row(), 1);
    EXPECT_EQ(session::App().patient.PatientListPosition(PickKeyForTests()), 0) << "no row is picked before the nurse picks one";
    EXPECT_TRUE(list.frmDateEntry->isHidden());
    EXPECT_TRUE(list.cmdDates->isHidden());  // without EREnablePxSearchbyAdmDate
    EXPECT_FALSE(list.findChild<QLabel*>("lblLegendBilled")->isHidden());
    EXPECT_FALSE(list.findChild<QLabel*>("lblLegendCash")->isHidden());
    EXPECT_TRUE(list.findChild<QLabel*>("lblLegendClearance")->parentWidget()->isHidden());
    EXPECT_TRUE(list.mshflexList->isColumnHidden(col::CashBasis));
    EXPECT_TRUE(list.mshflexList->isColumnHidden(col::Days));  // without ShowERNoDays

    // A refresh while the list is on the screen enters its first row.
    list.cmdSearch_Click();
    EXPECT_EQ(Current().IdNum, "R1B");
    EXPECT_EQ(list.lblRecNum->text(), "1  out of  2");
    EXPECT_TRUE(LinksEnabled());
}

TEST_F(PatientListSearchTest, EachSearchBoxSearchesAloneAndEnterSearches)
{
    const struct {
        int box;
        const char* typed;
        QStringList listed;
    } cases[] = {
        {0, "cru", {"C1B", "C0B"}},
        {1, "H100", {"R1B"}},
        {2, "C0B", {"C0B"}},
    };
    for (const auto& c : cases) {
        Search(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(Column(col::IdNum), c.listed) << c.typed;
        for (int other = 0; other < 3; ++other) {
            if (other == c.box)
                continue;
            EXPECT_TRUE(List().txtSearch[other]->text().isEmpty()) << c.typed << ": box " << other << " emptied on entering";
        }
    }
}

// The last name's apostrophe is typed as registration stores it, a backquote; the number boxes take none.
TEST_F(PatientListSearchTest, LastNameBoxTakesCapitalsNoDigitsAndItsApostropheAsStored)
{
    QLineEdit& lastName = *List().txtSearch[0];
    lastName.setFocus();
    for (const QString& typed : {QStringLiteral("c"), QStringLiteral("7"), QStringLiteral("'"), QStringLiteral("r")})
        grid_input::Key(lastName, 0, typed);
    EXPECT_EQ(lastName.text(), "C`R");
    QLineEdit& number = *List().txtSearch[1];
    number.setFocus();
    for (const QString& typed : {QStringLiteral("h"), QStringLiteral("'"), QStringLiteral("1")})
        grid_input::Key(number, 0, typed);
    EXPECT_EQ(number.text(), "h1");
}

TEST_F(PatientListSearchTest, AdmissionDateSearchHoldsForEveryReloadUntilItsCancel)
{
    SetSwitch("EREnablePxSearchbyAdmDate", "1");
    session::FormInstance<frmSearch>::Unload();
    frmSearch& list = List();
    ASSERT_FALSE(list.cmdDates->isHidden());

    list.cmdDates->click();
    EXPECT_FALSE(list.frmDateEntry->isHidden());
    EXPECT_EQ(list.dtpStartDate->date(), FixedNow().date());
    EXPECT_EQ(list.dtpEndDate->date(), FixedNow().date());
    list.dtpStartDate->setDate(FixedNow().date().addDays(-5));
    list.dtpEndDate->setDate(FixedNow().date().addDays(-5));
    list.cmdOKClose[0]->click();
    EXPECT_TRUE(list.frmDateEntry->isHidden());
    EXPECT_TRUE(list.DateMode());
    EXPECT_EQ(Column(col::IdNum), QStringList({"C0B"}));

    // Another window's refresh keeps the dates.
    list.cmdSearch_Click();
    EXPECT_EQ(Column(col::IdNum), QStringList({"C0B"}));

    list.cmdDates->click();
    list.cmdOKClose[1]->click();
    EXPECT_FALSE(list.DateMode());
    list.cmdSearch_Click();
    EXPECT_EQ(Column(col::IdNum), QStringList({"R1B", "C1B"}));
}

TEST_F(PatientListSearchTest, InPatientsListAdmissionsAndSetTheMenusOfTheirType)
{
    SetNursing({{"TagforOR", 1}});
    frmSearch& list = List();
    Menu().SetMenuVisible("mnuTagOR", true);
    list.optPatientType[0]->click();

    EXPECT_EQ(Column(col::IdNum), QStringList({"A1"}));
    EXPECT_EQ(Current().PatientType, "I");
    EXPECT_FALSE(list.mshflexList->isColumnHidden(col::Days));  // the room
    EXPECT_FALSE(MenuVisible("mnuTagOR"));
    EXPECT_FALSE(MenuEnabled("mnuEdit"));
    EXPECT_FALSE(MenuEnabled("mnuResult"));
    EXPECT_FALSE(ResultButtonShown());
    EXPECT_EQ(list.focusWidget(), list.txtSearch[0]);

    list.optPatientType[1]->click();
    EXPECT_EQ(Column(col::IdNum), QStringList({"R1B", "C1B"}));
    EXPECT_TRUE(MenuVisible("mnuTagOR"));
    EXPECT_TRUE(MenuEnabled("mnuEdit"));
}

TEST_F(PatientListSearchTest, ASearchThatFindsNothingLeavesOneEmptyRowAndNoCounter)
{
    Search(0, "NOBODY");
    frmSearch& list = List();
    EXPECT_EQ(list.Rows(), 2);
    EXPECT_EQ(list.TextMatrix(1, col::HospNum), "");
    EXPECT_TRUE(list.lblRecNum->isHidden());
    EXPECT_FALSE(LinksEnabled());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A list that cannot be read shows the standard error box; it never passes for a list without patients.
TEST_F(PatientListSearchTest, AFailingListProcedureShowsTheErrorBox)
{
    List();
    Db().Execute("DROP TABLE PATIENT_DATA..tbPatient2");
    Ui().Answer(ui::Button::Ok);
    List().cmdSearch_Click();

    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    EXPECT_TRUE(Ui().Boxes()[0].text.contains("Please notify your IT department."));
    EXPECT_FALSE(List().mshflexList->isEnabled());
    EXPECT_EQ(List().Rows(), 2);
    EXPECT_TRUE(List().lblRecNum->isHidden());
}

}  // namespace
