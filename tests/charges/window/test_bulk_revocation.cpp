#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include "charges/window/PostedChargesModel.h"
#include "platform/server/EmbeddedServer.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/HospitalSettings.h"
#include "tests/charges/PostedLinesFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/ReasonRefusals.h"

namespace {

using charges::PostedChargesModel;
using charges::RevocationLine;

const QString kTicked = PostedChargesModel::kTicked;
const QString kUnticked = PostedChargesModel::kUnticked;

// The posted list of Post Charges with the station's bulk revocation on and the test user allowed to
// revoke charges: a service, a drug and a doctor's fee on one slip.
class BulkRevocationTest : public PostedLinesTest {
protected:
    void SetUp() override
    {
        PostedLinesTest::SetUp();
        SetSwitch("ERMultiCancelChargeAssess", "1");
        SetRights("|22");
        lines = {PostService("C7001T", "E001", 1, 800), PostStock("C7001T", "M0001", "20", 2, 12),
                 PostService("C7001T", "D001", 1, 500, "MD")};
    }
    void SetRights(const QString& rights)
    {
        Db().Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {TestUser()});
        GrantRights(TestUser(), rights);
    }
    charges::frmCharge& OpenList()
    {
        charges::frmCharge& form = Open();
        form.Get_Charges();
        return form;
    }
    PostedChargesModel& List() { return *Form().postedCharges; }
    int RowOf(const QString& item)
    {
        for (int row = 0; row < List().PostedRows(); ++row)
            if (List().Text(row, 2) == item && !List().Text(row, 4).startsWith('-'))
                return row;
        ADD_FAILURE() << "no line " << item.toStdString();
        return -1;
    }
    // A click on the line's cell.
    void Click(const QString& item, int column = 0)
    {
        Form().mshflexList->setCurrentIndex(List().index(RowOf(item), column));
        Form().ToggleRevokeSelection();
    }
    QString MarkOf(const QString& item) { return List().Mark(RowOf(item)); }
    QStringList Marks()
    {
        QStringList marks;
        for (int row = 0; row < List().PostedRows(); ++row)
            marks << List().Mark(row);
        return marks;
    }
    // Ticks every line, then presses "Revoke" with the test user signing the validation.
    void TickAllAndRevoke()
    {
        for (const RevocationLine& line : lines)
            Click(line.ItemID);
        ScriptValidation(true);
        Form().RevokeCheckedLines();
    }
    int LinesLeft()
    {
        int left = 0;
        for (const RevocationLine& line : lines)
            left += Left(line) ? 1 : 0;
        return left;
    }

    QList<RevocationLine> lines;
};

TEST_F(BulkRevocationTest, ListShowsRevocationLinesRedAndAnEmptyTickOnEveryLine)
{
    PostService("C7002T", "E002", -1, -300);
    OpenList();
    ASSERT_EQ(List().PostedRows(), 4);
    for (int row = 0; row < List().PostedRows(); ++row) {
        const bool revocation = List().Text(row, 4).startsWith('-');
        EXPECT_EQ(List().IsRevokedRow(row), revocation) << List().Text(row, 2).toStdString();
        EXPECT_EQ(List().data(List().index(row, 3), Qt::ForegroundRole).value<QColor>() == QColor(255, 0, 0), revocation);
        EXPECT_EQ(List().Mark(row), kUnticked) << "every refill draws the tick column afresh";
    }
    EXPECT_EQ(List().Text(RowOf("M0001"), 12), "TID") << "the dosage reaches the list for the stock-card reversal";
}

