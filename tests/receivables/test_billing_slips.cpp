// The billing slips that write: the cash credit-memo advice (its clicks, one advice number for the items
// of a save, all or nothing, two workstations at once, the slip) and the deposit adjustment slip (its
// remarks and log row together, the slip).
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/reports/Recording.h"
#include "platform/server/EmbeddedServer.h"
#include "receivables/AdjustmentRemarksSave.h"
#include "receivables/CashCMAdviceSave.h"
#include "receivables/frmAdjustmentSlip.h"
#include "receivables/frmCashCM.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CloseBox.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"

namespace {

using receivables::frmCashCM;
using Outcome = reports::Opening::Outcome;

class BillingSlipTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        InsertRow("BILLING..tbAssessmentNum", {{"CMAdvisenum", 57}});
        idNum = build::AddErVisit(Db());
        const struct {
            const char *item, *dept;
            double quantity, amount;
        } paid[] = {{"L001", "LB", 1, 350}, {"L002", "LB", 2, 400}, {"X001", "XR", 1, 495}, {"L003", "LB", 1, 150}, {"L004", "LB", 1, 90}};
        int second = 0;
        for (const auto& p : paid)
            InsertRow("BILLING..tbCashAssessment", {{"AssessNum", "ER9"}, {"IDNum", idNum}, {"RevenueID", p.dept}, {"ItemID", p.item},
                                                    {"Quantity", p.quantity}, {"Amount", p.amount}, {"StationID", "ER"},
                                                    {"ORNumber", "OR-90"}, {"TransDate", FixedNow().addSecs(second++)}});
        InsertRow("BILLING..tbCashCMAdvise", {{"CMAdviseNum", "ER40"}, {"ORNumber", "OR-90"}, {"RevenueID", "LB"}, {"ItemID", "L003"},
                                              {"Status", "1"}});
        InsertRow("BILLING..tbCashCMAdvise", {{"CMAdviseNum", "ER41"}, {"ORNumber", "OR-90"}, {"RevenueID", "LB"}, {"ItemID", "L004"},
                                              {"Status", "2"}});
    }
    void TearDown() override
    {
        frmCashCM::Instance().close();
        ErTest::TearDown();
    }
    frmCashCM& Load()
    {
        frmCashCM& form = frmCashCM::Instance();
        form.IdNum = idNum;
        form.Patient = "SANTOS, JUAN REYES";
        form.ORNumber = "OR-90";
        form.Form_Load();
        return form;
    }
    int Row(const frmCashCM& f, const QString& item)
    {
        for (int row = 0; row < f.mshFlexCashCM->rowCount(); ++row)
            if (f.mshFlexCashCM->item(row, frmCashCM::ItemCode) && f.mshFlexCashCM->item(row, frmCashCM::ItemCode)->text() == item)
                return row;
        return -1;
    }
    QString Cell(const frmCashCM& f, int row, int column)
    {
        const QTableWidgetItem* item = f.mshFlexCashCM->item(row, column);
        return item ? item->text() : QString();
    }
    int Counter() { return Db().Open("SELECT CMAdvisenum FROM BILLING..tbAssessmentNum").Int(0); }
    int Advised() { return CountRows("BILLING..tbCashCMAdvise"); }

    QString idNum;
};

// A click ticks or unticks an item waiting for an advice, offers the reprint of a pending one, and leaves a
// processed one alone; each row shows its state's colour and picture.
TEST_F(BillingSlipTest, ClicksByStateAndMark)
{
    struct Case {
        const char* item;
        int clicks;
        const char* mark;
        QColor colour;
        bool popup;
    };
    const Case cases[] = {
        {"L001", 1, "1", QColor(0, 0x80, 0), false},
        {"L002", 2, "", QColor(Qt::black), false},
        {"L003", 1, "", QColor(0xFF, 0, 0), false},
        {"L004", 1, "", QColor(0, 0xC0, 0xC0), true},
    };
    frmCashCM& f = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const int row = Row(f, QLatin1String(c.item));
        ASSERT_GE(row, 0);
        for (int i = 0; i < c.clicks; ++i)
            f.mshFlexCashCM_Click(row);
        EXPECT_EQ(Cell(f, row, frmCashCM::Selected), QLatin1String(c.mark));
        EXPECT_EQ(f.mshFlexCashCM->item(row, frmCashCM::Description)->foreground().color(), c.colour);
        EXPECT_EQ(f.mnuReprint->isVisible(), c.popup);
        f.mnuReprint->hide();
    }
}

