// The unpaid-bill window on its own: its load, the approval that is logged before it counts, the refusal,
// and the balance report it prints.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/reports/Recording.h"
#include "platform/reports/Report.h"
#include "receivables/ReceivablesGlobals.h"
#include "receivables/frmBalanceCheck.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/reports/frmReportMedicationsheet.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"

namespace {

using Outcome = reports::Opening::Outcome;

class BalanceCheckTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::App().site.HospitalName = QStringLiteral("SAINT JUDE GENERAL HOSPITAL");
        session::App().site.HospitalAddress = QStringLiteral("12 Rizal Avenue, Quezon City");
        hospNum = build::AddPatient(Db(), {.LastName = "MERCADO", .FirstName = "JOCELYN", .MiddleName = "PASCUAL",
                                           .more = {{"HouseStreet", "45 Mabini St."}, {"Barangay", "San Roque"},
                                                    {"Town", "Marikina City"}, {"Province", "Metro Manila"}}});
        AddUser(QStringLiteral("N0042"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("LOPEZ"),
                QStringLiteral("maria-code"));
    }

    // The window loaded as the registration loads it (for its own patient), with the caller's name in its label.
    frmBalanceCheck& Load(const QString& person = {})
    {
        frmBalanceCheck& window = frmBalanceCheck::Instance();
        EXPECT_TRUE(window.Form_Load(person.isEmpty() ? hospNum : person));
        window.lblPatientname->setText(QStringLiteral("MERCADO, JOCELYN PASCUAL"));
        return window;
    }
    // The next user validation signs that user in, or is closed without signing in.
    void ScriptValidation(const QString& userId, const QString& accessCode)
    {
        if (userId.isEmpty())
            ErTest::ScriptValidation(false);
        else
            ScriptValidationAs(userId, accessCode);
    }
    QStringList LogRows()
    {
        QStringList rows;
        db::Recordset rs = Db().Open(QStringLiteral("SELECT HospNum, UserID, TransDate FROM PATIENT_DATA..tbAdmitWithBalanceLogs"));
        for (; !rs.Eof(); rs.MoveNext())
            rows << rs.Text(0) + QLatin1Char('|') + rs.Text(1) + QLatin1Char('|') + rs.Date(QStringLiteral("TransDate")).toString(Qt::ISODate);
        return rows;
    }
    static bool Allowed() { return receivables::Receivables().AllowRegistrationWithBalance; }

    QString hospNum;
};

TEST_F(BalanceCheckTest, TheWindowShowsTheWarningAndItsButtons)
{
    frmBalanceCheck& window = Load();
    EXPECT_EQ(window.windowTitle(), "Unpaid Bill Detected");
    EXPECT_EQ(window.Label1->text(), "Computer record shows that the patient has an unpaid bill. PLEASE NOTIFY BILLING SECTION."
                                     "           Do you wish to continue registration?");
    EXPECT_EQ(window.Command1->text(), "&Yes");
    EXPECT_EQ(window.Command2->text(), "&No");
    EXPECT_EQ(window.Command3->text(), "&Print Balance");
    EXPECT_FALSE(window.Command3->isHidden());
    frmBalanceCheck::Unload();

    SetSwitch(QStringLiteral("ERDontShowPrintBalance"), QStringLiteral("1"));
    EXPECT_TRUE(Load().Command3->isHidden());
}

// The log row names the user who signed in for the approval, not the one signed in to the program.
TEST_F(BalanceCheckTest, YesLogsTheApprovalUnderTheValidatingUserThenAllows)
{
    frmBalanceCheck& window = Load();
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(QStringLiteral("N0042"), QStringLiteral("maria-code"));
    window.Command1->click();
    EXPECT_EQ(LogRows(), QStringList{hospNum + QStringLiteral("|N0042|") + FixedNow().toString(Qt::ISODate)});
    EXPECT_TRUE(Allowed());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "Are you sure you want to allow registration for this patient?");
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Question);
}

