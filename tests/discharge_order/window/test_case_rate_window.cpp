// The order window: the notice's state and its buttons, the send's refusals in order, the pickers'
// limits, a save from the window, the F2 waiver and the case-rate tags.
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <optional>

#include "components/classes/PhilHealthCF4.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "platform/ui/MsgBox.h"
#include "session/settings/clsParameters.h"
#include "platform/server/EmbeddedServer.h"
#include "session/shared/access/SignInCheck.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/Keys.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using discharge_order::CaseRateTag;

// The notice's state decides the three buttons and the notice-date panel; GYF keeps Save on a sent order.
TEST_F(CaseRateWindowTest, NoticeStateSetsTheButtons)
{
    session::DischargeOrder().ERSaveButtonDischargeOrder = true;
    const struct Case {
        const char* state;  // nullptr: no notice
        const char* site;
        bool save, send, revoke, panel;
    } cases[] = {
        {nullptr, "", true, true, false, false}, {"S", "", true, true, false, false}, {"X", "", true, true, false, false},
        {"P", "", false, false, false, true},    {"P", "GYF", true, false, false, true}, {"F", "", false, false, true, true},
        {"F", "GYF", true, false, true, true},  {"R", "", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state ? c.state : "none") + " " + c.site);
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
        if (c.state)
            InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", idNum}, {"RECORDSTATUS", c.state}, {"NoticeDate", FixedNow().addSecs(-600)}});
        session::App().site.SiteCode = QString::fromLatin1(c.site);
        Open();
        EXPECT_EQ(W().Command1[0]->isEnabled(), c.save);
        EXPECT_EQ(W().Command1[1]->isEnabled(), c.send);
        EXPECT_EQ(W().cmdRevoke->isEnabled(), c.revoke);
        EXPECT_EQ(W().StatusPanels[5]->text(), c.panel ? QStringLiteral("12/14/2026 09:20:00 AM") : QString());
        EXPECT_EQ(W().OrderExists, c.state != nullptr);
    }
}

// A doctor within the time limit may still amend a sent order; past it, the order stays closed.
TEST_F(CaseRateWindowTest, DoctorMayAmendASentOrderWithinTheLimit)
{
    SetSwitch("ERHBPSDoctorAccess", "1");
    Db().Execute("UPDATE PASSWORD..tbPasswordMain SET DoctorID = 'D002' WHERE EmployeeID = ?", {TestUser()});
    openingUser = TestUser();
    for (const int minutesAgo : {60, 25 * 60}) {
        SCOPED_TRACE(minutesAgo);
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
        InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", idNum}, {"RECORDSTATUS", "F"}, {"NoticeDate", FixedNow().addSecs(-60 * minutesAgo)}});
        Open();
        const bool within = minutesAgo < 24 * 60;
        EXPECT_TRUE(W().DoctorEntryMode);
        EXPECT_EQ(W().DoctorAmendmentOpen, within);
        EXPECT_EQ(W().Command1[1]->isEnabled(), within);
        EXPECT_TRUE(W().Command1[1]->isHidden());
    }
}

// A forwarded order says so and closes at the timer's tick.
TEST_F(CaseRateWindowTest, ForwardedOrderClosesAtTheTick)
{
    InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", idNum}, {"RECORDSTATUS", "Y"}, {"NoticeDate", FixedNow()}});
    Open();
    W().setResult(-1);
    Ui().Answer(ui::Button::Ok);
    W().Timer1_Timer();
    EXPECT_EQ(Shown(), QStringList{"The patient`s processing sheet has been forwarded to Billing."});
    EXPECT_EQ(W().result(), int(QDialog::Rejected));
    EXPECT_FALSE(W().Timer1->isActive());
}

// Esc closes the order as Close does: after the same question, and only on Yes.
TEST_F(CaseRateWindowTest, EscAsksAsCloseDoesAndClosesOnYes)
{
    for (const ui::Button answer : {ui::Button::No, ui::Button::Yes}) {
        Open();
        W().show();
        W().setResult(-1);
        Shown();  // what the opening said
        Ui().Answer(answer);
        Press(*W().txtRemarks, Qt::Key_Escape);
        EXPECT_EQ(Shown(), QStringList{"Are you sure you want to leave this form?"});
        EXPECT_EQ(W().isVisible(), answer == ui::Button::No);
        EXPECT_EQ(W().result(), answer == ui::Button::No ? -1 : int(QDialog::Rejected));
        window.reset();
    }
}

