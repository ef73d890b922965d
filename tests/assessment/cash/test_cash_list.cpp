// The list of cash assessments entered: the status rule, the lines with their status, one line revoked
// by a double click or Enter, the ticked lines revoked all or none, a line paid meanwhile refused, and
// the slip printed again.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "assessment/AssessmentHeader.h"
#include "assessment/core/AssessmentStatus.h"
#include "platform/reports/Report.h"
#include "session/core/DamagedText.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/assessment/CashSaveFixture.h"
#include "tests/charges/Printing.h"
#include "tests/support/Keys.h"
#include "tests/support/ReasonRefusals.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

namespace list = assessment::list;
using assessment::AssessmentState;
using charges::PostedChargesModel;

TEST(AssessmentStatusRule, StatusesAndTheirRefusals)
{
    const struct {
        const char* status;
        AssessmentState state;
        const char* refusal;
    } cases[] = {
        {"REVOKED", AssessmentState::Revoked, "Can't revoke X. It was previously REVOKED."},
        {" revoked ", AssessmentState::Revoked, "Can't revoke X. It was previously REVOKED."},
        {"GIVEN", AssessmentState::Processed, "Can't revoke X. It was already PROCESSED by the CASHIER."},
        {"Given", AssessmentState::Processed, "Can't revoke X. It was already PROCESSED by the CASHIER."},
        {"OR-558201", AssessmentState::Processed, "Can't revoke X. It was already PROCESSED by the CASHIER."},
        {" or1", AssessmentState::Processed, "Can't revoke X. It was already PROCESSED by the CASHIER."},
        {"UNPAID", AssessmentState::Open, ""},
        {"", AssessmentState::Open, ""},
        {"O", AssessmentState::Open, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(assessment::StateOfStatus(QLatin1String(c.status)), c.state);
        EXPECT_EQ(assessment::RevocationRefusal(c.state, QStringLiteral("X")), QLatin1String(c.refusal));
    }
}

class CashList : public CashSaveTest {
protected:
    void SetUp() override
    {
        CashSaveTest::SetUp();
        Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowEntryOfReasonForCancellation = 1");
        LoadHospitalSettings();
        open = AddLine("ER300", "E001", "SUTURING, SIMPLE");
        revoked = AddLine("ER300", "E002", "SPLINT APPLICATION", "R");
        given = AddLine("ER301", "E003", "NEBULIZATION", "G");
        paid = AddLine("ER301", "E005", "MEDICAL CERTIFICATE", "", "OR-558230");
        second = AddLine("ER302", "E006", "NASOGASTRIC TUBE INSERTION");
        AddLine("ER303", "E001", "ANOTHER VISIT'S LINE", "", nullptr, build::AddErVisit(Db(), {}));
    }
    void OpenList()
    {
        Open();
        Form().Command1_Click(3);
        LoadHospitalSettings();
    }
    int RowOf(const QString& key)
    {
        for (int row = 0; row < List().PostedRows(); ++row)
            if (ListCell(row, list::Key) == key)
                return row;
        ADD_FAILURE() << "no line " << key.toStdString();
        return -1;
    }
    void Click(const QString& key, int column = list::Key)
    {
        SelectListCell(RowOf(key), column);
        Form().mshflexList_Click();
    }
    // The next validation window: the test user (or the one given) signs with the reason.
    void SignWithReason(const QString& reason, const QString& user = TestUser(), const QString& accessCode = TestAccessCode())
    {
        Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [reason, user, accessCode](QDialog& dialog) {
            auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
            window.txtUserID->setText(user);
            window.txtAccessCode->setText(accessCode);
            window.txtRemarks->setPlainText(reason);
            window.cmdOK_Click();
        });
    }
    int LogRows(const QString& text) { return Db().Open("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks LIKE ?", {text}).Int(0); }

    QString open, revoked, given, paid, second;
};

