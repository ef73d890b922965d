// The checks on a found person's state before the registration window is filled, run through the
// window's search as the clerk runs it: where each stops, where it lets the registration go on, the
// supervisor's approval of a blacklisted person, and a server that cannot answer.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "components/personfinder/PersonFinder.h"
#include "platform/server/EmbeddedServer.h"
#include "receivables/ReceivablesGlobals.h"
#include "receivables/frmBalanceCheck.h"
#include "registration/rules/StatusCheckRules.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/FailingStatements.h"
#include "session/settings/clsParameters.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

class StatusCheckTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    }
    session::ProgramState& App() { return session::App(); }

    // The clerk types the names and searches.
    frmRegister& Search(const QString& lastName, const QString& firstName)
    {
        frmRegister& window = Open();
        window.txtName[0]->setText(lastName);
        window.txtName[1]->setText(firstName);
        window.cmdSearch_Click();
        return window;
    }
    // Whether the search went on to fill the window from the master record.
    static bool Filled(frmRegister& window) { return !window.txtHospital[0]->text().isEmpty(); }

    QString AddPerson(build::Patient person = {})
    {
        person.LastName = QStringLiteral("BALTAZAR");
        person.FirstName = QStringLiteral("LUISA");
        person.MiddleName = QStringLiteral("CRUZ");
        return build::AddPatient(Db(), person);
    }
    static QString Name() { return QStringLiteral("BALTAZAR, LUISA CRUZ"); }
    frmRegister& SearchPerson() { return Search(QStringLiteral("BALTAZAR"), QStringLiteral("LUISA")); }

    void AddOldBalance(const QString& hospNum, const QVariant& balance)
    {
        InsertRow(QStringLiteral("BILLING..tbOldAccountBalance"),
                  {{QStringLiteral("IDNum"), QStringLiteral("OLD1B")}, {QStringLiteral("HospNum"), hospNum},
                   {QStringLiteral("Balance"), balance}});
    }
    int BalanceLogRows(const QString& hospNum, const QString& user)
    {
        return Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbAdmitWithBalanceLogs WHERE HospNum = ? AND UserID = ?"),
                         {hospNum, user})
            .Int(0);
    }
};

// ---- the demo hospital's patients in each state ----

class DemoStatusCheckTest : public StatusCheckTest {
protected:
    void SetUp() override
    {
        StatusCheckTest::SetUp();
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        server::LoadDemoData(Db());
        session::Switches().LoadParameters();
    }
};

TEST_F(DemoStatusCheckTest, EachDemoPatientInAStateIsStoppedOrLetThroughAsTheCheckSays)
{
    struct Case {
        const char* state;
        QString lastName, firstName;
        QList<ui::Button> answers;                      // the clerk's answers to the boxes, in order
        std::function<void(QDialog&)> window;           // the clerk's answer in the window that opens
        QStringList boxes;                              // the texts shown
        bool filled;
        const char* windowName = "frmBalanceCheck";
    };
    const auto refuseInWindow = [](QDialog& dialog) {
        auto& window = static_cast<frmBalanceCheck&>(dialog);
        EXPECT_EQ(window.lblPatientname->text(), "MERCADO, JOCELYN PASCUAL");
        window.Command2->click();
    };
    const QList<Case> cases = {
        {"nothing to stop for", "SANTOS", "MARIA CLARA", {}, {}, {}, true},
        {"an unpaid bill, refused in the window", "MERCADO", "JOCELYN", {}, refuseInWindow, {}, false},
        {"still confined", "VILLAROSA", "FELICIANO", {ui::Button::Ok}, {},
         {"Record shows that patient VILLAROSA, FELICIANO MERCADO is currently confined."}, false},
        {"blacklisted, the clerk does not ask a supervisor", "FLORES", "ROMEO", {ui::Button::No}, {},
         {"Record shows that patient FLORES, ROMEO GONZALES is tagged as blacklisted! Do you still want to register the patient?"},
         false},
        {"absconded, the clerk stops", "OCAMPO", "VILMA", {ui::Button::No}, {},
         {"Patient was tagged as Absconded from his/her last visit to the hospital. Would you like to continue registration?"},
         false},
        {"absconded, the clerk goes on", "OCAMPO", "VILMA", {ui::Button::Yes}, {},
         {"Patient was tagged as Absconded from his/her last visit to the hospital. Would you like to continue registration?"},
         true},
        {"asked to be admitted twenty minutes ago", "RAMOS", "ROSARIO", {ui::Button::Ok}, {},
         {"Record shows that patient RAMOS, ROSARIO AQUINO was tagged for admission within the past 12 hours.\n\n"
          "Please double-check at the admitting department."},
         false},
        {"registered and still in the ER, the clerk exits the edit-or-revoke choice", "GARCIA", "ANA", {},
         [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); }, {}, false,
         "frmMessage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const int shownBefore = int(Ui().Boxes().size());
        for (ui::Button answer : c.answers)
            Ui().Answer(answer);
        if (c.window)
            Ui().OnModal(QString::fromLatin1(c.windowName), c.window);
        frmRegister& window = Search(c.lastName, c.firstName);
        EXPECT_EQ(BoxTitles(Ui().Boxes().mid(shownBefore)), c.boxes);
        EXPECT_EQ(Filled(window), c.filled);
        if (!c.filled) {
            EXPECT_TRUE(window.txtName[0]->text().isEmpty()) << "a stop clears the window";
        }
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
    }
}

