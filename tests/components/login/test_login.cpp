// The login component: who may sign in, what it keeps of them, and its log-in window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "app/BackEnd.h"
#include "components/login/CurrentUser.h"
#include "components/login/frmLogin.h"
#include "platform/db/Catalogue.h"
#include "platform/db/DbError.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using Quorix_User::clsCurrentuser;
using Quorix_User::frmLogin;
using Quorix_User::LoginSettings;

class LoginTest : public ErTest {
protected:
    // A login component of its own over the test hospital's connection, nobody signed in yet.
    std::unique_ptr<clsCurrentuser> NewComponent()
    {
        LoginSettings settings;
        settings.programFolder = ProgramFolder();
        settings.accessCode = TestAccessKey();
        auto user = std::make_unique<clsCurrentuser>(settings);
        user->PasswordDeptCode = QStringLiteral("33");
        user->UseConnection(Db());
        return user;
    }

    // Settings that open the test hospital's file as the embedded server.
    LoginSettings FileSettings()
    {
        LoginSettings settings;
        settings.programFolder = ProgramFolder();
        settings.embeddedFile = HospitalPath();
        settings.accessCode = TestAccessKey();
        return settings;
    }

    static void TypeAndConfirm(QDialog& window, const QString& userId, const QString& accessCode)
    {
        auto& login = static_cast<frmLogin&>(window);
        login.txtUserID->setText(userId);
        login.txtAccessCode->setText(accessCode);
        login.cmdOK->click();
    }
};

TEST_F(LoginTest, SignedInUserIsKnownByCodeNameInitialAndStation)
{
    AddUser(QStringLiteral("N0042"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QString(), QStringLiteral("Secret'1"));
    auto user = NewComponent();
    ASSERT_TRUE(user->SignIn(QStringLiteral("  n0042 "), QStringLiteral("Secret'1")));
    EXPECT_TRUE(user->Connected());
    EXPECT_EQ(user->EmployeeCode(), "N0042");
    EXPECT_EQ(user->EmployeeName(), "SANTOS, MARIA");
    EXPECT_EQ(user->Station(), "ER");
    // The fixture's user, signed in the same way.
    EXPECT_EQ(CurrentUser().EmployeeCode(), TestUser());
    EXPECT_EQ(CurrentUser().EmployeeName(), "DELA CRUZ, JUANA SANTOS");
    EXPECT_EQ(CurrentUser().Initial(), "JSD");
}

TEST_F(LoginTest, WrongCodeOtherDepartmentOrInjectedTextSignsNobodyIn)
{
    AddUser(QStringLiteral("LAB01"), QStringLiteral("TAN"), QStringLiteral("ROY"), QString(), QStringLiteral("lab-code"),
            QStringLiteral("21"));
    struct Case {
        QString userId;
        QString accessCode;
    };
    const Case cases[] = {
        {TestUser(), QStringLiteral("wrong")},
        {TestUser(), QString()},
        {TestUser(), QStringLiteral("TEST-CODE")},
        {QString(), TestAccessCode()},
        {QStringLiteral("LAB01"), QStringLiteral("lab-code")},  // no access to the ER
        {QStringLiteral("' OR '1'='1"), TestAccessCode()},
        {QStringLiteral("ERTEST' --"), QStringLiteral("x")},
        {QStringLiteral("x' OR EmployeeID LIKE '%"), QStringLiteral("' OR '1'='1")},
        {QStringLiteral("ERTEST'; DELETE FROM PASSWORD..tbPasswordMain; --"), TestAccessCode()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.userId + " / " + c.accessCode).toStdString());
        auto user = NewComponent();
        EXPECT_FALSE(user->SignIn(c.userId, c.accessCode));
        EXPECT_FALSE(user->Connected());
        EXPECT_TRUE(user->EmployeeCode().isEmpty());
    }
    EXPECT_EQ(CountRows(QStringLiteral("PASSWORD..tbPasswordMain")), 2);
}

