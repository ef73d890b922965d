// The master patient search: its criteria, the pick and its refusal, and the other ways out.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "patients/search/MasterSearchData.h"
#include "patients/search/frmMasterSearch.h"
#include "platform/ui/controls/SearchAnimation.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/patients/PatientsFixture.h"

namespace {

class MasterSearchTest : public PatientsTest {
protected:
    void SetUp() override
    {
        PatientsTest::SetUp();
        juan = build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "JUAN", .MiddleName = "SANTOS", .Sex = "M",
                                        .BirthDate = QDate(1985, 3, 7), .more = {{"CardNumber", "RGH-0001"}}});
        maria = build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "MARIA", .MiddleName = "REYES", .Sex = "F",
                                         .BirthDate = QDate(1990, 11, 2)});
        pedro = build::AddPatient(Db(), {.LastName = "SANTOS", .FirstName = "PEDRO", .MiddleName = "LIM", .Sex = "M",
                                         .BirthDate = QDate(1985, 3, 20), .more = {{"CardNumber", " "}}});
        // As registration stores a name's apostrophe: a backquote.
        kevin = build::AddPatient(Db(), {.LastName = "O`BRIEN", .FirstName = "KEVIN", .MiddleName = "", .Sex = "M",
                                         .BirthDate = QDate(2000, 1, 15)});
    }

    static QStringList Found(const frmMasterSearch& window) { return Column(*window.grdPatient, 3); }
    QString Picked() const { return session::App().patient.MasterSearchHospNum; }

public:
    QString juan, maria, pedro, kevin;
};

using Criteria = std::function<void(frmMasterSearch&, const MasterSearchTest&)>;

// Each criterion narrows the search; the ages are whole years on the server's day (2026-12-14).
TEST_F(MasterSearchTest, SearchesByEachCriterion)
{
    const struct {
        const char* name;
        Criteria criteria;
        std::function<QStringList(const MasterSearchTest&)> expected;
    } cases[] = {
        {"last name", [](frmMasterSearch& w, const MasterSearchTest& t) { w.txtName[0]->setText("DELA CRUZ"); },
         [](const MasterSearchTest& t) { return QStringList{t.juan, t.maria}; }},
        {"last and first name", [](frmMasterSearch& w, const MasterSearchTest& t) { w.txtName[0]->setText("DELA CRUZ"); w.txtName[1]->setText("MA"); },
         [](const MasterSearchTest& t) { return QStringList{t.maria}; }},
        {"middle name", [](frmMasterSearch& w, const MasterSearchTest& t) { w.txtName[0]->setText("D"); w.txtName[2]->setText("SAN"); },
         [](const MasterSearchTest& t) { return QStringList{t.juan}; }},
        {"an apostrophe in the name, typed as it is", [](frmMasterSearch& w, const MasterSearchTest& t) { w.SearchText("O'BRIEN"); },
         [](const MasterSearchTest& t) { return QStringList{t.kevin}; }},
        {"card number on its tab", [](frmMasterSearch& w, const MasterSearchTest& t) { w.tabSearch->setCurrentIndex(1); w.txtHospNum->setText(t.maria); },
         [](const MasterSearchTest& t) { return QStringList{t.maria}; }},
        {"card number ignored on the name tab", [](frmMasterSearch& w, const MasterSearchTest& t) { w.txtName[0]->setText("SANTOS"); w.txtHospNum->setText(t.maria); },
         [](const MasterSearchTest& t) { return QStringList{t.pedro}; }},
        {"birth year and month", [](frmMasterSearch& w, const MasterSearchTest& t) { w.txtBirthYear->setText("1985"); w.cboBirthMonth->setCurrentText("3"); },
         [](const MasterSearchTest& t) { return QStringList{t.juan, t.pedro}; }},
        {"birth date", [](frmMasterSearch& w, const MasterSearchTest& t) { w.txtBirthYear->setText("1985"); w.cboBirthMonth->setCurrentText("3"); w.cboBirthDay->setCurrentText("7"); },
         [](const MasterSearchTest& t) { return QStringList{t.juan}; }},
        {"a day without a month is the year alone", [](frmMasterSearch& w, const MasterSearchTest& t) { w.txtBirthYear->setText("1985"); w.cboBirthDay->setCurrentText("7"); },
         [](const MasterSearchTest& t) { return QStringList{t.juan, t.pedro}; }},
        {"age equal to -41", [](frmMasterSearch& w, const MasterSearchTest& t) { w.optAge[0]->setChecked(true); w.txtAge[0]->setText("-41"); },
         [](const MasterSearchTest& t) { return QStringList{t.juan, t.pedro}; }},
        {"age between abc and 36", [](frmMasterSearch& w, const MasterSearchTest& t) { w.optAge[1]->setChecked(true); w.txtAge[1]->setText("abc"); w.txtAge[2]->setText("36"); },
         [](const MasterSearchTest& t) { return QStringList{t.maria, t.kevin}; }},
        {"nothing but the sex finds nobody", [](frmMasterSearch& w, const MasterSearchTest& t) { w.Option1_Click(0); },
         [](const MasterSearchTest&) { return QStringList{}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMasterSearch window;
        c.criteria(window, *this);
        window.Search();
        QStringList expected = c.expected(*this);
        QStringList found = Found(window);
        expected.sort();
        found.sort();
        EXPECT_EQ(found, expected);
        EXPECT_EQ(window.grdPatient->isEnabled(), !expected.isEmpty());
        EXPECT_EQ(window.RowsFound(), !expected.isEmpty());
    }
}

TEST_F(MasterSearchTest, SexOptionsSearchOnlyWhenTheCriterionChangesAndBothAlways)
{
    frmMasterSearch window;
    window.txtName[0]->setText("DELA CRUZ");
    window.Option1_Click(0);
    EXPECT_EQ(Found(window), QStringList{juan});
    const QString another = build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "ZOSIMO", .Sex = "M"});
    window.Option1_Click(0);
    EXPECT_EQ(Found(window), QStringList{juan}) << "a second click on Male does not search";
    window.OptNone_Click();
    EXPECT_EQ(Found(window).size(), 3);
    build::AddPatient(Db(), {.LastName = "DELA CRUZ", .FirstName = "ZENAIDA", .Sex = "F"});
    window.OptNone_Click();
    EXPECT_EQ(Found(window).size(), 4) << "Both searches every time";
    window.Option1_Click(0);
    window.NewSearch();
    EXPECT_TRUE(window.SexCriterion().isEmpty());
    EXPECT_FALSE(window.Option1[0]->isChecked());
    EXPECT_TRUE(window.txtName[0]->text().isEmpty());
    window.txtName[0]->setText("DELA CRUZ");
    window.Option1_Click(0);
    EXPECT_EQ(Found(window), QStringList({juan, another}));
}