// ---- each check's own rules, on a small hospital ----

TEST_F(StatusCheckTest, UnpaidAmountsAreShownWithoutSeparatorsOrLeadingZero)
{
    const struct {
        double amount;
        const char* shown;
    } cases[] = {{1500, "1500."}, {0.01, ".01"}, {0.5, ".5"}, {1234567.891, "1234567.89"}, {12.345, "12.35"}, {99.9, "99.9"}};
    for (const auto& c : cases)
        EXPECT_EQ(registration::UnpaidAmountText(c.amount), c.shown) << c.amount;
}

TEST_F(StatusCheckTest, AnUnpaidBillWithoutTheWindowWarnsAndStopsOnlyWhenTheSwitchRefuses)
{
    const struct {
        QVariant balance;  // invalid: no old account
        bool refuse;       // DontRegisterWBalance
        const char* message;
        bool filled;
    } cases[] = {
        {1500, false, "Record shows that the patient has an unpaid bill of 1500.", true},
        {0.01, true, "Record shows that the patient has an unpaid bill of .01", false},
        {0, true, nullptr, true},
        {-200, true, nullptr, true},
        {QVariant(QMetaType::fromType<double>()), true, nullptr, true},
        {QVariant(), true, nullptr, true},
    };
    const QString hospNum = AddPerson();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance.toString().toStdString() + (c.refuse ? " refused" : " allowed"));
        Db().Execute(QStringLiteral("DELETE FROM BILLING..tbOldAccountBalance"));
        if (c.balance.isValid())
            AddOldBalance(hospNum, c.balance);
        SetSwitch(QStringLiteral("ERDontRegisterWBalance"), c.refuse ? QStringLiteral("1") : QStringLiteral("0"));
        const int shownBefore = int(Ui().Boxes().size());
        if (c.message)
            AnswerOk();
        frmRegister& window = SearchPerson();
        const QList<ui::BoxRecord> shown = Ui().Boxes().mid(shownBefore);
        ASSERT_EQ(shown.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].title, "Notification");
            EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
            EXPECT_EQ(shown[0].buttons, ui::Buttons::OkOnly);
        }
        EXPECT_EQ(Filled(window), c.filled);
        EXPECT_EQ(window.PatientHospNum, hospNum) << "a refused person's number stays";
    }
}

TEST_F(StatusCheckTest, TheUnpaidBillWindowLetsTheRegistrationOnOnlyOnceAnApprovalIsLogged)
{
    SetSwitch(QStringLiteral("ERAllowPrintUnpaidBalance"), QStringLiteral("1"));
    const QString hospNum = AddPerson();
    AddOldBalance(hospNum, 450);

    // Closed without an answer: the registration stops, nothing is logged.
    Ui().OnModal(QStringLiteral("frmBalanceCheck"), [](QDialog& window) { window.reject(); });
    EXPECT_FALSE(Filled(SearchPerson()));
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbAdmitWithBalanceLogs")), 0);

    // Approved by a user who signs in again: logged under that user, and the window is filled.
    Ui().OnModal(QStringLiteral("frmBalanceCheck"), [this](QDialog& dialog) {
        auto& window = static_cast<frmBalanceCheck&>(dialog);
        EXPECT_EQ(window.lblPatientname->text(), Name());
        Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        window.Command1->click();
    });
    frmRegister& window = SearchPerson();
    EXPECT_TRUE(Filled(window));
    EXPECT_TRUE(receivables::Receivables().AllowRegistrationWithBalance);
    EXPECT_EQ(BalanceLogRows(hospNum, TestUser()), 1);
}

