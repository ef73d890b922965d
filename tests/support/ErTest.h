#pragma once
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "components/login/AccessCodeCipher.h"
#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/reports/Recording.h"
#include "platform/ui/Script.h"
#include "tests/support/Builders.h"

// The text of a rendered PDF in its page layout (pdftotext), or a note of why it could not be read.
QString PdfText(const QString& pdf);

// The fixture every test stands on: a fresh, empty embedded hospital in a temporary file (its one row is
// the test user's account), the test user signed in as the session's CurrentUser, the server clock
// fixed, the program folder a temporary one, and the scripted user answering boxes and modal windows.
class ErTest : public ::testing::Test {
public:
    // The signed-in test user: an ER nurse without rights, "DELA CRUZ, JUANA SANTOS", initial "JSD".
    static QString TestUser() { return QStringLiteral("ERTEST"); }
    static QString TestAccessCode() { return QStringLiteral("test-code"); }
    // The access-code cipher's key and seed the tests' login settings give.
    static components::AccessCodeKey TestAccessKey() { return {QStringLiteral("TESTCIPHERKEY"), 0x3C}; }

protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection& Db() { return *db_; }
    ui::Script& Ui() { return *ui_; }
    // The reports opened during the test; direct prints land there as PDFs, never on a printer.
    reports::Recording& Reports() { return *reports_; }
    // The hospital's file, for tests that open a second workstation's connection to it.
    QString HospitalPath() const;
    std::unique_ptr<db::Connection> OpenSecondWorkstation() const;

    static QDateTime FixedNow() { return QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0)); }
    void SetClock(const QDateTime& now);

    Quorix_User::clsCurrentuser& CurrentUser();
    // Adds a user account whose access code is kept as the server keeps it; the department defaults to the ER's.
    void AddUser(const QString& employeeId, const QString& lastName, const QString& firstName, const QString& middleName,
                 const QString& accessCode, const QString& department = QStringLiteral("33"));
    // Gives the employee the rights text ("|1|14|29").
    void GrantRights(const QString& employeeId, const QString& rightsText);
    // The program folder of this test (App().frame.ProgramFolder), an empty temporary folder.
    QString ProgramFolder() const;

    // Inserts one row; the column names are the test's own, the values are bound.
    void InsertRow(const QString& table, const QVariantMap& values);
    // The station log, oldest first.
    db::Recordset StationLog();
    int CountRows(const QString& table);
    // The next user validation window signs the test user in, or is closed without signing in.
    void ScriptValidation(bool signIn);
    // The next user validation window signs the test user in with the reason typed in its remarks box.
    void ScriptValidationWithReason(const QString& reason);
    // The next user validation window signs in the user of that employee code and access code.
    void ScriptValidationAs(const QString& userId, const QString& accessCode);
    // The next user validation window signs the test user in once `meanwhile` has run: what another
    // workstation does while this one's user signs.
    void ScriptValidationWhile(std::function<void()> meanwhile);
    // The texts of the message boxes shown so far, in order.
    QStringList BoxTexts() const;
    // Sets one switch row of STATION..tbNurseSetup (active) and reloads the switch table.
    void SetSwitch(const QString& key, const QString& value);

private:
    void ScriptSigning(std::function<void()> meanwhile, const QString& userId, const QString& accessCode);

    QTemporaryDir dir_;
    std::unique_ptr<db::Connection> db_;
    std::unique_ptr<ui::Script> ui_;
    std::unique_ptr<reports::Recording> reports_;
};