TEST_F(MasterSearchTest, OpenedWithALastNameSearchesOnceAndHandsBackThePickedPerson)
{
    session::App().patient.MasterSearchHospNum = QStringLiteral("EARLIER");
    frmMasterSearch& window = frmMasterSearch::Instance();
    EXPECT_TRUE(Picked().isEmpty()) << "loading the window empties the answer";
    EXPECT_FALSE(window.vkCommand1[0]->isEnabled());
    EXPECT_TRUE(window.lblGuide->text().contains(QStringLiteral("list,  highlight the name")));
    window.SearchText(QStringLiteral("DELA CRUZ"));
    Ui().OnModal(QStringLiteral("frmMasterSearch"), [this](QDialog& dialog) {
        auto& search = static_cast<frmMasterSearch&>(dialog);
        EXPECT_EQ(Found(search), QStringList({juan, maria}));
        EXPECT_TRUE(search.Animation1->IsPlaying());
        EXPECT_TRUE(search.vkCommand1[3]->isEnabled());
        search.grdPatient->setCurrentCell(1, 0);
        Press(*search.grdPatient, Qt::Key_Return, QStringLiteral("\r"));
    });
    EXPECT_EQ(window.Show(), QDialog::Accepted);
    EXPECT_EQ(Picked(), maria);
    EXPECT_FALSE(session::FormInstance<frmMasterSearch>::Loaded());
}

// A person with an open ER registration is refused, and closing the window then hands back nobody.
TEST_F(MasterSearchTest, APersonAlreadyRegisteredIsRefusedAndNotHandedBackOnClose)
{
    build::AddErVisit(Db(), {.visit = {.HospNum = juan}});
    frmMasterSearch window;
    window.txtName[0]->setText("DELA CRUZ");
    window.Search();
    window.grdPatient->setCurrentCell(RowOf(*window.grdPatient, 3, juan), 0);
    Ui().Answer(ui::Button::Ok);
    window.grdPatient_DblClick();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "Patient is already registered.");
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(window.result(), QDialog::Rejected) << "the window stays open";
    EXPECT_TRUE(window.AlreadyRegistered());
    EXPECT_TRUE(Picked().isEmpty());
    window.cmdClose_Click();
    EXPECT_TRUE(Picked().isEmpty());

    frmMasterSearch again;
    again.txtName[0]->setText("DELA CRUZ");
    again.Search();
    again.grdPatient->setCurrentCell(RowOf(*again.grdPatient, 3, maria), 0);
    again.grdPatient_DblClick();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(Picked(), maria);
}

TEST_F(MasterSearchTest, OnlyAnOpenERVisitCountsAsRegistered)
{
    const QString discharged = build::AddPatient(Db());
    build::AddErVisit(Db(), {.visit = {.HospNum = discharged, .DcrDate = FixedNow().addSecs(-600)}});
    const QString revoked = build::AddPatient(Db());
    build::AddErVisit(Db(), {.visit = {.HospNum = revoked, .RecordStatus = "R"}});
    const QString clinic = build::AddPatient(Db());
    build::AddOutPatientVisit(Db(), {.HospNum = clinic});
    const QString open = build::AddPatient(Db());
    build::AddErVisit(Db(), {.visit = {.HospNum = open}});
    const std::pair<QString, bool> cases[] = {{discharged, false}, {revoked, false}, {clinic, false}, {pedro, false}, {open, true}};
    frmMasterSearch window;
    for (const auto& [hospNum, registered] : cases)
        EXPECT_EQ(window.CheckPatient(hospNum), registered) << hospNum.toStdString();
}