// Bulk revocation by the two switches and the logged-in user's supervisor right; outside it the tick
// column has no width.
TEST_F(BulkRevocationTest, BulkConditionBySwitchesAndSupervisorRight)
{
    const struct {
        const char *assess, *supervisorOnly, *rights;
        bool bulk;
    } cases[] = {{"1", "0", "|22", true}, {"1", "1", "|22", false}, {"1", "1", "|22|29", true}, {"0", "0", "|22|29", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.assess) + c.supervisorOnly + c.rights);
        SetSwitch("ERMultiCancelChargeAssess", c.assess);
        SetSwitch("MultiCancelChargeSuperVisor", c.supervisorOnly);
        SetRights(c.rights);
        charges::frmCharge& form = OpenList();
        EXPECT_EQ(form.BulkRevocation(), c.bulk);
        EXPECT_EQ(form.mshflexList->columnWidth(0) > 0, c.bulk);
        charges::frmCharge::Unload();
    }
}

TEST_F(BulkRevocationTest, ClickOnTheTickColumnTicksAndUnticksAfterVerifying)
{
    OpenList();
    Click("E001", 1);
    EXPECT_EQ(MarkOf("E001"), kUnticked) << "only column 0 ticks";
    Click("E001");
    EXPECT_EQ(MarkOf("E001"), kTicked);
    EXPECT_TRUE(Form().cmdOption[1]->isEnabled());
    EXPECT_FALSE(Form().NoLineChecked());
    Click("E001");
    EXPECT_EQ(MarkOf("E001"), kUnticked);
    EXPECT_TRUE(Form().NoLineChecked());

    // Revoked meanwhile elsewhere: refused, and the tick stays as it was.
    Click("M0001");
    charges::RevokeLinesTogether(Db(), {lines[1]}, {hospNum, idNum, "O", "ER", "ER/OPD", "OTHER", "", "", FixedNow()});
    Ui().Answer(ui::Button::Ok);
    Click("M0001");
    EXPECT_EQ(MarkOf("M0001"), kTicked);
    EXPECT_EQ(BoxTexts().last(), "This charge is already revoked.");

    // A server that cannot answer: the error box, and the line counts as not allowed.
    {
        FailingStatements failing(Db(), "sp_VerifyER_Charges");
        Ui().Answer(ui::Button::Ok);
        Click("E001");
    }
    EXPECT_EQ(MarkOf("E001"), kUnticked);
    EXPECT_TRUE(BoxTexts().last().contains(FailingStatements::Text()));
}

// A line with nothing left to pay is refused unless a switch or, for a doctor's fee, the hospital allows it.
TEST_F(BulkRevocationTest, ZeroAmountLineTickableOnlyWhereAllowed)
{
    PostService("C7003T", "E009", 1, 0);
    PostService("C7003T", "D003", 1, 0, "MD");
    const struct {
        const char* item;
        const char* allowZero;
        bool allowZeroMD;
        bool tickable;
    } cases[] = {{"E009", "0", false, false}, {"E009", "1", false, true}, {"D003", "0", false, false},
                 {"D003", "0", true, true},   {"E009", "0", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + c.allowZero + (c.allowZeroMD ? " MD" : ""));
        SetSwitch("ERAllowZeroChargesRevoke", c.allowZero);
        OpenList();
        session::SiteSettings().AllowZeroMD = c.allowZeroMD;
        if (!c.tickable)
            Ui().Answer(ui::Button::Ok);
        Click(c.item);
        EXPECT_EQ(MarkOf(c.item), c.tickable ? kTicked : kUnticked);
        if (!c.tickable) {
            EXPECT_EQ(BoxTexts().last(), "Can't revoke this charge. The Total Amount is already zero(0).");
        }
        charges::frmCharge::Unload();
    }
}

TEST_F(BulkRevocationTest, RevokeWithNothingTickedOnlyAsks)
{
    OpenList();
    Ui().Answer(ui::Button::Ok);
    Form().RevokeCheckedLines();
    EXPECT_EQ(BoxTexts(), QStringList{"Please select items to revoke."});
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
    EXPECT_EQ(LinesLeft(), 3);
}