// Items ticked for an advice are work: the close box asks, No keeps the window and the ticks, Yes closes it.
TEST_F(BillingSlipTest, TheCloseBoxAsksBeforeTickedItemsAreDropped)
{
    frmCashCM& f = Load();
    f.show();
    QApplication::processEvents();
    const int row = Row(f, "L001");
    ASSERT_GE(row, 0);
    f.mshFlexCashCM_Click(row);
    ASSERT_EQ(Cell(f, row, frmCashCM::Selected), "1");
    Ui().Answer(ui::Button::No);
    PressTheCloseBox(f);
    EXPECT_EQ(BoxTexts(), QStringList{"Are you sure you want to leave Cash Credit Memo?"});
    EXPECT_TRUE(f.isVisible()) << "closed on No";
    EXPECT_EQ(Cell(f, row, frmCashCM::Selected), "1") << "the tick is gone";
    Ui().Answer(ui::Button::Yes);
    PressTheCloseBox(f);
    EXPECT_FALSE(f.isVisible()) << "stayed on Yes";
    EXPECT_EQ(Advised(), 2) << "nothing advised by leaving";
}

TEST_F(BillingSlipTest, ItemsOfOneSaveShareOneAdviceNumber)
{
    frmCashCM& f = Load();
    Ui().Answer(ui::Button::Ok);
    f.lblExit_Click(1);
    EXPECT_EQ(BoxTexts().last(), "Please select item(s) to Process Cash Credit Memo.");

    for (const char* item : {"L001", "L002", "X001"})
        f.mshFlexCashCM_Click(Row(f, QLatin1String(item)));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    f.lblExit_Click(1);
    EXPECT_EQ(BoxTexts().last(), "Item(s) Successfully Saved.");
    EXPECT_EQ(Counter(), 58);
    db::Recordset advised = Db().Open("SELECT ItemID, RevenueID, UnitPrice, Quantity, Amount, PatientName, UserID, Status "
                                      "FROM BILLING..tbCashCMAdvise WHERE CMAdviseNum = 'ER57' ORDER BY ItemID");
    QStringList rows;
    for (; !advised.Eof(); advised.MoveNext())
        rows << QStringLiteral("%1 %2 %3x%4=%5 %6 %7 %8")
                    .arg(advised.Text(0), advised.Text(1), advised.Text(2), advised.Text(3), advised.Text(4), advised.Text(5),
                         advised.Text(6), advised.Text(7));
    EXPECT_EQ(rows, QStringList({"L001 LB 350x1=350 SANTOS, JUAN REYES ERTEST 2", "L002 LB 200x2=400 SANTOS, JUAN REYES ERTEST 2",
                                 "X001 XR 495x1=495 SANTOS, JUAN REYES ERTEST 2"}));
    // The list shows what the server holds now: no tick left, the three items pending under ER57.
    EXPECT_EQ(Cell(f, Row(f, "L002"), frmCashCM::Status), "2");
    EXPECT_EQ(Cell(f, Row(f, "L002"), frmCashCM::AdviceNumber), "ER57");
    EXPECT_EQ(Cell(f, Row(f, "L002"), frmCashCM::Selected), "");
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& slip = Reports().Openings()[0];
    EXPECT_EQ(slip.name.section('/', -1), "CashCM_Slip.rpt");
    EXPECT_EQ(slip.values, QVariantList({"OR-90", "ER57"}));
    EXPECT_EQ(slip.caption, "CASH CREDIT MEMO PRINTING");
    EXPECT_EQ(slip.outcome, Outcome::Printed);

    // The reprint of a pending item names its own advice.
    f.mshFlexCashCM_Click(Row(f, "L004"));
    f.mnuReprintCM->trigger();
    ASSERT_EQ(Reports().Openings().size(), 2);
    EXPECT_EQ(Reports().Openings()[1].values, QVariantList({"OR-90", "ER41"}));
}

// An item advised at another workstation while the nurse ticked it: the refusal names it in words (no
// system error), and the list read again keeps her other ticks, so that the next save advises those.
TEST_F(BillingSlipTest, AnItemAdvisedMeanwhileIsNamedAndTheOtherTicksStay)
{
    frmCashCM& f = Load();
    for (const char* item : {"L001", "L002", "X001"})
        f.mshFlexCashCM_Click(Row(f, QLatin1String(item)));
    receivables::SaveCashCMAdvice(Db(), {idNum, "OR-90", "SANTOS, JUAN REYES", TestUser(), {{2, "L002", "LB", "PLATELETS", "2", "400"}}});
    ASSERT_EQ(Counter(), 58);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    f.lblExit_Click(1);
    EXPECT_EQ(Ui().PendingAnswers(), 0);
    const QString refusal = BoxTexts().last();
    EXPECT_TRUE(refusal.contains("(L002) is no longer waiting for a credit memo: it was advised meanwhile.")) << qPrintable(refusal);
    EXPECT_FALSE(refusal.contains("IT department")) << qPrintable(refusal);
    EXPECT_EQ(Counter(), 58);
    EXPECT_EQ(Cell(f, Row(f, "L002"), frmCashCM::Status), "2");
    EXPECT_EQ(Cell(f, Row(f, "L002"), frmCashCM::Selected), "");
    EXPECT_EQ(Cell(f, Row(f, "L001"), frmCashCM::Selected), "1");
    EXPECT_EQ(Cell(f, Row(f, "X001"), frmCashCM::Selected), "1");
    EXPECT_EQ(f.mshFlexCashCM->item(Row(f, "L001"), frmCashCM::Description)->foreground().color(), QColor(0, 0x80, 0));

    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    f.lblExit_Click(1);
    EXPECT_EQ(BoxTexts().last(), "Item(s) Successfully Saved.");
    QStringList advised;
    for (db::Recordset rs = Db().Open("SELECT ItemID FROM BILLING..tbCashCMAdvise WHERE CMAdviseNum = ? ORDER BY ItemID", {"ER58"});
         !rs.Eof(); rs.MoveNext())
        advised << rs.Text(0);
    EXPECT_EQ(advised, QStringList({"L001", "X001"}));
}

// A fault at any write, a quantity of 0, a missing counter, or an item advised meanwhile elsewhere: no
// advice is written and the counter stands at 57.
TEST_F(BillingSlipTest, NothingIsWrittenUnlessEverythingIs)
{
    receivables::CashCMAdviceInput in{idNum, "OR-90", "SANTOS, JUAN REYES", TestUser(),
                                      {{1, "L001", "LB", "CBC", "1", "350"}, {2, "L002", "LB", "PLATELETS", "2", "400"}}};
    for (const char* step : {"tbAssessmentNum", "spCash_SaveCMAdvise"}) {
        SCOPED_TRACE(step);
        FailingStatements failing(Db(), QLatin1String(step), FailingStatements::Transactions::Pass);
        failing.PassFirst(QLatin1String(step) == QLatin1String("spCash_SaveCMAdvise") ? 1 : 0);
        EXPECT_ANY_THROW(receivables::SaveCashCMAdvice(failing, in));
        EXPECT_GE(failing.Failures(), 1);
    }
    EXPECT_EQ(Counter(), 57);
    EXPECT_EQ(Advised(), 2);

    auto zero = in;
    zero.items[1].quantity = "0";
    EXPECT_THROW(receivables::SaveCashCMAdvice(Db(), zero), receivables::CashCMItemRefused);
    auto elsewhere = in;
    elsewhere.items.push_back({3, "L004", "LB", "PENDING", "1", "90"});
    EXPECT_THROW(receivables::SaveCashCMAdvice(Db(), elsewhere), receivables::CashCMItemRefused);
    EXPECT_EQ(Counter(), 57);
    EXPECT_EQ(Advised(), 2);

    Db().Execute("DELETE FROM BILLING..tbAssessmentNum");
    EXPECT_ANY_THROW(receivables::SaveCashCMAdvice(Db(), in));
    EXPECT_EQ(Advised(), 2);
}

