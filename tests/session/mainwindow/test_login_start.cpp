// The first start-up steps: one copy per workstation, and the log-in that begins the session.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "components/login/frmLogin.h"
#include "session/mainwindow/StartUp.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"

namespace {

class LogInStartTest : public ErTest {
protected:
    // The program folder's settings file, naming the test's hospital file and access-code key.
    QString WriteSettings()
    {
        const QString settings = QDir(ProgramFolder()).filePath(QStringLiteral("LoginSettings.ini"));
        QFile file(settings);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        const components::AccessCodeKey key = TestAccessKey();
        file.write(QStringLiteral("[Server]\nEmbeddedFile=%1\n[AccessCode]\nKey=%2\nSeed=%3\n")
                       .arg(HospitalPath(), key.letters, QString::number(key.seed))
                       .toUtf8());
        return settings;
    }
};

TEST_F(LogInStartTest, SecondCopyOnTheWorkstationIsRefused)
{
    const QString lock = QDir(ProgramFolder()).filePath(QStringLiteral("ERModule.lock"));
    {
        session::SingleInstance first(lock);
        EXPECT_FALSE(session::RefuseSecondInstance(first));
        EXPECT_FALSE(session::RefuseSecondInstance(first)) << "the running copy keeps its lock";

        session::SingleInstance second(lock);
        Ui().Answer(ui::Button::Ok);
        EXPECT_TRUE(session::RefuseSecondInstance(second));
        ASSERT_EQ(Ui().Boxes().size(), 1);
        EXPECT_EQ(Ui().Boxes()[0].text, "Program is already loaded.");
        EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
        EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Information);
    }
    session::SingleInstance afterwards(lock);
    EXPECT_FALSE(session::RefuseSecondInstance(afterwards)) << "the lock goes with the copy that held it";
}

TEST_F(LogInStartTest, LogInBeginsTheSessionOfWhoeverSignedIn)
{
    WriteSettings();

    Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) { static_cast<Quorix_User::frmLogin&>(window).cmdCancel->click(); });
    EXPECT_EQ(session::LogIn(nullptr), nullptr);
    EXPECT_TRUE(Ui().Boxes().isEmpty()) << "no connection ends the program without a message";

    Ui().OnModal(QStringLiteral("frmLogin"), [](QDialog& window) {
        auto& login = static_cast<Quorix_User::frmLogin&>(window);
        login.txtUserID->setText(TestUser());
        login.txtAccessCode->setText(TestAccessCode());
        login.cmdOK->click();
    });
    auto user = session::LogIn(nullptr);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->PasswordDeptCode, "33");
    EXPECT_TRUE(user->QUORIXClasses.UseClasses);
    session::BeginSession(user);
    EXPECT_EQ(session::App().session.CurrentUser, user);
    EXPECT_EQ(session::App().session.connection, &user->SQLConnection());
    EXPECT_EQ(session::Db().Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain")).Int(0), 1);
}

// A settings file that is missing, or whose rights let this account not read it, stops the sign-in with a
// message that names the file and why: the workstation never opens the demo hospital in place of the server
// the file names. The rights are judged as they apply to every account, so a file of rights 0000 is
// refused even where the test runs with privileges that would read it.
TEST_F(LogInStartTest, SettingsThatCannotBeReadStopTheSignInNamingTheFileAndWhy)
{
    const QString settings = QDir(ProgramFolder()).filePath(QStringLiteral("LoginSettings.ini"));
    const struct {
        const char* what;
        bool present;
        const char* why;
    } cases[] = {{"missing", false, "it is missing"}, {"rights 0000", true, "its rights do not let this account read it"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(settings);
        if (c.present) {
            WriteSettings();
            ASSERT_TRUE(QFile::setPermissions(settings, QFileDevice::Permissions()));
        }
        const qsizetype before = Ui().Boxes().size();
        Ui().Answer(ui::Button::Ok);
        EXPECT_EQ(session::LogIn(nullptr), nullptr);
        EXPECT_FALSE(Ui().ModalsRun().contains(QStringLiteral("frmLogin")));
        ASSERT_EQ(Ui().Boxes().size(), before + 1);
        EXPECT_EQ(Ui().Boxes().last().text,
                  QStringLiteral("The settings file %1 cannot be read: %2. Nobody can sign in on this workstation without it; "
                                 "please notify your IT department.")
                      .arg(QDir::toNativeSeparators(settings), QLatin1String(c.why)));
        EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
        EXPECT_FALSE(QFile::exists(QDir(ProgramFolder()).filePath(QStringLiteral("data/hospital.sqlite"))))
            << "the demo hospital was opened in the settings' place";
    }
    QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace
