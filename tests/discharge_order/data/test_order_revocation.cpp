// Taking back a discharge order sent final: what goes by the site's switches, the one transaction, the
// guards against an order billing processed or another workstation changed, and the window's questions.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeOrderRevocation.h"
#include "session/checks/RequestChecks.h"
#include "session/core/DamagedText.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/ReasonRefusals.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using namespace discharge_order;

class RevocationTest : public CaseRateWindowTest {
protected:
    // The fixture's order saved and then sent final, as billing finds it.
    void SendOrder()
    {
        WriteDischargeOrder(Db(), Order("S"));
        DischargeOrderRecord send = Order("F");
        send.Loaded = LoadedNow();
        WriteDischargeOrder(Db(), send);
    }
    LoadedNotice LoadedNow()
    {
        const data::Notice notice = data::CheckDcrNotice(Db(), idNum);
        return {notice.Exists, notice.RecordStatus, notice.Noticedate};
    }
    RevocationRecord Record()
    {
        RevocationRecord record{idNum, TestUser(), "WRONG PATIENT'S ORDER", LoadedNow()};
        record.DeleteFees = record.DeleteDiagnoses = true;
        return record;
    }
    QStringList Revoked() { return Rows("SELECT UserID, Reason FROM BILLING..tbBillRevokedHBPS WHERE IDNum = ?"); }
};

// By the switches: the fees of every case type with case rates, the diagnoses and coded rows with ICD
// coding, nothing when the site keeps them; billing takes the order back in every case, and the question
// speaks of the site's consequence.
TEST_F(RevocationTest, WindowRevokesWhatTheSwitchesSay)
{
    const QString deleteSentence = "Revoking discharge order will also delete entered final diagnosis and professional fees. ";
    const QString brloSentence = "Revoking discharge order will unclear departments so they will be able to perform transactions on patient's account.";
    const struct {
        bool retain, caseRates, icd;
        const char* site;
        bool feesGo, diagnosesGo;
    } cases[] = {
        {false, true, true, "TOVE", true, true},   {false, true, false, "TOVE", true, false}, {false, false, true, "TOVE", false, true},
        {true, true, true, "TOVE", false, false},  {false, true, true, "BRLO", true, true},    {true, true, true, "BRLO", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "retain " << c.retain << " case rates " << c.caseRates << " icd " << c.icd << " " << c.site);
        Db().Execute("DELETE FROM BILLING..tbBillRevokedHBPS");
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
        session::App().site.SiteCode = c.site;
        SendOrder();
        const QStringList fees = Fees(), diagnoses = Diagnoses(), coded = Coded();
        ASSERT_FALSE(fees.isEmpty() || diagnoses.isEmpty() || coded.isEmpty());
        SetSwitch("RetainDataRevokeDischarge", c.retain ? "1" : "");
        session::DischargeOrder().ERDOrderCaseRate = c.caseRates;
        session::DischargeOrder().UseICDNurseDischarge = c.icd;
        Open();
        ASSERT_TRUE(W().cmdRevoke->isEnabled());
        const qsizetype before = BoxTexts().size();
        Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        W().cmdRevoke_Click();
        const QStringList shown = BoxTexts().mid(before);
        EXPECT_EQ(shown, (QStringList{(QString(c.site) == "BRLO" ? brloSentence : deleteSentence) +
                                          "\n\nAre you sure you want to revoke the discharge order?",
                                      "Discharge order was successfully revoked."}));
        EXPECT_EQ(W().result(), int(QDialog::Accepted));
        EXPECT_EQ(Fees(), c.feesGo ? QStringList() : fees);
        EXPECT_EQ(Diagnoses(), c.diagnosesGo ? QStringList() : diagnoses);
        EXPECT_EQ(Coded(), c.diagnosesGo ? QStringList() : coded);
        EXPECT_EQ(NoticeStatus(), "S");
        EXPECT_EQ(Revoked(), QStringList{TestUser() + "|"});
        session::DischargeOrder().ERDOrderCaseRate = true;
        session::DischargeOrder().UseICDNurseDischarge = true;
    }
}