// A quantity, amount or unit price the advice cannot keep is refused naming the item, not in the server's
// words, and nothing is written; as the window shows it for stored numbers out of its range.
TEST_F(BillingSlipTest, NumbersTheAdviceCannotKeepAreRefusedNamingTheItem)
{
    const struct {
        const char* what;
        const char* quantity;
        const char* amount;
        const char* refusal;
    } cases[] = {
        {"a quantity too small to keep", "1e-300", "350", "CBC (L001) cannot be advised: its quantity, 1e-300, is out of range."},
        {"a quantity too large to keep", "1e+300", "350", "CBC (L001) cannot be advised: its quantity, 1e+300, is out of range."},
        // A DECIMAL(12,4) keeps eight digits before the point: 10^8 is the least it refuses, and a quantity
        // that rounds up to it at the fourth place is refused as well.
        {"the least quantity past eight digits", "100000000", "350", "CBC (L001) cannot be advised: its quantity, 100000000, is out of range."},
        {"a quantity that rounds up past eight digits", "99999999.99995", "350",
         "CBC (L001) cannot be advised: its quantity, 99999999.99995, is out of range."},
        {"an amount too large to keep", "1", "1e+300", "CBC (L001) cannot be advised: its amount, 1e+300, for a quantity of 1 is out of range."},
        {"a unit price too large to keep", "0.0001", "900000000000000",
         "CBC (L001) cannot be advised: its amount, 900000000000000, for a quantity of 0.0001 is out of range."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const receivables::CashCMAdviceInput in{idNum, "OR-90", "SANTOS, JUAN REYES", TestUser(),
                                                {{1, "L002", "LB", "PLATELETS", "2", "400"}, {2, "L001", "LB", "CBC", c.quantity, c.amount}}};
        try {
            receivables::SaveCashCMAdvice(Db(), in);
            ADD_FAILURE() << "advised";
        } catch (const receivables::CashCMItemRefused& refused) {
            EXPECT_STREQ(refused.what(), c.refusal);
        }
    }
    EXPECT_EQ(Counter(), 57);
    EXPECT_EQ(Advised(), 2);

    // What the server keeps and the advice cannot: the least quantity a DECIMAL(12,4) holds (it keeps no 1e-300)
    // under an amount whose unit price would be past any money.
    Db().Execute("UPDATE BILLING..tbCashAssessment SET Quantity = 0.0001, Amount = 900000000000000 WHERE ItemID = 'L001'");
    frmCashCM& f = Load();
    f.mshFlexCashCM_Click(Row(f, "L001"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    f.lblExit_Click(1);
    EXPECT_TRUE(BoxTexts().last().contains(" (L001) cannot be advised: its amount, 900000000000000, for a quantity of 0.0001 is out of range.")) << BoxTexts().last().toStdString();
    EXPECT_EQ(Counter(), 57);
    EXPECT_EQ(Advised(), 2);

    // The largest quantity a DECIMAL(12,4) keeps is advised, and stored as it was given.
    const QString number = receivables::SaveCashCMAdvice(
        Db(), {idNum, "OR-90", "SANTOS, JUAN REYES", TestUser(), {{1, "L001", "LB", "CBC", "99999999.9999", "350"}}});
    EXPECT_EQ(Db().Open("SELECT Quantity FROM BILLING..tbCashCMAdvise WHERE CMAdviseNum = ?", {number}).Number(0), 99999999.9999);
}

// (file, item): advises one item on a workstation of its own and says the advice's number.
int AdviseOneItem(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    const QString number = receivables::SaveCashCMAdvice(
        *conn, {args.value(2), "OR-90", "SANTOS, JUAN REYES", "ERTEST", {{1, args.value(1), "LB", "ITEM", "1", "100"}}});
    Say(number);
    return 0;
}
const ChildRoutineRegistration kAdviseOneItem("advise-one-item", AdviseOneItem);

TEST_F(BillingSlipTest, TwoWorkstationsSavingAtOnceDrawDistinctNumbers)
{
    auto first = StartChild("advise-one-item", {HospitalPath(), "L001", idNum});
    auto second = StartChild("advise-one-item", {HospitalPath(), "L002", idNum});
    QStringList numbers = FinishChild(*first) + FinishChild(*second);
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({"ER57", "ER58"}));
    EXPECT_EQ(Counter(), 59);
}

class AdjustmentSlipTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        idNum = build::AddErVisit(Db());
    }
    QString Stored()
    {
        return Db().Open("SELECT ISNULL(AdjustmentRemarks, '') FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?", {idNum}).Text(0);
    }
    int Logged(const QString& remarks)
    {
        return Db().Open("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = ?", {remarks}).Int(0);
    }
    QString idNum;
};