// A service, a drug and a doctor's fee ticked: each reversed its own way, the list refilled with the
// three revocation lines in red and no message.
TEST_F(BulkRevocationTest, TickedLinesAreRevokedTogetherAndTheListRefilled)
{
    OpenList();
    ASSERT_FALSE(session::SiteSettings().IsShowAmount);
    EXPECT_EQ(Form().mshflexList->columnWidth(5), 0) << "amounts hidden";
    TickAllAndRevoke();
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_EQ(LinesLeft(), 0);
    EXPECT_EQ(Reversals(), 3);
    EXPECT_EQ(Db().Open("SELECT SUM(Amount) FROM BILLING..tbBillOPDailyOut WHERE Quantity < 0").Number(0), -1300)
        << "the hidden amounts are still what the reversals write";
    EXPECT_EQ(Db().Open("SELECT SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE Quantity < 0").Number(0), -12);
    EXPECT_EQ(CountRows("STATION..tbBillAdjustInfo"), 1) << "only the drug has a billing adjustment";
    EXPECT_EQ(CountRows("STATION..tbStationLogs"), 3);
    ASSERT_EQ(List().PostedRows(), 6);
    int red = 0;
    for (int row = 0; row < List().PostedRows(); ++row)
        red += List().IsRevokedRow(row) ? 1 : 0;
    EXPECT_EQ(red, 3);
    EXPECT_TRUE(Form().NoLineChecked()) << "the refill clears every tick";
    EXPECT_FALSE(Form().cmdOption[0]->isEnabled());
}

