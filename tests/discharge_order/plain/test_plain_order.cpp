// The discharge order without case rates: its state at opening, the pickers' limits, the send with its
// additional fee in one transaction, the revocation, and the window closing on an order billing took.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <functional>
#include <vector>

#include "components/personfinder/PersonFinder.h"
#include "discharge_order/data/DischargeNotice.h"
#include "discharge_order/plain/PlainOrderSend.h"
#include "discharge_order/plain/frmHBPS.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/discharge_order/DischargeOrderFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/Keys.h"
#include "tests/support/ReasonRefusals.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using namespace discharge_order;

class PlainOrderTest : public DischargeOrderTest {
protected:
    void SetUp() override
    {
        DischargeOrderTest::SetUp();
        session::DischargeOrder().ERDOrderCaseRate = false;
    }
    void TearDown() override
    {
        window.reset();
        DischargeOrderTest::TearDown();
    }
    // The window as the chart opens it for its stay, the name as the chart's header shows it.
    frmHBPS& Open(const QString& stay = {})
    {
        window = std::make_unique<frmHBPS>();
        window->Form_Load(stay.isEmpty() ? idNum : stay, "SANTOS, JUAN REYES ");
        return *window;
    }
    void SaveNotice(const QString& state, const QVariant& operationDate) { SaveNoticeOf(idNum, state, operationDate); }
    void SaveNoticeOf(const QString& id, const QString& state, const QVariant& operationDate)
    {
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?", {id});
        Db().Execute("INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, RECORDSTATUS, NoticeDate, OrderedDate, BillUpTo, OperationDate, "
                     "FinalDiagnosis, Procedures, MedicalFees, Remarks) VALUES (?, ?, ?, ?, ?, ?, 'DENGUE', 'SUTURING', 'DR. CRUZ 500', 'OK')",
                     {id, state, FixedNow().addSecs(-600), FixedNow().addSecs(-7200), FixedNow(), operationDate});
    }
    std::unique_ptr<frmHBPS> window;
};

// The order's state sets the buttons and the notice-date panel; the saved texts and dates fill the window,
// the operation's fields only with an operation date.
TEST_F(PlainOrderTest, CheckNoticeByState)
{
    const struct {
        const char* state;  // nullptr: no order
        bool send, revoke;
        bool noticeDate;
    } cases[] = {
        {nullptr, true, false, false}, {"P", false, false, true}, {"F", true, true, true},
        {"R", false, false, false},    {"S", true, false, false}, {"Y", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "none");
        if (c.state)
            SaveNotice(c.state, QString(c.state) == "S" ? QVariant() : QVariant(FixedNow().addSecs(-3600)));
        Open();
        EXPECT_EQ(window->Command1[1]->isEnabled(), c.send);
        EXPECT_EQ(window->cmdRevoke->isEnabled(), c.revoke);
        EXPECT_EQ(window->StatusPanels[5]->text(), c.noticeDate ? NoticeDateText(FixedNow().addSecs(-600)) : QString());
        EXPECT_EQ(window->NoticeState, c.state ? c.state : "");
        if (!c.state) {
            EXPECT_TRUE(window->optWithOperation[1]->isChecked());
            EXPECT_FALSE(window->txtOperation->isEnabled());
            EXPECT_EQ(window->dtpOrder->date(), FixedNow().date());
            EXPECT_EQ(window->dtpBillDate->date(), FixedNow().date());
            continue;
        }
        const bool operation = QString(c.state) != "S";
        EXPECT_EQ(window->optWithOperation[0]->isChecked(), operation);
        EXPECT_EQ(window->txtOperation->isEnabled(), operation);
        EXPECT_EQ(window->txtOperation->text(), operation ? "SUTURING" : "");
        EXPECT_EQ(window->txtMedDiagnosis->toPlainText(), "DENGUE");
        EXPECT_EQ(window->txtMedicalFees->toPlainText(), "DR. CRUZ 500");
        EXPECT_EQ(QDateTime(window->dtpOrder->date(), window->dtpOrderTime->time()), FixedNow().addSecs(-7200));
    }
}

// What the chart loaded: an order on file shows the billing date of the record read again at opening
// (billing may have closed the account since the chart loaded it), nothing while it is not billed; a new
// order of an in-patient starts from the admission's final diagnosis and procedures, a visit's from empty
// boxes (a visit's history keeps no final diagnosis).
TEST_F(PlainOrderTest, LoadedAdmissionAtOpening)
{
    session::CreateFamilyComponents();
    session::SetUpCodeSearch();
    session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    PersonFinder::clsPatientSearch& search = *session::App().components.PatientSearch(PickKeyForTests());
    const QString admission = build::AddAdmission(Db(), {.AdmDate = FixedNow().addDays(-3)});
    Db().Execute("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = 'CAP, MODERATE RISK', Procedures = 'THORACENTESIS' WHERE IDNum = ?",
                 {admission});
    const QDateTime billed = FixedNow().addSecs(-1800);
    const struct {
        bool inPatient, onFile, billed;
        QString diagnosis, operation;
    } cases[] = {
        {true, false, false, "CAP, MODERATE RISK", "THORACENTESIS"},
        {false, false, false, "", ""},
        {true, true, true, "DENGUE", "SUTURING"},
        {true, true, false, "DENGUE", "SUTURING"},
        {false, true, true, "DENGUE", "SUTURING"},
        {false, true, false, "DENGUE", "SUTURING"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.inPatient ? "in-patient" : "visit", c.onFile ? "on file" : "new", c.billed ? "billed" : "").toStdString());
        const QString chartId = c.inPatient ? admission : idNum;
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
        Db().Execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL");
        Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = NULL");
        ASSERT_TRUE(search.ValidateAdmission(admission));
        ASSERT_TRUE(search.PatientClass.clsOutPatient.OpenOutPatient(idNum));
        if (c.onFile)
            SaveNoticeOf(chartId, "F", QVariant(FixedNow().addSecs(-3600)));
        if (c.billed)  // after the chart loaded the record
            Db().Execute(c.inPatient ? "UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?"
                                     : "UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IDNum = ?",
                         {billed, chartId});
        Open(chartId);
        EXPECT_EQ(window->StatusPanels[3]->text(), c.billed ? NoticeDateText(billed) : QString());
        EXPECT_EQ(window->txtMedDiagnosis->toPlainText(), c.diagnosis);
        EXPECT_EQ(window->txtOperation->text(), c.operation);
        EXPECT_EQ(window->txtOperation->isEnabled(), c.onFile);
    }
}

// The order and operation dates lie between the visit's admission day and today; the bill-up-to date
// has no latest day.
TEST_F(PlainOrderTest, DateLimits)
{
    Open();
    window->ApplyDateLimits();  // as leaving a picker does
    window->dtpOrder->setDate(FixedNow().date().addDays(-1));
    EXPECT_EQ(window->dtpOrder->minimumDate(), FixedNow().date().addDays(-1));
    EXPECT_EQ(window->dtpOrder->maximumDate(), FixedNow().date());
    EXPECT_EQ(window->dtpOperation->maximumDate(), FixedNow().date());
    window->dtpOrder->setDate(FixedNow().date().addDays(-5));
    EXPECT_EQ(window->dtpOrder->date(), FixedNow().date().addDays(-1));
    window->dtpBillDate->setDate(FixedNow().date().addDays(3));
    EXPECT_EQ(window->dtpBillDate->date(), FixedNow().date().addDays(3));
}

