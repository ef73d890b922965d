#include "tests/support/ErTest.h"

#include <QPlainTextEdit>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

#include "platform/db/ServerClock.h"
#include "platform/server/AccessCodes.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "platform/server/EmbeddedServer.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/core/ProgramState.h"
#include "tests/support/Builders.h"
#include "session/settings/clsParameters.h"

namespace {

// Few rounds of hashing for the tests' accounts: each test signs in, and strength is no concern here.
constexpr int kTestHashIterations = 16;

void InsertUser(db::Connection& conn, const QString& employeeId, const QString& lastName, const QString& firstName,
                const QString& middleName, const QString& initial, const QString& accessCode, const QString& department)
{
    const QString enciphered = components::EncryptDecrypt(QStringLiteral("E"), ErTest::TestAccessKey(), accessCode);
    conn.Execute(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, "
                                "OriginalDepartment, Station, AccessCodeHash) VALUES (?, ?, ?, ?, ?, ?, 'ER', ?)"),
                 {employeeId, lastName, firstName, middleName, initial, department,
                  server::HashAccessCode(enciphered, kTestHashIterations)});
}

// The empty hospital is built once per test program and copied for each test.
QString TemplateHospital()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("template.sqlite"));
        auto conn = server::Open(file, false);
        InsertUser(*conn, ErTest::TestUser(), QStringLiteral("DELA CRUZ"), QStringLiteral("JUANA"), QStringLiteral("SANTOS"),
                   QStringLiteral("JSD"), ErTest::TestAccessCode(), QStringLiteral("33"));
        conn->Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        return file;
    }();
    return path;
}

}  // namespace

void ErTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QFile::copy(TemplateHospital(), HospitalPath()));
    db_ = server::Open(HospitalPath(), false);
    session::ResetProgramState();
    session::App().session.connection = db_.get();
    ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
    session::App().frame.ProgramFolder = ProgramFolder();
    // The shipped report templates, copied beside the test program by the build, as the program has them.
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/Reports"),
                            ProgramFolder() + QStringLiteral("/Reports")));
    db::ServerClock::Fix(FixedNow());
    db::SetWorkstationName(QStringLiteral("TEST-STATION"));
    ui_ = std::make_unique<ui::Script>([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
    reports_ = std::make_unique<reports::Recording>();

    Quorix_User::LoginSettings settings;
    settings.programFolder = ProgramFolder();
    settings.accessCode = TestAccessKey();
    auto user = std::make_shared<Quorix_User::clsCurrentuser>(settings);
    user->PasswordDeptCode = QStringLiteral("33");
    user->UseConnection(*db_);
    ASSERT_TRUE(user->SignIn(TestUser(), TestAccessCode()));
    session::App().session.CurrentUser = user;
}

void ErTest::TearDown()
{
    if (ui_) {
        EXPECT_EQ(ui_->PendingAnswers(), 0) << "answers scripted but never asked for";
        EXPECT_TRUE(ui_->PendingModals().isEmpty())
            << "modal windows scripted but never run: " << ui_->PendingModals().join(u',').toStdString();
    }
    ui_.reset();
    reports_.reset();
    session::ResetProgramState();
    db_.reset();
    db::ServerClock::Release();
}

QString ErTest::HospitalPath() const
{
    return dir_.filePath(QStringLiteral("hospital.sqlite"));
}

std::unique_ptr<db::Connection> ErTest::OpenSecondWorkstation() const
{
    return server::Open(HospitalPath(), false);
}

void ErTest::SetClock(const QDateTime& now)
{
    db::ServerClock::Fix(now);
}

Quorix_User::clsCurrentuser& ErTest::CurrentUser()
{
    return *session::App().session.CurrentUser;
}

void ErTest::AddUser(const QString& employeeId, const QString& lastName, const QString& firstName,
                     const QString& middleName, const QString& accessCode, const QString& department)
{
    InsertUser(Db(), employeeId, lastName, firstName, middleName, QString(), accessCode, department);
}

void ErTest::GrantRights(const QString& employeeId, const QString& rightsText)
{
    InsertRow(QStringLiteral("STATION..tbNurseUserRights"), {{QStringLiteral("EmployeeID"), employeeId},
                                                             {QStringLiteral("EmployeeRights"), rightsText}});
}

QString ErTest::ProgramFolder() const
{
    return dir_.filePath(QStringLiteral("program"));
}

void ErTest::InsertRow(const QString& table, const QVariantMap& values)
{
    build::InsertRow(Db(), table, values);
}

db::Recordset ErTest::StationLog()
{
    return Db().Open(QStringLiteral("SELECT Idnum, Transdate, Remarks, UserID, Hostname, StationID "
                                    "FROM STATION..tbStationLogs ORDER BY LogID"));
}

void ErTest::SetSwitch(const QString& key, const QString& value)
{
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {key});
    InsertRow(QStringLiteral("STATION..tbNurseSetup"),
              {{QStringLiteral("Field"), key}, {QStringLiteral("value"), value}, {QStringLiteral("status"), QStringLiteral("1")}});
    session::Switches().LoadParameters();
}


int ErTest::CountRows(const QString& table)
{
    build::CheckPlainName(table);
    db::Recordset rs = Db().Open(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(table));
    return rs.Int(QStringLiteral("N"));
}

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList ErTest::BoxTexts() const
{
    QStringList texts;
    for (const ui::BoxRecord& box : ui_->Boxes())
        texts << box.text;
    return texts;
}

void ErTest::ScriptValidation(bool signIn)
{
    if (signIn) {
        ScriptValidationAs(TestUser(), TestAccessCode());
        return;
    }
    Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"),
                 [](QDialog& dialog) { static_cast<frmTransaction_UserValidation&>(dialog).Form_Escape(); });
}

void ErTest::ScriptValidationAs(const QString& userId, const QString& accessCode)
{
    ScriptSigning([] {}, userId, accessCode);
}

void ErTest::ScriptValidationWithReason(const QString& reason)
{
    Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [reason](QDialog& dialog) {
        auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
        window.txtUserID->setText(TestUser());
        window.txtAccessCode->setText(TestAccessCode());
        window.txtRemarks->setPlainText(reason);
        window.cmdOK_Click();
    });
}

void ErTest::ScriptValidationWhile(std::function<void()> meanwhile)
{
    ScriptSigning(std::move(meanwhile), TestUser(), TestAccessCode());
}

void ErTest::ScriptSigning(std::function<void()> meanwhile, const QString& userId, const QString& accessCode)
{
    Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [meanwhile = std::move(meanwhile), userId, accessCode](QDialog& dialog) {
        meanwhile();
        auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
        window.txtUserID->setText(userId);
        window.txtAccessCode->setText(accessCode);
        window.cmdOK_Click();
    });
}