// The server fails at the second ticked line (the drug's billing adjustment, after its stock card):
// nothing of any line stays, and the ticks are kept for another try.
TEST_F(BulkRevocationTest, FaultAtTheSecondLineLeavesEveryLineUnrevoked)
{
    OpenList();
    for (const RevocationLine& line : lines)
        Click(line.ItemID);
    {
        FailingStatements failing(Db(), "sp_Nurse_Append_tbBillAdjustInfo", FailingStatements::Transactions::Pass);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        Form().RevokeCheckedLines();
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_TRUE(BoxTexts().last().contains(FailingStatements::Text()));
    EXPECT_EQ(LinesLeft(), 3);
    EXPECT_EQ(Reversals(), 0);
    EXPECT_EQ(CountRows("STATION..tbBillAdjustInfo"), 0);
    EXPECT_EQ(CountRows("STATION..tbStationLogs"), 0);
    EXPECT_EQ(Marks(), QStringList({kTicked, kTicked, kTicked}));
}

// Another workstation revokes one of the ticked lines between the tick and the revocation: the whole
// revocation stops with a message naming that line, and the others stay unrevoked.
TEST_F(BulkRevocationTest, LineRevokedElsewhereMeanwhileStopsTheWholeRevocation)
{
    OpenList();
    for (const RevocationLine& line : lines)
        Click(line.ItemID);
    auto other = OpenSecondWorkstation();
    charges::RevokeLinesTogether(*other, {lines[2]}, {hospNum, idNum, "O", "ER", "ER/OPD", "OTHER", "", "", FixedNow()});
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    Form().RevokeCheckedLines();
    ASSERT_FALSE(BoxTexts().isEmpty());
    EXPECT_TRUE(BoxTexts().last().startsWith("This charge is already revoked."));
    EXPECT_TRUE(BoxTexts().last().contains("D001"));
    EXPECT_TRUE(Left(lines[0]));
    EXPECT_TRUE(Left(lines[1]));
    EXPECT_EQ(Reversals(), 1) << "only the other workstation's";
}

// The window is activated while the validation window is up: the ticks survive and are revoked.
TEST_F(BulkRevocationTest, TicksSurviveTheValidationWindow)
{
    OpenList();
    Click("E001");
    Ui().OnModal("frmTransaction_UserValidation", [this](QDialog& dialog) {
        Form().Form_Activate();
        auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
        window.txtUserID->setText(TestUser());
        window.txtAccessCode->setText(TestAccessCode());
        window.cmdOK_Click();
    });
    Form().RevokeCheckedLines();
    EXPECT_FALSE(Left(lines[0]));
    EXPECT_TRUE(Left(lines[1]));
}

// The window is activated again as each message box closes, as the main window is: the refusal of a tick
// and of a revocation leave the nurse's ticks for another try; the list is read again only once another
// window has saved, and keeps the ticks of the lines still there.
TEST_F(BulkRevocationTest, TicksSurviveEveryMessageBoxAndARefillAfterAnotherWindowsSave)
{
    PostService("C7003T", "E009", 1, 0);
    OpenList();
    const auto boxClosed = [this] {
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(&Form(), &activated);
    };
    Click("E001");
    Click("M0001");
    Ui().Answer(ui::Button::Ok);
    Click("E009");
    boxClosed();
    EXPECT_EQ(BoxTexts().last(), "Can't revoke this charge. The Total Amount is already zero(0).");
    EXPECT_EQ(Marks(), (QStringList{kTicked, kTicked, kUnticked, kUnticked}));

    SetRights("|1");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    Form().RevokeCheckedLines();
    boxClosed();
    EXPECT_EQ(BoxTexts().last(), "Sorry, you don't have access right to revoke charges.");
    EXPECT_EQ(Marks(), (QStringList{kTicked, kTicked, kUnticked, kUnticked}));

    // Another window posts a line to the visit: the next activation shows it, the ticks kept.
    {
        db::Transaction save(Db());
        PostService("C7004T", "E002", 1, 300);
        save.Commit();
    }
    boxClosed();
    EXPECT_EQ(List().PostedRows(), 5);
    EXPECT_EQ(Marks(), (QStringList{kTicked, kTicked, kUnticked, kUnticked, kUnticked}));

    SetRights("|22");
    ScriptValidation(true);
    Form().RevokeCheckedLines();
    EXPECT_FALSE(Left(lines[0]));
    EXPECT_FALSE(Left(lines[1]));
    EXPECT_TRUE(Left(lines[2]));
}

// The chart's Post Charges opens the window again: for the visit it shows, the list read again keeps the
// nurse's ticks; for another visit nothing ticked for the first one stays.
TEST_F(BulkRevocationTest, OpenedAgainForTheSameVisitKeepsTheTicks)
{
    OpenList();
    Click("E001");
    Click("D001");
    const QStringList ticked = Marks();
    ASSERT_EQ(ticked.count(kTicked), 2);
    Open();
    EXPECT_EQ(Marks(), ticked);

    const QString other = AddVisit();
    Open(other);
    EXPECT_EQ(Form().txtId->text(), other);
    EXPECT_EQ(Marks().count(kTicked), 0);
}

// Leaving the validation or the supervisor window and answering No writes nothing and keeps the ticks; a
// validated user without the right is refused.
TEST_F(BulkRevocationTest, AbandonedOrRefusedRevocationWritesNothing)
{
    const struct {
        const char* name;
        bool signIn;
        const char* rights;
        bool supervisor;
        const char* lastBox;
        ui::Icon icon;
    } cases[] = {
        {"validation left", false, "|22", false, "Selected charges will not be revoked. \r\nAre you sure you want to revoke this charge?",
         ui::Icon::Question},
        {"no right", true, "|1", false, "Sorry, you don't have access right to revoke charges.", ui::Icon::Information},
        {"supervisor left", true, "|22", true, "Selected charge(s) were not revoked. \r\nAre you sure you want to revoke this charge?",
         ui::Icon::Question},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRights(c.rights);
        OpenList();
        session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges = c.supervisor;
        Click("E001");
        ScriptValidation(c.signIn);
        if (c.supervisor)
            Ui().OnModal("frmSupervisorAccessCode", [](QDialog& dialog) { dialog.reject(); });
        Ui().Answer(c.signIn && !c.supervisor ? ui::Button::Ok : ui::Button::No);
        Form().RevokeCheckedLines();
        EXPECT_EQ(BoxTexts().last(), c.lastBox);
        EXPECT_EQ(Ui().Boxes().last().icon, c.icon);
        EXPECT_EQ(MarkOf("E001"), kTicked);
        EXPECT_EQ(Reversals(), 0);
        charges::frmCharge::Unload();
    }
}

// The reason signed for a revocation goes with a drug or supply line to billing's adjustment: one it cannot
// keep, holding a damaged character (half of a pasted emoji) or longer than the adjustment's column, is named
// with its box and no line is revoked, whether the drug's line alone is revoked from the list or the ticked
// lines together.
TEST_F(BulkRevocationTest, AReasonBillingCannotKeepIsNamedAndNothingIsRevoked)
{
    const int limit = Db().Open("SELECT COL_LENGTH('BILLING..tbBillAdjustInfo', 'Remarks')").Int(0);
    ASSERT_GT(limit, 0);
    const QString damaged = QStringLiteral("WRONG DRUG ") + QChar(0xD83D);
    const QString damagedSaid = reason_refusals::Damaged();
    const QString tooLongSaid =
        reason_refusals::TooLong(limit);
    const struct {
        const char* what;
        bool ticked;
        QString reason, said;
    } cases[] = {
        {"the drug's line, a damaged character", false, damaged, damagedSaid},
        {"the drug's line, one character too many", false, QString(limit + 1, u'W'), tooLongSaid},
        {"the ticked lines, a damaged character", true, damaged, damagedSaid},
        {"the ticked lines, one character too many", true, QString(limit + 1, u'W'), tooLongSaid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSwitch("ERMultiCancelChargeAssess", c.ticked ? "1" : "0");
        OpenList();
        if (c.ticked) {
            Click("E001");
            Click("M0001");
        } else {
            Form().mshflexList->setCurrentIndex(List().index(RowOf("M0001"), 1));
            Form().mshflexList_Click();
            Ui().Answer(ui::Button::Yes);  // revoke the drug
        }
        ScriptValidationWithReason(c.reason);
        Ui().Answer(ui::Button::Ok);
        if (c.ticked)
            Form().RevokeCheckedLines();
        else
            Form().cmdOption[1]->click();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(Ui().PendingModals(), QStringList());
        EXPECT_EQ(LinesLeft(), 3);
        EXPECT_EQ(Reversals(), 0);
        EXPECT_EQ(CountRows("STATION..tbBillAdjustInfo"), 0);
        charges::frmCharge::Unload();
    }
}

// (file, IdNum, HospNum, user): revokes the test's service and doctor's fee together on a workstation of
// its own; says "revoked" or "refused".
int RevokeTwoLines(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    session::App().session.connection = conn.get();
    const QString idNum = args.value(1);
    const QList<RevocationLine> lines = {{"ER", "E001", "SERVICE E001", "1", "800", "C7001T", {}, {}, {}},
                                         {"MD", "D001", "SERVICE D001", "1", "500", "C7001T", {}, {}, {}}};
    try {
        charges::RevokeLinesTogether(*conn, lines,
                                     {args.value(2), idNum, "O", "ER", "ER/OPD", args.value(3), "", "", QDateTime::currentDateTime()});
        Say("revoked");
    } catch (const charges::LineAlreadyRevoked&) {
        Say("refused");
    }
    return 0;
}
const ChildRoutineRegistration kRevokeTwoLines("revoke-ticked-lines", RevokeTwoLines);

// Two workstations revoke the same lines at once: one revokes them all, the other nothing.
TEST_F(BulkRevocationTest, TwoWorkstationsRevokingTheSameLinesOneWins)
{
    auto first = StartChild("revoke-ticked-lines", {HospitalPath(), idNum, hospNum, "NURSE01"});
    auto second = StartChild("revoke-ticked-lines", {HospitalPath(), idNum, hospNum, "NURSE02"});
    QStringList outcomes = FinishChild(*first) + FinishChild(*second);
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({"refused", "revoked"}));
    EXPECT_EQ(Reversals(), 2);
    EXPECT_EQ(CountRows("STATION..tbStationLogs"), 2);
}

}  // namespace