// Send: the thirteen values, the operation text only with "Yes" but its date in both cases, also when the
// text was typed under "Yes" before the user chose "No"; the texts as typed, apostrophes turned to
// backquotes at the keys and pasted ones kept whole.
TEST_F(PlainOrderTest, SendWritesTheThirteenValues)
{
    const struct {
        const char* what;
        std::vector<int> clicks;  // the options clicked in turn, the text typed after the first
        bool withOperation;
    } cases[] = {{"Yes", {0}, true}, {"No", {1}, false}, {"typed under Yes, then No", {0, 1}, false}};
    for (const auto& c : cases) {
        const bool withOperation = c.withOperation;
        SCOPED_TRACE(c.what);
        Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?", {idNum});
        Open();
        window->optWithOperation[size_t(c.clicks.front())]->click();
        Type(*window->txtOperation, "i'nd");
        for (size_t i = 1; i < c.clicks.size(); ++i)
            window->optWithOperation[size_t(c.clicks[i])]->click();
        window->txtMedDiagnosis->setPlainText("O'NEIL'S FEVER");
        window->txtMedicalFees->setPlainText("DR. CRUZ 500");
        window->txtRemarks->setPlainText("");
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        window->Command1_Click(1);
        EXPECT_EQ(BoxTexts().last(), "Discharge order successfully saved");
        EXPECT_EQ(window->result(), int(QDialog::Accepted));
        EXPECT_EQ(Rows("SELECT RECORDSTATUS, UserID, FinalDiagnosis, Procedures, MedicalFees, Remarks, PatientName, PatientType, "
                       "CASE WHEN OperationDate IS NULL THEN 'no date' ELSE 'dated' END FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"),
                  QStringList{"F|" + TestUser() + "|O'NEIL'S FEVER|" + (withOperation ? "I`ND" : "") + "|DR. CRUZ 500||SANTOS, JUAN REYES|O|dated"});
    }
    PlainOrder order;
    order.IdNum = idNum;
    EXPECT_EQ(PlainNoticeArguments(order, FixedNow()).size(), 13);
}

// The send and the additional ER fee commit together: a failing fee leaves no notice, says why and keeps
// the window open; a validation without a user sends nothing.
TEST_F(PlainOrderTest, FailingERFeeLeavesNoNotice)
{
    SetSwitch("ERFeeOnDCRNotice", "1");
    InsertRow("STATION..tbERAdditionalFee", {{"ItemID", "E009"}, {"Amount", 150}});
    Open();
    ScriptValidation(false);
    window->Command1_Click(1);
    EXPECT_EQ(NoticeStatus(), "");
    {
        FailingStatements failing(Db(), "AddAdditionalERFee", FailingStatements::Transactions::Pass);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        window->Command1_Click(1);
    }
    EXPECT_EQ(BoxTexts().last(), "Error while saving Discharge Order. \n\n" + FailingStatements::Text());
    EXPECT_EQ(NoticeStatus(), "");
    EXPECT_NE(window->result(), int(QDialog::Accepted));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    window->Command1_Click(1);
    EXPECT_EQ(NoticeStatus(), "F");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ?"), QStringList{"1"});
}