TEST_F(StatusCheckTest, ABlacklistedPersonIsRegisteredOnlyOverASupervisorsApproval)
{
    AddUser(QStringLiteral("SUP1"), QStringLiteral("GARCIA"), QStringLiteral("ROSA"), QStringLiteral("CRUZ"),
            QStringLiteral("sup-code"));
    GrantRights(QStringLiteral("SUP1"), QStringLiteral("|29"));
    AddPerson({.PatientStatus = "B"});
    const struct {
        const char* who;
        QString userId, accessCode;  // empty: the clerk answers No and no supervisor is asked
        QStringList further;         // boxes after the question
        bool filled;
    } cases[] = {
        {"a supervisor approves", QStringLiteral("SUP1"), QStringLiteral("sup-code"), {}, true},
        {"the clerk has no supervisory right", TestUser(), TestAccessCode(), {"Sorry, you don't have supervisory rights."}, false},
        {"the clerk answers No", {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        // An approval another window was given is nobody's approval here.
        DialogResultsForTests().SupervisorEmployeeCode = QStringLiteral("EARLIER");
        const int shownBefore = int(Ui().Boxes().size());
        Ui().Answer(c.userId.isEmpty() ? ui::Button::No : ui::Button::Yes);
        if (!c.userId.isEmpty()) {
            Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [&](QDialog& dialog) {
                auto& window = static_cast<frmSupervisorAccessCode&>(dialog);
                window.txtUserID->setText(c.userId);
                window.txtAccessCode->setText(c.accessCode);
                window.cmdOption_Click(0);
            });
            AnswerOk(int(c.further.size()));
        }
        frmRegister& window = SearchPerson();
        const QList<ui::BoxRecord> shown = Ui().Boxes().mid(shownBefore);
        ASSERT_GE(shown.size(), 1);
        EXPECT_EQ(shown[0].text, QStringLiteral("Record shows that patient ") + Name() +
                                     QStringLiteral(" is tagged as blacklisted! Do you still want to register the patient?"));
        EXPECT_EQ(shown[0].title, "Confirmation");
        EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
        EXPECT_EQ(BoxTitles(shown.mid(1)), c.further);
        EXPECT_EQ(Filled(window), c.filled);
        EXPECT_EQ(window.BlacklistApproval.EmployeeCode, c.filled ? QStringLiteral("SUP1") : QString());
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
    }
}

TEST_F(StatusCheckTest, WithoutABypassABlacklistedPersonIsRefusedAndTheWindowClosesButAtOneSite)
{
    SetSwitch(QStringLiteral("ERNoBlackListByPass"), QStringLiteral("1"));
    AddPerson({.PatientStatus = "B"});
    const struct {
        const char* site;
        const char* message;
        bool windowStays;
    } cases[] = {
        {"DEMO", "Record shows that patient BALTAZAR, LUISA CRUZ is tagged as blacklisted.", false},
        {"KORBY", "THE PATIENT IS A PARTY TO A PN., HENCE BLACKLISTED FOR THE DURATION OF THE PN.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        SetSite(QString::fromLatin1(c.site));
        const int shownBefore = int(Ui().Boxes().size());
        AnswerOk();
        frmRegister& window = SearchPerson();
        const bool filled = Filled(window);
        QApplication::processEvents();
        EXPECT_EQ(BoxTitles(Ui().Boxes().mid(shownBefore)), QStringList{c.message});
        EXPECT_EQ(Ui().Boxes().last().title, "Notification");
        EXPECT_FALSE(filled);
        EXPECT_EQ(frmRegister::Loaded(), c.windowStays);
    }
}

TEST_F(StatusCheckTest, AnAbscondedPersonIsAskedAboutOnlyWhileTheSwitchIsOn)
{
    const QString hospNum = AddPerson();
    build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .AdmDate = FixedNow().addDays(-3), .DcrDate = FixedNow().addDays(-3).addSecs(3600),
                                       .outPatient = {{QStringLiteral("OPDStatus"), QStringLiteral("F")}}}});
    EXPECT_TRUE(Filled(SearchPerson())) << "switch off: no question";
    SetSwitch(QStringLiteral("ERNotifyAbsconded"), QStringLiteral("1"));
    Ui().Answer(ui::Button::No);
    EXPECT_FALSE(Filled(SearchPerson()));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Question);
    EXPECT_EQ(Ui().Boxes()[0].title, "Confirmation");

    // A later visit that ended otherwise clears the tag.
    build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .AdmDate = FixedNow().addDays(-1), .DcrDate = FixedNow().addDays(-1).addSecs(3600),
                                       .outPatient = {{QStringLiteral("OPDStatus"), QStringLiteral("E")}}}});
    EXPECT_TRUE(Filled(SearchPerson()));
}