// Once revoked the order is no longer sent: the departments' request windows accept the visit again, and
// the window reopens it as a saved order.
TEST_F(RevocationTest, RevokedOrderIsOpenAgain)
{
    SendOrder();
    EXPECT_TRUE(modGlobals::HasPendingDischargeNotice(idNum));
    RevokeDischargeOrder(Db(), Record());
    EXPECT_FALSE(modGlobals::HasPendingDischargeNotice(idNum));
    EXPECT_EQ(Revoked(), QStringList{TestUser() + "|WRONG PATIENT'S ORDER"});
    Open();
    EXPECT_TRUE(W().Command1[1]->isEnabled());
    EXPECT_FALSE(W().cmdRevoke->isEnabled());
}

// All or nothing: a billing call that fails leaves the fees and diagnoses; an order billing processed, or
// one another workstation revoked, since the window read it is refused with nothing changed.
TEST_F(RevocationTest, FailureOrAChangedOrderLeavesEveryRow)
{
    SendOrder();
    const RevocationRecord record = Record();
    const QStringList everything = Everything();
    const QStringList kept = Fees() + Diagnoses() + Coded();
    {
        FailingStatements failing(Db(), "sp_Billing_RevokeHBPS", FailingStatements::Transactions::Pass);
        EXPECT_THROW(RevokeDischargeOrder(failing, record), std::exception);
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_EQ(Everything(), everything);
    EXPECT_EQ(NoticeStatus(), "F");

    Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'Y' WHERE IDNUM = ?", {idNum});
    EXPECT_THROW(RevokeDischargeOrder(Db(), record), OrderRefused);
    EXPECT_EQ(Fees() + Diagnoses() + Coded(), kept);
    EXPECT_EQ(NoticeStatus(), "Y");

    Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'F' WHERE IDNUM = ?", {idNum});
    RevokeDischargeOrder(Db(), record);
    EXPECT_THROW(RevokeDischargeOrder(Db(), record), OrderRefused) << "revoked already at another workstation";
    EXPECT_EQ(Revoked().size(), 1);
}

// What a connection is sent, in order: statements and procedures by their text and name.
class SentInOrder : public FailingStatements {
public:
    explicit SentInOrder(db::Connection& hospital) : FailingStatements(hospital, QStringLiteral("\x01"), Transactions::Pass) {}
    db::Recordset OpenStatement(const QString& sql, const db::Params& params) override
    {
        sent << sql;
        return FailingStatements::OpenStatement(sql, params);
    }
    int ExecuteStatement(const QString& sql, const db::Params& params) override
    {
        sent << sql;
        return FailingStatements::ExecuteStatement(sql, params);
    }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        sent << name;
        return FailingStatements::Call(name, args, outputs);
    }
    QStringList sent;
};