TEST_F(LoginTest, ServerKeepsOnlyASaltedHashOfTheEncipheredCode)
{
    AddUser(QStringLiteral("N1"), QStringLiteral("A"), QStringLiteral("B"), QString(), TestAccessCode());
    db::Recordset rs = Db().Open(QStringLiteral("SELECT AccessCodeHash FROM PASSWORD..tbPasswordMain ORDER BY EmployeeID"));
    const QString enciphered = components::EncryptDecrypt(QStringLiteral("E"), TestAccessKey(), TestAccessCode());
    QStringList kept;
    for (; !rs.Eof(); rs.MoveNext())
        kept.append(rs.Text(0));
    ASSERT_EQ(kept.size(), 2);
    EXPECT_NE(kept[0], kept[1]) << "the same code kept twice must differ by its salt";
    for (const QString& text : kept) {
        EXPECT_TRUE(text.startsWith(QLatin1String("PBKDF2-SHA256$")));
        EXPECT_FALSE(text.contains(enciphered));
        EXPECT_FALSE(text.contains(TestAccessCode()));
    }
}

TEST_F(LoginTest, LogInWindowConnectsTheUserTheServerAccepts)
{
    clsCurrentuser user(FileSettings());
    user.PasswordDeptCode = QStringLiteral("33");
    Ui().Answer(ui::Button::Ok);
    Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) {
        TypeAndConfirm(window, TestUser(), QStringLiteral("wrong"));
        EXPECT_TRUE(static_cast<frmLogin&>(window).txtAccessCode->text().isEmpty());
        TypeAndConfirm(window, TestUser(), TestAccessCode());
    });
    user.ShowMain();
    EXPECT_TRUE(user.Connected());
    EXPECT_EQ(user.EmployeeCode(), TestUser());
    EXPECT_EQ(user.ServerName(), "EMBEDDED");
    EXPECT_EQ(user.SQLConnection().Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain")).Int(0), 1);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text,
              "Invalid user ID or access code, or the user has no access to this department.");
}

// The initials and the station are the program's own columns of the account table: a server without them
// refuses the sign-in in the one message that names the column it lacks, never in the server's own words.
TEST_F(LoginTest, LogInWindowOnAServerWithoutTheAccountsOwnColumnsNamesTheOneItLacks)
{
    const QString accounts = QStringLiteral("PASSWORD..tbPasswordMain");
    const struct {
        const char* server;
        std::function<void()> strip;
        const char* named;
    } cases[] = {
        {"without the station", [&] { build::DropColumn(Db(), accounts, QStringLiteral("Station")); }, "Station"},
        // Every table and column the program assumes goes: the initials too, the first the sign-in reads.
        {"the stripped file", [&] { build::StripAssumedNames(Db()); }, "Initial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        c.strip();
        clsCurrentuser user(FileSettings());
        user.PasswordDeptCode = QStringLiteral("33");
        const qsizetype before = Ui().Boxes().size();
        Ui().Answer(ui::Button::Ok);
        Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) { TypeAndConfirm(window, TestUser(), TestAccessCode()); });
        user.ShowMain();
        EXPECT_FALSE(user.Connected());
        ASSERT_EQ(Ui().Boxes().size(), before + 1);
        const QString said = Ui().Boxes().back().text;
        EXPECT_EQ(said, db::LacksColumnText(accounts, QLatin1String(c.named)));
        EXPECT_TRUE(build::RawNameFailures({said}).isEmpty());
    }
}

// The program's main window is not shown until the user has signed in: the log-in window stands in the
// middle of the screen, not of the main window's size before it is first shown.
TEST_F(LoginTest, LogInWindowStandsInTheMiddleOfTheScreen)
{
    QWidget notYetShown;
    notYetShown.setGeometry(0, 0, 300, 200);
    clsCurrentuser user(FileSettings());
    user.PasswordDeptCode = QStringLiteral("33");
    user.hwndParentForm = &notYetShown;
    QPoint middle;
    Ui().OnModal(QStringLiteral("frmLogin"), [&middle](QDialog& window) {
        middle = window.frameGeometry().center();
        window.reject();
    });
    user.ShowMain();
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((middle - screen).manhattanLength(), 4) << middle.x() << "," << middle.y() << " on a screen whose middle is "
                                                       << screen.x() << "," << screen.y();
}