TEST_F(StatusCheckTest, OnlyAnOpenAdmissionRequestUnder12HourBoundariesOldStops)
{
    const QString hospNum = AddPerson();
    const struct {
        const char* request;
        QVariant status;
        QDateTime requested;
        bool stops;
    } cases[] = {
        {"pending, 11 hours ago", QVariant(), FixedNow().addSecs(-11 * 3600), true},
        {"empty status, just now", QStringLiteral(""), FixedNow(), true},
        {"another status", QStringLiteral("A"), FixedNow().addSecs(-3600), true},
        {"served", QStringLiteral("S"), FixedNow().addSecs(-3600), false},
        {"revoked", QStringLiteral("R"), FixedNow().addSecs(-3600), false},
        {"12 hour boundaries ago", QVariant(), FixedNow().addSecs(-12 * 3600), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication"));
        InsertRow(QStringLiteral("PATIENT_DATA..tbER_Admitting_Communication"),
                  {{QStringLiteral("HospNum"), hospNum}, {QStringLiteral("OPDIDNum"), QStringLiteral("REQ1B")},
                   {QStringLiteral("RecordStatus"), c.status}, {QStringLiteral("RequestDate"), c.requested}});
        if (c.stops)
            AnswerOk();
        EXPECT_EQ(Filled(SearchPerson()), !c.stops);
    }
}

TEST_F(StatusCheckTest, AnOpenClinicVisitIsLeftForTheSaveToDischargeWhenTheSwitchSaysSo)
{
    SetSwitch(QStringLiteral("ERAutoDischargeOPD"), QStringLiteral("1"));
    const QString hospNum = AddPerson();
    const QString clinicVisit = build::AddOutPatientVisit(Db(), {.HospNum = hospNum});
    frmRegister& window = SearchPerson();
    EXPECT_TRUE(Filled(window)) << "registered as a new ER visit";
    EXPECT_EQ(window.OPDIdNumToDischarge, clinicVisit);
    EXPECT_TRUE(window.PatientIdNum.isEmpty());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(StatusCheckTest, FromTheOutpatientListTheSentVisitStaysAndNoOpenRegistrationIsOffered)
{
    const QString hospNum = AddPerson();
    build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    frmRegister& window = Open();
    window.FromOPD = true;
    window.OPDHospNum = hospNum;
    window.OPDIdNum = QStringLiteral("777B");
    window.cmdSearch_Click();
    EXPECT_TRUE(Filled(window));
    EXPECT_EQ(window.PatientIdNum, QStringLiteral("777B"));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A blacklist or an absconding tag that the server cannot read stops the registration with the error
// box: nobody is let through unchecked.
TEST_F(StatusCheckTest, AServerErrorInTheBlacklistOrAbscondedCheckStopsTheRegistration)
{
    SetSwitch(QStringLiteral("ERNotifyAbsconded"), QStringLiteral("1"));
    AddPerson();
    for (const char* failing : {"PatientStatus = 'B'", "CheckIfAbsconded"}) {
        SCOPED_TRACE(failing);
        const int shownBefore = int(Ui().Boxes().size());
        AnswerOk();
        frmRegister* window = nullptr;
        {
            FailingStatements server(Db(), QString::fromLatin1(failing));
            window = &SearchPerson();
        }
        const QList<ui::BoxRecord> shown = Ui().Boxes().mid(shownBefore);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.startsWith(FailingStatements::Text())) << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].title, "Notification");
        EXPECT_FALSE(Filled(*window));
        EXPECT_FALSE(registration::Registration().PatientMasterLoaded);
    }
}

}  // namespace