TEST_F(CashList, EachLineWithItsStatusOrNoneEntered)
{
    const QString other = build::AddErVisit(Db(), {});
    Open(other);
    Form().Command1_Click(3);
    EXPECT_EQ(Form().txtMessage->text(), "No Assessment Entered");
    EXPECT_FALSE(Form().txtMessage->isHidden());
    EXPECT_FALSE(Form().mshflexList->isEnabled());
    assessment::frmCashAssessment::Unload();

    OpenList();
    ASSERT_EQ(List().PostedRows(), 5);
    EXPECT_TRUE(Form().txtMessage->isHidden());
    EXPECT_TRUE(Form().mshflexList->isEnabled());
    QStringList statuses;
    for (int row = 0; row < List().PostedRows(); ++row)
        statuses << ListCell(row, list::Description) + u'=' + ListCell(row, list::Status);
    EXPECT_EQ(statuses, QStringList({"SUTURING, SIMPLE=UNPAID", "SPLINT APPLICATION=REVOKED", "NEBULIZATION=GIVEN",
                                     "MEDICAL CERTIFICATE=OR-558230", "NASOGASTRIC TUBE INSERTION=UNPAID"}));
    EXPECT_EQ(ListCell(0, list::Number), "ER300");
    EXPECT_EQ(ListCell(0, list::User), "ERNURSE");
    EXPECT_EQ(Form().mshflexList->columnWidth(list::Mark), 0) << "no tick column outside bulk mode";
    EXPECT_GT(Form().mshflexList->columnWidth(list::Description), 0);
    EXPECT_EQ(List().Mark(0), "");
}