TEST_F(BalanceCheckTest, WithoutAConfirmedValidatedAndLoggedApprovalTheDialogStaysAndNothingIsAllowed)
{
    const struct {
        const char* what;
        ui::Button confirmation;
        QString userId;           // empty: the validation is closed without signing in
        const char* failingLog;   // the log call fails
        int boxes;
    } cases[] = {
        {"No to the confirmation", ui::Button::No, {}, nullptr, 1},
        {"validation closed", ui::Button::Yes, {}, nullptr, 1},
        {"the server does not keep the log", ui::Button::Yes, QStringLiteral("N0042"), "sp_Adm_SaveAdmitWithBalanceLogs", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmBalanceCheck& window = Load();
        window.setResult(0);
        const int shownBefore = int(Ui().Boxes().size());
        Ui().Answer(c.confirmation);
        if (c.confirmation == ui::Button::Yes)
            ScriptValidation(c.userId, QStringLiteral("maria-code"));
        if (c.failingLog)
            Ui().Answer(ui::Button::Ok);
        {
            std::unique_ptr<FailingStatements> failing;
            if (c.failingLog)
                failing = std::make_unique<FailingStatements>(Db(), QString::fromLatin1(c.failingLog));
            window.Command1->click();
        }
        EXPECT_EQ(Ui().Boxes().size() - shownBefore, c.boxes);
        if (c.failingLog) {
            EXPECT_TRUE(Ui().Boxes().last().text.startsWith(FailingStatements::Text()));
        }
        EXPECT_TRUE(LogRows().isEmpty());
        EXPECT_FALSE(Allowed());
        EXPECT_EQ(window.result(), 0) << "the dialog stays open";
        frmBalanceCheck::Unload();
    }
}

TEST_F(BalanceCheckTest, NoRefusesWithoutAQuestion)
{
    receivables::Receivables().AllowRegistrationWithBalance = true;
    frmBalanceCheck& window = Load();
    window.Command2->click();
    EXPECT_FALSE(Allowed());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_TRUE(LogRows().isEmpty());
}

// The balance report opens with the patient as the server names them, in the modal report window; its
// page lists each unpaid account and the total.
TEST_F(BalanceCheckTest, PrintBalanceShowsTheBalanceReportAndLeavesTheDialogOpen)
{
    build::AddErVisit(Db(), {.visit = {.IdNum = "2600027B", .HospNum = hospNum, .AdmDate = QDateTime(QDate(2026, 12, 8), QTime(8, 0)),
                                       .DcrDate = QDateTime(QDate(2026, 12, 8), QTime(11, 0))}});
    build::InsertRow(Db(), QStringLiteral("BILLING..tbOldAccountBalance"), {{"IDNum", "2600027B"}, {"HospNum", hospNum}, {"Balance", 1450.5}});
    build::InsertRow(Db(), QStringLiteral("BILLING..tbOldAccountBalance"), {{"IDNum", "PAID1B"}, {"HospNum", hospNum}, {"Balance", 0}});
    build::InsertRow(Db(), QStringLiteral("BILLING..tbOldAccountBalance"), {{"IDNum", "OTHER1B"}, {"HospNum", "OTHER"}, {"Balance", 99}});

    frmBalanceCheck& window = Load();
    const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("balance.pdf"));
    for (int print = 0; print < 2; ++print) {
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Balance Check Report");
            static_cast<frmReportMedicationsheet&>(dialog).OwnReport()->WritePdf(pdf);
        });
        window.Command3->click();
    }
    ASSERT_EQ(Reports().Openings().size(), 2);
    const reports::Opening& opening = Reports().Openings().last();
    EXPECT_EQ(QFileInfo(opening.name).fileName(), "ConfinementBalances.rpt");
    EXPECT_EQ(opening.values, (QVariantList{hospNum, "MERCADO, JOCELYN PASCUAL", "45 Mabini St., San Roque, Marikina City, Metro Manila",
                                            "false", "", "12 Rizal Avenue, Quezon City"}));
    EXPECT_EQ(opening.outcome, Outcome::ShownModal);
    EXPECT_EQ(opening.caption, "Balance Check Report");
    EXPECT_FALSE(opening.groupTree);
    EXPECT_EQ(opening.zoom, 125);
    EXPECT_EQ(window.result(), 0);
    EXPECT_FALSE(Allowed());

    const QString page = PdfText(pdf);
    for (const char* expected : {"SAINT JUDE GENERAL HOSPITAL", "UNPAID BALANCES OF OLD ACCOUNTS", "MERCADO, JOCELYN PASCUAL",
                                 "45 Mabini St., San Roque", "2600027B", "12/08/2026", "1,450.50", "Total unpaid:"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << " missing from:\n" << page.toStdString();
    for (const char* absent : {"PAID1B", "OTHER1B"})
        EXPECT_FALSE(page.contains(QString::fromUtf8(absent))) << absent;
}

// A person the server's name functions do not know still gets the warning under the caller's name; the
// report then has neither name nor address.
TEST_F(BalanceCheckTest, AnUnknownPersonKeepsTheCallersNameAndPrintsWithEmptyNameAndAddress)
{
    frmBalanceCheck& window = Load(QStringLiteral("NOSUCH"));
    EXPECT_EQ(window.lblPatientname->text(), "MERCADO, JOCELYN PASCUAL");
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog&) {});
    window.Command3->click();
    ASSERT_EQ(Reports().Openings().size(), 1);
    const QVariantList values = Reports().Openings()[0].values;
    EXPECT_EQ(values.mid(0, 3), (QVariantList{"NOSUCH", "", ""}));
}

}  // namespace