TEST_F(LoginTest, CancelledOrThriceRefusedLogInLeavesNoConnection)
{
    clsCurrentuser cancelled(FileSettings());
    cancelled.PasswordDeptCode = QStringLiteral("33");
    Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) { static_cast<frmLogin&>(window).cmdCancel->click(); });
    cancelled.ShowMain();
    EXPECT_FALSE(cancelled.Connected());
    EXPECT_THROW(cancelled.SQLConnection(), db::DbError);

    clsCurrentuser refused(FileSettings());
    refused.PasswordDeptCode = QStringLiteral("33");
    for (int i = 0; i < frmLogin::kTries; ++i)
        Ui().Answer(ui::Button::Ok);
    Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) {
        for (int i = 0; i < frmLogin::kTries; ++i)
            TypeAndConfirm(window, TestUser(), QStringLiteral("guess%1").arg(i));
        EXPECT_EQ(window.result(), QDialog::Rejected);
    });
    refused.ShowMain();
    EXPECT_FALSE(refused.Connected());
    EXPECT_EQ(Ui().Boxes().size(), frmLogin::kTries);
}

TEST_F(LoginTest, ServerThatCannotBeOpenedIsReportedWithoutItsPassword)
{
    LoginSettings settings = FileSettings();
    settings.connectionString = QStringLiteral("DRIVER={No Such Driver};SERVER=hospital-db;UID=er_module;PWD=S3cret-Pw");
    clsCurrentuser user(settings);
    Ui().Answer(ui::Button::Ok);
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_FALSE(Ui().Boxes()[0].text.contains(QLatin1String("S3cret-Pw"))) << Ui().Boxes()[0].text.toStdString();
}

// The component opens no server of its own: it asks the back-end the program installed, with its
// settings; with none installed the log-in says so and nobody is signed in.
TEST_F(LoginTest, ConnectionComesFromTheBackEndTheProgramInstalled)
{
    struct Reinstall {
        ~Reinstall() { app::InstallBackEnd(); }
    } reinstall;
    QStringList asked;
    Quorix_User::SetConnectionOpener([&asked](const LoginSettings& settings) {
        asked << settings.embeddedFile;
        return app::OpenHospital(settings);
    });
    clsCurrentuser user(FileSettings());
    user.OpenConnection();
    EXPECT_EQ(asked, QStringList{HospitalPath()});
    EXPECT_EQ(user.ServerName(), "EMBEDDED");
    EXPECT_EQ(user.Database(), HospitalPath());

    Quorix_User::SetConnectionOpener(nullptr);
    clsCurrentuser none(FileSettings());
    Ui().Answer(ui::Button::Ok);
    none.ShowMain();
    EXPECT_FALSE(none.Connected());
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "No hospital server is set up for this program.");
}

TEST_F(LoginTest, CheckUserSettingsAsksTheSignedInUserForTheirCodeAgain)
{
    Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) {
        auto& login = static_cast<frmLogin&>(window);
        EXPECT_EQ(login.txtUserID->text(), TestUser());
        EXPECT_TRUE(login.txtUserID->isReadOnly());
        TypeAndConfirm(window, QString(), TestAccessCode());
    });
    EXPECT_TRUE(CurrentUser().CheckUserSettings());

    Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) { TypeAndConfirm(window, QString(), QStringLiteral("no")); });
    EXPECT_FALSE(CurrentUser().CheckUserSettings());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// The README's demo users sign in to a new demo hospital with the settings file the program ships.