// One line: a double click, Enter or Revoke; the user signs with a reason, which is what is sent. The
// revocation and its log line are the signer's, not the signed-in user's.
TEST_F(CashList, OneLineRevokedWithTheReasonTyped)
{
    AddUser(QStringLiteral("NURSE02"), QStringLiteral("CRUZ"), QStringLiteral("LINA"), QString(), QStringLiteral("n2-code"));
    OpenList();
    Click(open);
    SignWithReason(QStringLiteral("WRONG ITEM"), QStringLiteral("NURSE02"), QStringLiteral("n2-code"));
    Ui().Answer(ui::Button::Ok);
    Form().mshflexList_DblClick();
    EXPECT_EQ(BoxTexts().last(), "SUTURING, SIMPLE successfully revoked.");
    EXPECT_EQ(StatusOfLine(open), "R|WRONG ITEM");
    EXPECT_EQ(ListCell(RowOf(open), list::Status), "REVOKED");
    const QString log = QStringLiteral("Revoke Assessment: SUTURING, SIMPLE (line %1)").arg(open);
    EXPECT_EQ(LogRows(log), 1);
    EXPECT_EQ(Db().Open("SELECT RevokeBy FROM BILLING..tbCashAssessment WHERE LineID = ?", {open}).Text(0), "NURSE02");
    EXPECT_EQ(Db().Open("SELECT UserID FROM STATION..tbStationLogs WHERE Remarks = ?", {log}).Text(0), "NURSE02");

    // Enter on the list revokes too, as the note under it says.
    SelectListCell(RowOf(second), list::Key);
    SignWithReason(QStringLiteral("DUPLICATE"));
    Ui().Answer(ui::Button::Ok);
    Press(*Form().mshflexList, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(StatusOfLine(second), "R|DUPLICATE");

    // A revoked, given or paid line is refused before any validation.
    for (const QString& key : {revoked, given, paid}) {
        Click(key);
        Ui().Answer(ui::Button::Ok);
        Form().cmdOption_Click(1);
        EXPECT_TRUE(BoxTexts().last().startsWith("Can't revoke ")) << qPrintable(BoxTexts().last());
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
    }
    EXPECT_EQ(StatusOfLine(paid), "|");
}

// A reason the lines cannot keep, holding a damaged character (half of a pasted emoji) or longer than the
// column the revocation keeps it in, is named with its box before anything is revoked, instead of the
// server's own words; the lines stay open. In bulk mode it is named before the supervisor is asked to sign.
TEST_F(CashList, AReasonWithADamagedCharacterIsNamedAndNothingIsRevoked)
{
    GrantRights(TestUser(), QStringLiteral("|22"));
    AddUser(QStringLiteral("SUP01"), QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QStringLiteral("sup-code"));
    GrantRights(QStringLiteral("SUP01"), QStringLiteral("|29"));
    const QString damaged = QStringLiteral("WRONG ITEM ") + QChar(0xD83D);
    const int limit = Db().Open("SELECT COL_LENGTH('BILLING..tbCashAssessment', 'RevokeReason')").Int(0);
    ASSERT_GT(limit, 0);
    const QString tooLong = QString(limit + 1, u'W');
    const QString tooLongSaid = reason_refusals::TooLong(limit);
    const struct {
        const char* what;
        bool bulk;
        QString reason, said;
    } cases[] = {
        {"one line, a damaged character", false, damaged, session::DamagedTextRefusal({{QStringLiteral("the reason"), damaged}})},
        {"one line, one character too many", false, tooLong, tooLongSaid},
        {"ticked lines, a damaged character", true, damaged, session::DamagedTextRefusal({{QStringLiteral("the reason"), damaged}})},
        {"ticked lines, one character too many", true, tooLong, tooLongSaid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSwitch("ERMultiCancelChargeAssess", c.bulk ? "1" : "0");
        OpenList();
        session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges = true;
        if (c.bulk) {
            Click(open, list::Mark);
            Click(second, list::Mark);
        } else {
            Click(open);
        }
        // No supervisor's window is scripted: a refusal after it would leave a window no one answers.
        SignWithReason(c.reason);
        Ui().Answer(ui::Button::Ok);
        if (c.bulk)
            Form().cmdOption_Click(1);
        else
            Form().mshflexList_DblClick();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(Ui().PendingModals(), QStringList());
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(StatusOfLine(open), "|");
        EXPECT_EQ(StatusOfLine(second), "|");
        EXPECT_EQ(LogRows(QStringLiteral("Revoke Assessment%")), 0);
    }
}

// A line paid at the cashier after the list was loaded is refused when the revocation reads it again.
TEST_F(CashList, ALinePaidMeanwhileIsRefused)
{
    OpenList();
    Click(open);
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR-9001' WHERE LineID = ?", {open});
    SignWithReason(QStringLiteral("WRONG ITEM"));
    Ui().Answer(ui::Button::Ok);
    Form().mshflexList_DblClick();
    EXPECT_EQ(BoxTexts().last(), "Can't revoke SUTURING, SIMPLE. It was already PROCESSED by the CASHIER.");
    EXPECT_EQ(StatusOfLine(open), "|");
    EXPECT_EQ(ListCell(RowOf(open), list::Status), "OR-9001") << "the list shows what the server now holds";
    EXPECT_EQ(LogRows(QStringLiteral("Revoke Assessment%")), 0);
}

// Bulk mode: ticks on open lines only, all ticked lines revoked together by a user with the right, the
// typed reason sent and the supervisor named in the log; a line paid meanwhile stops them all.
TEST_F(CashList, TickedLinesRevokedAllOrNone)
{
    SetSwitch("ERMultiCancelChargeAssess", "1");
    GrantRights(TestUser(), QStringLiteral("|22"));
    AddUser(QStringLiteral("SUP01"), QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QStringLiteral("sup-code"));
    GrantRights(QStringLiteral("SUP01"), QStringLiteral("|29"));
    OpenList();
    EXPECT_GT(Form().mshflexList->columnWidth(list::Mark), 0);
    EXPECT_EQ(List().Mark(0), PostedChargesModel::kUnticked);

    Ui().Answer(ui::Button::Ok);
    Form().cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(), "Please select items to revoke.");

    Click(open, list::Mark);
    Click(second, list::Mark);
    Ui().Answer(ui::Button::Ok);
    Click(paid, list::Mark);
    EXPECT_EQ(BoxTexts().last(), "Can't revoke MEDICAL CERTIFICATE. It was already PROCESSED by the CASHIER.");
    EXPECT_EQ(List().Mark(RowOf(paid)), PostedChargesModel::kUnticked);
    EXPECT_EQ(List().Mark(RowOf(open)), PostedChargesModel::kTicked);

    // Paid meanwhile: nothing revoked, the ticks kept.
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR-9002' WHERE LineID = ?", {second});
    session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges = true;
    const auto supervisorSigns = [this] {
        Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [](QDialog& dialog) {
            auto& window = static_cast<frmSupervisorAccessCode&>(dialog);
            window.txtUserID->setText(QStringLiteral("SUP01"));
            window.txtAccessCode->setText(QStringLiteral("sup-code"));
            window.txtAccessCode_Enter();
        });
    };
    SignWithReason(QStringLiteral("PATIENT LEFT"));
    supervisorSigns();
    Ui().Answer(ui::Button::Ok);
    Form().cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(),
              "Can't revoke NASOGASTRIC TUBE INSERTION. It was already PROCESSED by the CASHIER.\n\nNo assessment was revoked.");
    EXPECT_EQ(StatusOfLine(open), "|");
    EXPECT_EQ(List().Mark(RowOf(open)), PostedChargesModel::kTicked) << "the ticks survive the validation windows";

    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL WHERE LineID = ?", {second});
    SignWithReason(QStringLiteral("PATIENT LEFT"));
    supervisorSigns();
    Ui().Answer(ui::Button::Ok);
    Form().cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(), " Successfully revoked.");
    EXPECT_EQ(StatusOfLine(open), "R|PATIENT LEFT");
    EXPECT_EQ(StatusOfLine(second), "R|PATIENT LEFT");
    EXPECT_EQ(LogRows(QStringLiteral("Revoke Assessment:% approved by SUP01")), 2);
    EXPECT_EQ(List().Mark(RowOf(open)), PostedChargesModel::kUnticked) << "a refill starts from empty ticks";
}