// The notice's procedure takes no lock on the hospital's server: every transaction that decides by the notice
// as it stands holds the notice's rows under the update lock before it reads them, so billing cannot process
// the order between that read and the write.
TEST_F(RevocationTest, TheNoticeIsHeldUnderTheUpdateLockBeforeATransactionReadsIt)
{
    SendOrder();
    const struct {
        const char* what;
        std::function<void(db::Connection&)> run;
    } cases[] = {
        {"the revocation", [this](db::Connection& conn) { RevokeDischargeOrder(conn, Record()); }},
        {"the save after the revocation", [this](db::Connection& conn) {
             DischargeOrderRecord save = Order("S");
             save.Loaded = LoadedNow();
             WriteDischargeOrder(conn, save);
         }},
        {"the send final", [this](db::Connection& conn) {
             DischargeOrderRecord send = Order("F");
             send.Loaded = LoadedNow();
             WriteDischargeOrder(conn, send);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SentInOrder conn(Db());
        c.run(conn);
        const auto locked = std::find_if(conn.sent.cbegin(), conn.sent.cend(), [](const QString& text) {
            return text.contains(QLatin1String("tbNurseDischargeNotice WITH (UPDLOCK, HOLDLOCK)"));
        });
        const auto read = std::find(conn.sent.cbegin(), conn.sent.cend(), QStringLiteral("STATION..Nurse_CheckDcrNotice"));
        ASSERT_NE(read, conn.sent.cend()) << conn.sent.join(u'\n').toStdString();
        EXPECT_LT(locked, read) << conn.sent.join(u'\n').toStdString();
    }
}

// The window's validation: a failed one asks whether to go on (No ends with nothing done), while Esc in the
// access-code box gives the revocation up without calling it invalid; an earlier reason never stands for
// this one; a refused revocation says why and keeps the window open.
TEST_F(RevocationTest, ValidationRetryAndRefusal)
{
    SendOrder();
    Open();
    Ui().Answer(ui::Button::No);
    W().cmdRevoke_Click();
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);  // Esc
    W().cmdRevoke_Click();
    EXPECT_EQ(BoxTexts().last(), W().RevokeQuestion()) << "a cancel is not invalid information";
    EXPECT_EQ(NoticeStatus(), "F");
    Ui().Answer(ui::Button::Yes);
    ScriptValidationAs(TestUser(), QStringLiteral("WRONG CODE"));
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::No);
    W().cmdRevoke_Click();
    EXPECT_EQ(BoxTexts().last(), "You have entered invalid user information. \nAre you sure you want to revoke the discharge order?");
    EXPECT_EQ(NoticeStatus(), "F");

    Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'Y' WHERE IDNUM = ?", {idNum});
    DialogResultsForTests().ValidationRemarks = "AN EARLIER REASON";
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().cmdRevoke_Click();
    EXPECT_EQ(BoxTexts().last(), NotRevocableText());
    EXPECT_EQ(NoticeStatus(), "Y");
    EXPECT_NE(W().result(), int(QDialog::Accepted));

    Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'F' WHERE IDNUM = ?", {idNum});
    DialogResultsForTests().ValidationRemarks = "AN EARLIER REASON";
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().cmdRevoke_Click();
    EXPECT_EQ(Revoked(), QStringList{TestUser() + "|"});
}

// The reason typed with the signature goes to billing, which keeps it in a column of its own length: one
// holding a damaged character (half of a pasted emoji), which no server keeps, or one longer than that
// column, is named with its box; the order stays sent and nothing is revoked.
TEST_F(RevocationTest, AReasonWithADamagedCharacterIsNamedAndNothingIsRevoked)
{
    SendOrder();
    const QStringList everything = Everything();
    const QString damaged = QStringLiteral("WRONG PATIENT ") + QChar(0xD83D);
    const int limit = Db().Open("SELECT COL_LENGTH('BILLING..tbBillRevokedHBPS', 'Reason')").Int(0);
    ASSERT_GT(limit, 0);
    const struct {
        const char* what;
        QString reason;
        QString said;
    } cases[] = {
        {"a damaged character at the end", damaged, session::DamagedTextRefusal({{QStringLiteral("the reason"), damaged}})},
        {"a damaged character first", QChar(0xDC00) + QStringLiteral("WRONG PATIENT"),
         session::DamagedTextRefusal({{QStringLiteral("the reason"), QChar(0xDC00) + QStringLiteral("WRONG PATIENT")}})},
        {"one character more than billing keeps", QString(limit + 1, u'W'), reason_refusals::TooLong(limit)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        ASSERT_TRUE(W().cmdRevoke->isEnabled());
        Ui().Answer(ui::Button::Yes);
        ScriptValidationWithReason(c.reason);
        Ui().Answer(ui::Button::Ok);
        W().setResult(-1);
        W().cmdRevoke_Click();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(W().result(), -1);
        EXPECT_EQ(NoticeStatus(), "F");
        EXPECT_EQ(Revoked(), QStringList());
        EXPECT_EQ(Everything(), everything);
    }
}

}  // namespace