TEST_F(LoginTest, DemoNurseSignsInWithTheShippedSettings)
{
    const QString shipped = QDir(QStringLiteral(ER_SOURCE_DIR)).filePath(QStringLiteral("app/LoginSettings.ini"));
    ASSERT_TRUE(QFile::exists(shipped)) << shipped.toStdString();
    LoginSettings settings = LoginSettings::Load(shipped);
    EXPECT_TRUE(settings.UsesDemoHospital());
    settings.programFolder = ProgramFolder();
    clsCurrentuser user(settings);
    user.PasswordDeptCode = QStringLiteral("33");
    user.OpenConnection();
    EXPECT_TRUE(QFile::exists(QDir(ProgramFolder()).filePath(QStringLiteral("data/hospital.sqlite"))));
    EXPECT_FALSE(user.SignIn(QStringLiteral("ERNURSE"), QStringLiteral("demo2025")));
    ASSERT_TRUE(user.SignIn(QStringLiteral("ERNURSE"), QStringLiteral("demo2026")));
    EXPECT_EQ(user.EmployeeName(), "REYES, ANA MARIE");
    // The README's second nurse, for two nurses at once.
    clsCurrentuser second(settings);
    second.PasswordDeptCode = QStringLiteral("33");
    second.OpenConnection();
    ASSERT_TRUE(second.SignIn(QStringLiteral("ERNURSE2"), QStringLiteral("demo2026")));
    EXPECT_EQ(second.EmployeeName(), "DIZON, CARLA LOPEZ");
}

TEST_F(LoginTest, SettingsFileValuesAreReadAsWritten)
{
    const QString path = QDir(ProgramFolder()).filePath(QStringLiteral("LoginSettings.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("; comment\n[server]\nCONNECTIONSTRING = DRIVER={FreeTDS};SERVER=db,1433;PWD=a=b;c\n"
               "[AccessCode]\nkey=WINDHARBORLUX\nSeed=90\n[Classes]\nHospNumFormat=00-00-00\n");
    file.close();
    const LoginSettings settings = LoginSettings::Load(path);
    EXPECT_EQ(settings.connectionString, "DRIVER={FreeTDS};SERVER=db,1433;PWD=a=b;c");
    EXPECT_FALSE(settings.UsesDemoHospital());
    EXPECT_EQ(settings.accessCode.letters, "WINDHARBORLUX");
    EXPECT_EQ(settings.accessCode.seed, 90);
    EXPECT_EQ(settings.hospNumFormat, "00-00-00");

    const LoginSettings none = LoginSettings::Load(QDir(ProgramFolder()).filePath(QStringLiteral("missing.ini")));
    EXPECT_TRUE(none.UsesDemoHospital());
    EXPECT_FALSE(none.accessCode.IsValid());
    EXPECT_EQ(none.EmbeddedPath(), QDir(ProgramFolder()).filePath(QStringLiteral("data/hospital.sqlite")));
}

TEST_F(LoginTest, SharedClassesServeOneCF4EntryAndTheSettingsNumberFormat)
{
    LoginSettings settings = FileSettings();
    settings.hospNumFormat = QStringLiteral("00-00-00");
    clsCurrentuser user(settings);
    user.QUORIXClasses.initwithdb();
    EXPECT_TRUE(user.QUORIXClasses.clsHospInfo.HospNumFormat.isEmpty()) << "nothing until UseClasses is set";
    user.QUORIXClasses.UseClasses = true;
    user.QUORIXClasses.initwithdb();
    EXPECT_EQ(user.QUORIXClasses.clsHospInfo.HospNumFormat, "00-00-00");

    user.QUORIXClasses.clsCF4().IdNum = QStringLiteral("000123B");
    EXPECT_EQ(&user.QUORIXClasses.clsCF4(), &user.QUORIXClasses.clsCF4());
    EXPECT_EQ(user.QUORIXClasses.clsCF4().IdNum, "000123B");

    Ui().OnModal(QStringLiteral("frmPatientProblems"), [](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Patient Problem List");
        window.reject();
    });
    user.QUORIXClasses.SetPatient(QStringLiteral("H-001"), QStringLiteral("000123B"), QString(), false);
    user.QUORIXClasses.patientproblems();
}

}  // namespace