// As each message box closes the window is activated again: the box of a refused tick takes no tick away.
TEST_F(CashList, TicksSurviveTheBoxOfARefusedTick)
{
    SetSwitch("ERMultiCancelChargeAssess", "1");
    GrantRights(TestUser(), QStringLiteral("|22"));
    OpenList();
    Click(open, list::Mark);
    Ui().Answer(ui::Button::Ok);
    Click(paid, list::Mark);
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&Form(), &activated);
    EXPECT_EQ(BoxTexts().last(), "Can't revoke MEDICAL CERTIFICATE. It was already PROCESSED by the CASHIER.");
    EXPECT_EQ(List().Mark(RowOf(open)), PostedChargesModel::kTicked);
}

// Reprint: the signer, the number, date and user of the list's line, "REPRINTED COPY", over this
// workstation's slip lines of that number (a revoked line's number too).
TEST_F(CashList, ReprintOfALine)
{
    OpenList();
    Form().frame3->txtDoctor2->setText(QStringLiteral("GARCIA, MARIA"));
    Click(revoked);
    ScriptValidation(true);
    Form().cmdOption_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.caption, "Reprint Assessment Slip");
    const QString user = DialogResultsForTests().ValidatedEmployeeName;
    const QVariantList values{"ER300", "SANTOS, JUAN REYES", Form().Header().txtPno, " / ", "NON-MEMBER", "PERSONAL", "ER", idNum,
                              "12/14/2026 09:20:00 AM", "12/14/2026 09:20:00 AM", "GARCIA, MARIA", "EMERGENCY", user, "ERNURSE",
                              "ERNURSE", "REPRINTED COPY", ""};
    EXPECT_EQ(printed.values, values);
    const QString text = printed.report->Document().toPlainText();
    EXPECT_TRUE(text.contains("SUTURING, SIMPLE") && text.contains("SPLINT APPLICATION")) << qPrintable(text);
    EXPECT_FALSE(text.contains("NEBULIZATION")) << qPrintable(text);

    // Validation given up: asked again, then nothing printed; with slips off, nothing printed after signing.
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    Form().cmdOption_Click(0);
    EXPECT_EQ(BoxTexts().last(), "Can't reprint this assessment. \r\nAre you sure you want to reprint this assessment?");
    PrintSlips(false);
    ScriptValidation(true);
    Form().cmdOption_Click(0);
    EXPECT_EQ(Reports().Openings().size(), 1);
}

}  // namespace