// Send Final's refusals come in their order; each mended in turn uncovers the next, and nothing is written
// until the confirmation.
TEST_F(CaseRateWindowTest, SendFinalRefusalsInOrder)
{
    session::DischargeOrderSettings& settings = session::DischargeOrder();
    settings.ERClearFinalDiag = settings.RequireCaseRateTag = settings.RequireNurseMedicalFee = settings.PHICOneDay = true;
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = ? WHERE IDNum = ?", {FixedNow().addSecs(-3600), idNum});
    InsertRow("STATION..tbNursing_Settings", {{"RequireDcrInstructionsBeforeClearance", 1}});
    InsertRow("STATION..TBNurseCommunicationFile", {{"IDNum", idNum}, {"RecordStatus", ""}});
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    Code(1, "ZZZ.9", "No case rate.", "", "");
    const QString pending = discharge_order::PendingRequestsText();
    const struct Step {
        std::function<void()> mend;
        const char* refusal;
        bool notice;  // in the message window, else a box
    } steps[] = {
        {[] {}, nullptr, false},
        {[&] { Db().Execute("DELETE FROM STATION..TBNurseCommunicationFile"); },
         "Please complete discharge instructions for the patient before sending discharge order.", false},
        {[&] { InsertRow("STATION..tbNurseDischargeInstructions", {{"IDNum", idNum}, {"Instructions", "REST"}, {"Medications", "NONE"}}); },
         "ZZZ.9 is an invalid ICD. Please double-check the code.", true},
        {[&] {
             W().mshflxICD->clearContents();
         },
         "Patient's final diagnosis must be entered before sending discharge order.", true},
        {[&] { Code(2, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500"); }, "Please tag PHIC First Case Rate.", false},
        {[&] {
             W().SetTag(2, CaseRateTag::First);
             W().ComputeCaseRateTotals();
         },
         "Professional fees must be entered before sending discharge order.", true},
        {[&] { Doctor(*W().flxCaseRate1Dr, 0, "D002", "SANTIAGO, MARIA", "1,000"); },
         "The total amount for 'Case Rate 1 Doctor' must not be less than 4,500.", true},
        {[&] {
             Doctor(*W().flxCaseRate1Dr, 0, "D002", "SANTIAGO, MARIA", "4,500");
             Code(3, "A91", "DENGUE HEMORRHAGIC FEVER", "11,200", "4,800");
             W().SetTag(3, CaseRateTag::Second);
             W().ComputeCaseRateTotals();
         },
         "The total amount for 'Case Rate 2 Doctor' must not be less than 4,800.", true},
        {[&] { Doctor(*W().flxCaseRate2Dr, 0, "D003", "DE GUZMAN, ROSA", "4,800"); },
         "PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired.", false},
        {[&] { Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = ? WHERE IDNum = ?", {FixedNow().addDays(-2), idNum}); },
         "Are you sure you want to send final discharge order to the Billing department?", false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(i);
        step.mend();
        const QString expected = step.refusal ? QString::fromUtf8(step.refusal) : pending;
        if (step.notice)
            ExpectNotices();
        else
            Ui().Answer(i + 1 == std::size(steps) ? ui::Button::No : ui::Button::Ok);
        W().Command1_Click(1);
        EXPECT_EQ(Shown(), QStringList{expected});
        EXPECT_EQ(NoticeStatus(), "");
    }
}

// A CF4 entry that counts the checks it was asked for and answers as told.
class ScriptedCF4 : public Quorix_User::PhilHealthCF4 {
public:
    explicit ScriptedCF4(bool met) : met_(met) {}
    bool ValidateRequirements() override
    {
        askedFor << IdNum + u'|' + EmployeeCode;
        return met_;
    }
    QStringList askedFor;

private:
    bool met_;
};

// With the CF4 check switched on, Send Final goes no further than the check: without the session's CF4
// entry it cannot be judged and the send stops with the error box; unmet requirements stop it silently;
// met ones lead to the confirmation and the order goes final. Nothing is written until then.
TEST_F(CaseRateWindowTest, SendFinalStopsAtTheCF4Check)
{
    SetSwitch("ERDcrOrderValidateCF4", "1");
    const struct Case {
        const char* what;
        std::optional<bool> entryMet;  // no value: the session has no CF4 entry
        QStringList shown;
        QString status;
    } cases[] = {
        {"no entry", std::nullopt,
         {"The PhilHealth CF4 entry is not available in this session.\n\nPlease notify your IT department."}, ""},
        {"requirements unmet", false, {}, ""},
        {"requirements met", true, {"Are you sure you want to send final discharge order to the Billing department?"}, "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
        std::unique_ptr<ScriptedCF4> cf4;
        if (c.entryMet)
            cf4 = std::make_unique<ScriptedCF4>(*c.entryMet);
        session::App().components.CF4Entry = cf4.get();
        Open();
        Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
        W().setResult(-1);
        if (!c.entryMet) {
            Ui().Answer(ui::Button::Ok);
        } else if (*c.entryMet) {
            Ui().Answer(ui::Button::Yes);
            ScriptValidation(true);
        }
        W().Command1_Click(1);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(NoticeStatus(), c.status);
        if (c.status.isEmpty()) {
            EXPECT_EQ(Everything(), QStringList());
            EXPECT_EQ(W().result(), -1) << "the window stays open";
        }
        if (cf4) {
            EXPECT_EQ(cf4->askedFor, QStringList{idNum + u'|' + TestUser()});
        }
        session::App().components.CF4Entry = nullptr;
    }
}

// The pickers keep between the visit's start and today; a new order opens at today and widens at the
// first change; the bill date has no latest day.
TEST_F(CaseRateWindowTest, PickersKeepBetweenTheVisitAndToday)
{
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = ? WHERE IDNum = ?", {FixedNow().addDays(-3), idNum});
    Open();
    const QDate today = FixedNow().date(), admitted = today.addDays(-3);
    EXPECT_EQ(W().dtpOrder->minimumDate(), today);
    EXPECT_EQ(W().dtpOperation->minimumDate(), today);
    EXPECT_EQ(W().dtpOperation->maximumDate(), today);
    W().dtpOrder_Validate();
    W().dtpBill_Validate();
    W().dtpOperation_Validate();
    const struct {
        QDateEdit* picker;
        QDate latest;
    } limited[] = {{W().dtpOrder, today}, {W().dtpOperation, today}};
    for (const auto& c : limited) {
        EXPECT_EQ(c.picker->minimumDate(), admitted);
        EXPECT_EQ(c.picker->maximumDate(), c.latest);
        c.picker->setDate(admitted.addDays(-5));
        EXPECT_EQ(c.picker->date(), admitted);
        c.picker->setDate(today.addDays(4));
        EXPECT_EQ(c.picker->date(), today);
    }
    EXPECT_EQ(W().dtpBill->minimumDate(), admitted);
    W().dtpBill->setDate(today.addDays(30));
    EXPECT_EQ(W().dtpBill->date(), today.addDays(30));
}

// Save from the window: the validation asked again after a refused user, the order written with the
// grids' rows, the message (which asks for the next step's button), and the window open with that button.
TEST_F(CaseRateWindowTest, SaveWritesTheOrderAndSaysSo)
{
    session::DischargeOrder().ERSaveButtonDischargeOrder = true;
    Open();
    // Nothing else in the window names whose order it is.
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Discharge Order - SANTOS, JUAN REYES (%1)").arg(idNum));
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    W().SetTag(0, CaseRateTag::First);
    Doctor(*W().flxCaseRate1Dr, 0, "D002", "SANTIAGO, MARIA", "4,500");
    W().txtRemarks->setPlainText("REMARKS");
    DialogResultsForTests().ValidatedEmployeeCode = TestUser();  // an earlier validation never counts
    ScriptValidationAs(TestUser(), QStringLiteral("WRONG CODE"));
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    ExpectNotices();
    W().Command1_Click(0);
    EXPECT_EQ(Shown(), QStringList({modGlobals::UnauthorizedUserMessage(),
                                    "You have entered invalid user information.\nAre you sure you want to save discharge order information?",
                                    "Discharge order information successfully updated. \n\nPlease click "
                                    "'Send Final Discharge Order to Billing' when ready."}));
    EXPECT_NE(W().result(), int(QDialog::Accepted));
    EXPECT_TRUE(W().Command1[1]->isEnabled());
    EXPECT_EQ(NoticeStatus(), "S");
    EXPECT_EQ(Fees(), QStringList{"1|D002|SANTIAGO, MARIA|4500|1|-"});
    EXPECT_EQ(Coded(), QStringList{"1||J18.9|J18.9 DESCRIPTION|"});
    EXPECT_EQ(Rows("SELECT Remarks, UserID FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"), QStringList{"REMARKS|" + TestUser()});
    // The order's and the operation's times are the opening's, though a new order's pickers for them stay hidden.
    EXPECT_EQ(Rows("SELECT OrderedDate, OperationDate FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"),
              QStringList{FixedNow().toString("yyyy-MM-dd hh:mm:ss") + "|" + FixedNow().toString("yyyy-MM-dd hh:mm:ss")});
}

// The window stays open after its save: its next save goes through on the order it saved, and one after
// another workstation changed the order is refused with nothing written, as at any other time.
TEST_F(CaseRateWindowTest, AfterASaveTheOpenWindowIsGuardedByTheOrderItSaved)
{
    session::DischargeOrder().ERSaveButtonDischargeOrder = true;
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    const auto save = [this](const QString& remarks, bool saves = true) {
        W().txtRemarks->setPlainText(remarks);
        ScriptValidation(true);
        if (saves)
            ExpectNotices();
        W().Command1_Click(0);
        return Shown();
    };
    const auto stored = [this] { return Rows("SELECT Remarks, RECORDSTATUS FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"); };
    save("FIRST");
    EXPECT_EQ(stored(), QStringList{"FIRST|S"});
    ASSERT_NE(W().result(), int(QDialog::Accepted));
    EXPECT_EQ(save("SECOND").size(), 1) << "saved again, only the message shown";
    EXPECT_EQ(stored(), QStringList{"SECOND|S"});

    // Another workstation saves the same order a minute later.
    auto other = server::Open(HospitalPath(), false);
    other->Execute("UPDATE STATION..tbNurseDischargeNotice SET NoticeDate = ?, Remarks = 'OTHER STATION' WHERE IDNUM = ?",
                   {FixedNow().addSecs(60), idNum});
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(save("THIRD", false), QStringList{discharge_order::ChangedElsewhereText()});
    EXPECT_EQ(stored(), QStringList{"OTHER STATION|S"});
}

// The button the save's message asks for, pressed in the same window, sends the order it saved.
TEST_F(CaseRateWindowTest, AfterASaveSendFinalInTheSameWindowSendsTheSavedOrder)
{
    session::DischargeOrder().ERSaveButtonDischargeOrder = true;
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    W().txtRemarks->setPlainText("SAVED FIRST");
    ScriptValidation(true);
    ExpectNotices();
    W().Command1_Click(0);
    Shown();
    ASSERT_EQ(NoticeStatus(), "S");
    ASSERT_TRUE(W().Command1[1]->isEnabled());
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    W().Command1_Click(1);
    EXPECT_EQ(Shown(), QStringList{"Are you sure you want to send final discharge order to the Billing department?"});
    EXPECT_EQ(NoticeStatus(), "F");
    EXPECT_EQ(Rows("SELECT Remarks FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"), QStringList{"SAVED FIRST"});
    EXPECT_EQ(W().result(), int(QDialog::Accepted));
}

// Esc in the sign-in of Save or Send Final gives that step up: nothing is said to be invalid, nothing is
// written, and the window stays with what was typed; a wrong access code is still answered as invalid.
TEST_F(CaseRateWindowTest, EscAtTheSignInGivesTheSaveOrSendUpWithoutCallingItInvalid)
{
    session::DischargeOrder().ERSaveButtonDischargeOrder = true;
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    W().txtRemarks->setPlainText("TYPED");
    ScriptValidation(false);  // Esc
    W().Command1_Click(0);
    EXPECT_EQ(Shown(), QStringList{}) << "Save";
    EXPECT_EQ(Rows("SELECT IDNUM FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"), QStringList{});

    ScriptValidation(true);
    ExpectNotices();
    W().Command1_Click(0);
    Shown();
    ASSERT_EQ(NoticeStatus(), "S");
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);  // Esc
    W().Command1_Click(1);
    EXPECT_EQ(Shown(), QStringList{"Are you sure you want to send final discharge order to the Billing department?"}) << "Send Final";
    EXPECT_EQ(NoticeStatus(), "S");
    EXPECT_NE(W().result(), int(QDialog::Accepted));
    EXPECT_EQ(W().txtRemarks->toPlainText(), "TYPED");

    Ui().Answer(ui::Button::Yes);
    ScriptValidationAs(TestUser(), QStringLiteral("WRONG CODE"));
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::No);
    W().Command1_Click(1);
    ASSERT_FALSE(BoxTexts().isEmpty());
    EXPECT_TRUE(BoxTexts().last().startsWith("You have entered invalid user information.")) << BoxTexts().last().toStdString();
    EXPECT_EQ(NoticeStatus(), "S");
}

// A database error in the save shows the standard box; the window stays open with what was typed and
// nothing of the attempt is kept.
TEST_F(CaseRateWindowTest, FailedSaveKeepsTheWindowAndWritesNothing)
{
    session::DischargeOrder().ERSaveButtonDischargeOrder = true;
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    W().txtRemarks->setPlainText("TYPED");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().setResult(-1);
    {
        FailingStatements failing(Db(), "Nurse_SendDcrNotice", FailingStatements::Transactions::Pass);
        W().Command1_Click(0);
    }
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts().first().contains("Please notify your IT department."));
    EXPECT_EQ(W().result(), -1);
    EXPECT_EQ(W().txtRemarks->toPlainText(), "TYPED");
    EXPECT_EQ(Coded(), QStringList());
    EXPECT_EQ(NoticeStatus(), "");
}

// Half of a pasted emoji in the remarks is refused naming the box, not the notice's argument; the window
// stays open with what was typed and nothing of the order is written, its rows included.
TEST_F(CaseRateWindowTest, ADamagedCharacterInTheRemarksIsRefusedNamingTheBox)
{
    session::DischargeOrder().ERSaveButtonDischargeOrder = true;
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    const QString damaged = QStringLiteral("FOR FOLLOW-UP ") + QChar(0xD83D);
    W().txtRemarks->setPlainText(damaged);
    // Refused before anyone is asked to sign: no sign-in is scripted.
    Ui().Answer(ui::Button::Ok);
    W().setResult(-1);
    W().Command1_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList{"A damaged character (as text pasted from elsewhere can bring) in the remarks cannot be saved. "
                                      "Nothing was saved; please type it again."});
    EXPECT_EQ(W().result(), -1);
    EXPECT_EQ(W().txtRemarks->toPlainText(), damaged);
    EXPECT_EQ(Everything(), QStringList());
}

// F2 asks a user, logs the outcome either way, and on Yes sends with the stay rule waived once.
TEST_F(CaseRateWindowTest, F2WaivesTheStayRuleOnceAndLogsIt)
{
    // Without the stay rule F2 only clears the override.
    Open();
    W().OneDayStayOverride = true;
    W().Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_FALSE(W().OneDayStayOverride);
    EXPECT_TRUE(StationLog().Eof());
    window.reset();
    session::DischargeOrder().PHICOneDay = true;
    Open();
    ScriptValidation(false);
    W().Form_KeyDown(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(W().OneDayStayOverride);
    ScriptValidation(true);
    Ui().Answer(ui::Button::No);
    W().Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_FALSE(W().OneDayStayOverride);
    db::Recordset log = StationLog();
    QStringList logged;
    for (; !log.Eof(); log.MoveNext())
        logged << log.Text("Remarks") + "|" + log.Text("UserID");
    EXPECT_EQ(logged, QStringList({"ALLOW DISCHARGE PHIC PATIENT LESS THAN ONE DAY STAY: DENIED|",
                                   "ALLOW DISCHARGE PHIC PATIENT LESS THAN ONE DAY STAY: ALLOWED|" + TestUser()}));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes().first().title, "Important Message");
    EXPECT_TRUE(Ui().Boxes().first().text.startsWith("Using this feature will allow you to discharge PhilHealth or non-PhilHealth patients. \n"));
    // Yes: the send skips the stay test (the visit began an hour ago) and reaches its confirmation.
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = ? WHERE IDNum = ?", {FixedNow().addSecs(-3600), idNum});
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::No);
    W().Form_KeyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(Ui().Boxes().last().text, "Are you sure you want to send final discharge order to the Billing department?");
    EXPECT_FALSE(W().OneDayStayOverride);
}

// Tags live in the rows: one row per tag, the colour drawn from it, the fees of the case type, and a
// second case rate refused where the package allows none.
TEST_F(CaseRateWindowTest, TaggingKeepsOneRowPerTagAndItsFees)
{
    Open();
    Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
    Code(1, "A91", "DENGUE HEMORRHAGIC FEVER", "11,200", "4,800");
    Put(*W().mshflxICD, 2, 1, "K35.8");
    Put(*W().mshflxICD, 2, 2, "44950");
    Put(*W().mshflxICD, 2, 3, "APPENDECTOMY");
    Put(*W().mshflxICD, 2, 5, "APPENDECTOMY");
    const auto tagRow = [&](int row, CaseRateTag tag) {
        W().mshflxICD->setCurrentCell(row, 1);
        W().CaseRateMenuChoice = tag == CaseRateTag::First ? 0 : tag == CaseRateTag::Second ? 1 : 2;
        W().ActOnMenuChoice();
    };
    tagRow(0, CaseRateTag::First);
    tagRow(1, CaseRateTag::First);
    EXPECT_EQ(W().Tag(0), CaseRateTag::None);
    EXPECT_EQ(W().Tag(1), CaseRateTag::First);
    tagRow(0, CaseRateTag::Second);
    EXPECT_EQ(W().Tag(0), CaseRateTag::Second);
    EXPECT_EQ(W().mshflxICD->item(0, 6)->text(), "10,500");  // a package without percentages: amount less PF
    EXPECT_EQ(W().mshflxICD->item(1, 7)->text(), "4,800");
    EXPECT_EQ(W().mshflxICD->item(0, 3)->background().color(), QColor(192, 255, 255));
    EXPECT_EQ(W().mshflxICD->item(1, 3)->background().color(), QColor(192, 255, 192));
    EXPECT_EQ(W().CaseRate1MinimumPF, 4800);
    EXPECT_EQ(W().CaseRate2MinimumPF, 4500);
    ExpectNotices();
    tagRow(2, CaseRateTag::Second);
    EXPECT_EQ(Shown(), QStringList{"Case rate APPENDECTOMY is not allowed for PHIC Second Case Rate."});
    EXPECT_EQ(W().Tag(0), CaseRateTag::Second);
    EXPECT_EQ(W().Tag(2), CaseRateTag::None);
    tagRow(1, CaseRateTag::None);
    EXPECT_EQ(W().mshflxICD->item(1, 3)->background().color(), QColor(Qt::white));
    EXPECT_EQ(W().CaseRate1MinimumPF, 0);
}

// A saved order reopens with its coded rows, tags and doctors as it was saved.
TEST_F(CaseRateWindowTest, ReopenedOrderShowsWhatWasSaved)
{
    discharge_order::DischargeOrderRecord record = Order("S");
    discharge_order::WriteDischargeOrder(Db(), record);
    // The appendectomy stays paired with its diagnosis while it is posted to the visit.
    InsertRow("STATION..tbORMasterFile", {{"IDNUM", idNum}, {"PHICCODE", "44950"}});
    Open();
    EXPECT_EQ(W().mshflxICD->item(0, 1)->text(), "J18.9");
    EXPECT_EQ(W().mshflxICD->item(0, 3)->text(), "PNEUMONIA, O'NEIL TYPE");
    EXPECT_EQ(W().mshflxICD->item(0, 5)->text(), "PNEUMONIA, MODERATE RISK");
    EXPECT_EQ(W().mshflxICD->item(0, 6)->text(), "10,500");
    EXPECT_EQ(W().Tag(0), CaseRateTag::First);
    EXPECT_EQ(W().Tag(1), CaseRateTag::Second);
    EXPECT_EQ(W().mshflxICD->item(1, 3)->text(), "APPENDECTOMY");
    EXPECT_GE(W().mshflxICD->rowCount(), 9);
    EXPECT_EQ(W().flxCaseRate1Dr->item(0, 2)->text(), "4,500");
    EXPECT_EQ(W().mshflxPF->item(0, 1)->text(), "DR. O'HARA");
    EXPECT_EQ(W().txtRemarks->toPlainText(), "O'BRIEN'S REMARK");
    EXPECT_EQ(W().CaseRate1MinimumPF, 4500);
}

}  // namespace