TEST_F(MasterSearchTest, PreviousRecordsHandsBackTheHospitalNumber)
{
    frmMasterSearch window;
    window.txtName[0]->setText("SANTOS");
    window.Search();
    window.vkCommand2_Click();
    EXPECT_EQ(Picked(), pedro) << "the number, not the last name";
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(MasterSearchTest, PickingARowWithoutAHospitalNumberIsRefused)
{
    frmMasterSearch window;
    window.grdPatient->setRowCount(1);
    window.grdPatient->setCurrentCell(0, 0);
    Ui().Answer(ui::Button::Ok);
    window.grdPatient_DblClick();
    ASSERT_EQ(BoxTexts(), QStringList{"You must choose a name from the list."});
    EXPECT_TRUE(Picked().isEmpty());
}

TEST_F(MasterSearchTest, TheCardLookUpAcceptsOnlyAPersonWithACard)
{
    frmMasterSearch withCard;
    withCard.txtHospNum->setText(QStringLiteral(" %1 ").arg(juan));
    Press(*withCard.txtHospNum, Qt::Key_Return, QStringLiteral("\r"));  // as the card reader sends it
    EXPECT_EQ(Picked(), juan);
    EXPECT_EQ(withCard.result(), QDialog::Accepted);

    for (const QString& number : {pedro, QStringLiteral("NOBODY")}) {
        frmMasterSearch without;
        without.txtHospNum->setText(number);
        Ui().Answer(ui::Button::Ok);
        without.loadPatientInfo();
        EXPECT_EQ(Ui().Boxes().last().text, "Patient dard does not exist.");
        EXPECT_EQ(Ui().Boxes().last().title, "MESSAGE");
        EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
        EXPECT_TRUE(Picked().isEmpty());
        EXPECT_EQ(without.result(), QDialog::Rejected);
    }
}

TEST_F(MasterSearchTest, NewRegistrationAsksOnlyWhenTheSearchFoundSomebody)
{
    frmMasterSearch nobody;
    nobody.txtName[0]->setText("ZZZ");
    nobody.Search();
    nobody.NewRegistration();
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_TRUE(Picked().isEmpty());

    frmMasterSearch found;
    found.txtName[0]->setText("DELA CRUZ");
    found.Search();
    found.show();
    Ui().Answer(ui::Button::No);
    found.NewRegistration();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, "Verification");
    EXPECT_EQ(Ui().Boxes()[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_TRUE(Ui().Boxes()[0].text.endsWith(QStringLiteral("instead?")));
    EXPECT_TRUE(found.isVisible()) << "No keeps the window and its list";
    EXPECT_EQ(Found(found).size(), 2);
    Ui().Answer(ui::Button::Yes);
    found.NewRegistration();
    EXPECT_FALSE(found.isVisible());
    EXPECT_TRUE(Picked().isEmpty());
}

TEST_F(MasterSearchTest, KeysAreCapitalsNamesTakeOnlyNameCharactersAndTheirApostropheAsStored)
{
    frmMasterSearch window;
    Type(*window.txtName[0], QStringLiteral("o'brien2-x"));
    EXPECT_EQ(window.txtName[0]->text(), "O`BRIEN-X");
    Type(*window.txtHospNum, QStringLiteral("ab'1"));
    EXPECT_EQ(window.txtHospNum->text(), "AB1");
    EXPECT_TRUE(window.vkCommand1[0]->isEnabled()) << "a change of a name or card box enables Search";
}

TEST_F(MasterSearchTest, AYearOfBirthAfterThisYearIsRefused)
{
    frmMasterSearch window;
    const struct {
        QString year;
        bool refused;
    } cases[] = {{QString::number(QDate::currentDate().year() + 1), true}, {QString::number(QDate::currentDate().year()), false}, {QString(), false}};
    for (const auto& c : cases) {
        window.txtBirthYear->setText(c.year);
        if (c.refused)
            Ui().Answer(ui::Button::Ok);
        bool cancel = false;
        window.txtBirthYear_Validate(cancel);
        EXPECT_EQ(cancel, c.refused) << c.year.toStdString();
    }
    EXPECT_EQ(BoxTexts(), QStringList{"Invalid year of birth."});
}

TEST(MasterSearchAges, AgeBoxesGivePositiveWholeNumbers)
{
    const std::pair<const char*, int> cases[] = {{"-30", 30}, {"abc", 0}, {"40", 40}, {" 41 years", 41},
                                                 {"30.5", 30}, {"31.5", 32}, {"99999", 32767}, {"", 0}};
    for (const auto& [text, bound] : cases)
        EXPECT_EQ(patients::AgeBound(QString::fromLatin1(text)), bound) << text;
}

}  // namespace