TEST_F(AdjustmentSlipTest, RemarksSavedLoggedAndPrinted)
{
    struct Case {
        const char* what;
        QString visit;  // empty: the test's visit
        const char* remarks;
        bool signIn;
        bool stored, logged, printed;
    };
    const Case cases[] = {
        {"an apostrophe", {}, "DON'T REFUND", true, true, true, true},
        {"empty remarks", {}, "", true, true, true, true},
        {"validation cancelled", {}, "CANCELLED", false, false, false, false},
        {"no ER master row", "2699999B", "NOWHERE", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString visit = c.visit.isEmpty() ? idNum : c.visit;
        const auto before = Reports().Openings().size();
        const QString previous = Stored();
        Ui().OnModal("frmAdjustmentSlip", [&](QDialog& dialog) {
            auto& slip = static_cast<receivables::frmAdjustmentSlip&>(dialog);
            EXPECT_EQ(slip.windowTitle(), "Adjustment Slip Printing - SANTOS, JUAN REYES");
            slip.txtRemarks->setPlainText(QLatin1String(c.remarks));
            ScriptValidation(c.signIn);
            if (!c.visit.isEmpty())
                Ui().Answer(ui::Button::Ok);
            if (c.printed)
                Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog&) {});
            slip.cmdSavePrint_Click();
            if (!c.printed)
                dialog.reject();
        });
        receivables::frmAdjustmentSlip::Show("SANTOS, JUAN REYES", visit);
        EXPECT_EQ(Stored(), c.stored ? QLatin1String(c.remarks) : previous);
        EXPECT_EQ(Logged(QStringLiteral("Print Adjustment Slip: Remarks - ") + QLatin1String(c.remarks)), c.logged ? 1 : 0);
        EXPECT_EQ(Reports().Openings().size(), before + (c.printed ? 1 : 0));
        if (c.printed) {
            const reports::Opening& slip = Reports().Openings().last();
            EXPECT_EQ(slip.name.section('/', -1), "AdjustmentSlip.RPT");
            EXPECT_EQ(slip.values.value(1), "SANTOS, JUAN REYES");
            EXPECT_EQ(slip.values.value(2), QLatin1String(c.remarks));
            EXPECT_EQ(slip.caption, "Deposit Adjustment Slip");
            EXPECT_EQ(slip.outcome, Outcome::ShownModal);
        }
    }
    // The stored remarks come back at the next load.
    Ui().OnModal("frmAdjustmentSlip", [](QDialog& dialog) {
        EXPECT_EQ(static_cast<receivables::frmAdjustmentSlip&>(dialog).txtRemarks->toPlainText(), "");
        dialog.reject();
    });
    receivables::frmAdjustmentSlip::Show("SANTOS, JUAN REYES", idNum);
}

// A fault in the log row leaves the remarks as they were.
TEST_F(AdjustmentSlipTest, AFailingLogRowLeavesTheRemarks)
{
    receivables::SaveAdjustmentRemarks(Db(), {idNum, "FIRST", TestUser()});
    FailingStatements failing(Db(), QStringLiteral("tbStationLogs"), FailingStatements::Transactions::Pass);
    EXPECT_THROW(receivables::SaveAdjustmentRemarks(failing, {idNum, "SECOND", TestUser(), "FIRST"}), db::DbError);
    EXPECT_EQ(failing.Failures(), 1);
    EXPECT_EQ(Stored(), "FIRST");
}

}  // namespace