// Half of a pasted emoji in any box the notice carries is refused naming that box, not the notice's
// argument; nothing is sent and the window stays open.
TEST_F(PlainOrderTest, ADamagedCharacterIsRefusedNamingItsBox)
{
    const QString damaged = QStringLiteral("DENGUE ") + QChar(0xDE00);
    const struct {
        const char* box;
        std::function<void(frmHBPS&)> type;
    } cases[] = {
        {"the diagnosis", [&](frmHBPS& w) { w.txtMedDiagnosis->setPlainText(damaged); }},
        {"the operation procedure",
         [&](frmHBPS& w) {
             w.optWithOperation[0]->click();
             w.txtOperation->setText(damaged);
         }},
        {"the fees", [&](frmHBPS& w) { w.txtMedicalFees->setPlainText(damaged); }},
        {"the remarks", [&](frmHBPS& w) { w.txtRemarks->setPlainText(damaged); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Open();
        c.type(*window);
        // Refused before anyone is asked to sign: no sign-in is scripted.
        Ui().Answer(ui::Button::Ok);
        window->Command1_Click(1);
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("A damaged character (as text pasted from elsewhere can bring) in %1 cannot be "
                                                    "saved. Nothing was saved; please type it again.")
                                         .arg(QLatin1String(c.box)));
        EXPECT_NE(window->result(), int(QDialog::Accepted));
        EXPECT_EQ(NoticeStatus(), "");
    }
}

// Revoking here deletes no coded data, whatever the site keeps, and billing takes the order back.
TEST_F(PlainOrderTest, RevokeDeletesNothing)
{
    WriteDischargeOrder(Db(), Order("S"));
    const QStringList kept = Fees() + Diagnoses() + Coded();
    Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'F' WHERE IDNUM = ?", {idNum});
    Open();
    ASSERT_TRUE(window->cmdRevoke->isEnabled());
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    window->cmdRevoke_Click();
    EXPECT_EQ(BoxTexts(), (QStringList{"Are you sure you want to revoke the Discharge Order?", "Discharge order was successfully revoked."}));
    EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Warning);
    EXPECT_EQ(NoticeStatus(), "S");
    EXPECT_EQ(Fees() + Diagnoses() + Coded(), kept);
}

// The reason typed with the signature goes to billing, which keeps it in a column of its own length: one it
// cannot keep, damaged or too long, is named with its box, and the order stays sent.
TEST_F(PlainOrderTest, AReasonTheServerCannotKeepIsNamedAndNothingIsRevoked)
{
    WriteDischargeOrder(Db(), Order("S"));
    Db().Execute("UPDATE STATION..tbNurseDischargeNotice SET RECORDSTATUS = 'F' WHERE IDNUM = ?", {idNum});
    const QStringList everything = Everything();
    const int limit = Db().Open("SELECT COL_LENGTH('BILLING..tbBillRevokedHBPS', 'Reason')").Int(0);
    ASSERT_GT(limit, 0);
    const QList<reason_refusals::Case> cases = reason_refusals::Cases(limit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        ASSERT_TRUE(window->cmdRevoke->isEnabled());
        Ui().Answer(ui::Button::Yes);
        ScriptValidationWithReason(c.reason);
        Ui().Answer(ui::Button::Ok);
        window->cmdRevoke_Click();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_NE(window->result(), int(QDialog::Accepted));
        EXPECT_EQ(NoticeStatus(), "F");
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM BILLING..tbBillRevokedHBPS WHERE IDNum = ?"), QStringList{"0"});
        EXPECT_EQ(Everything(), everything);
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(Ui().PendingModals(), QStringList());
    }
}

// An order billing already took closes the window at the timer's first tick.
TEST_F(PlainOrderTest, ForwardedOrderClosesAtTheTick)
{
    SaveNotice("Y", QVariant());
    Open();
    Ui().Answer(ui::Button::Ok);
    window->Timer1_Timer();
    EXPECT_EQ(BoxTexts(), QStringList{"The patient`s Processing Sheet has been forwarded to Billing."});
    EXPECT_EQ(window->result(), int(QDialog::Rejected));
}

// "Adjustment Slip" shows only where the site uses it, and opens the slip for the visit.
TEST_F(PlainOrderTest, AdjustmentSlipWhereTheSiteUsesIt)
{
    Open();
    EXPECT_FALSE(window->cmdAdjustment->isVisibleTo(window.get()));
    SetSwitch("ERAdjustmentSlip", "1");
    Open();
    ASSERT_TRUE(window->cmdAdjustment->isVisibleTo(window.get()));
    Ui().OnModal("frmAdjustmentSlip", [](QDialog& slip) { slip.reject(); });
    window->cmdAdjustment->click();
    EXPECT_EQ(Ui().ModalsRun(), QStringList{"frmAdjustmentSlip"});
}

}  // namespace
