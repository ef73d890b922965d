// The slip numbers every saving window draws from the one counter row: the form per caller and switch,
// the numbers billing already holds skipped, the print buffer emptied of the drawing workstation's rows
// only, a failure midway giving everything back, and two workstations drawing at once.
#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "session/shared/database/ChargeSlipNumbers.h"
#include "tests/support/ChildProcess.h"
#include "tests/charges/Printing.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using modGlobals::SlipCaller;
using modGlobals::SlipFormats;

class SlipNumberTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1234}, {"AssessNum", 77}, {"IChargeSlip", 9}, {"OChargeSlip", 42}});
    }
    QString Counters()
    {
        const db::Recordset rs = Db().Open("SELECT ChargeSlip, AssessNum, IChargeSlip, OChargeSlip FROM PATIENT_DATA..tbERChargeSlip");
        return QStringLiteral("%1/%2/%3/%4").arg(rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3));
    }
    void BufferLine(const char* table, const QString& workstation)
    {
        InsertRow(QLatin1String(table), {{"Workstation", workstation}, {"IDNum", "2600001B"}, {"ItemID", "M0001"}});
    }
    int BufferLines(const char* table, const QString& workstation)
    {
        return Db().Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Workstation = ?").arg(QLatin1String(table)), {workstation}).Int(0);
    }
};

TEST_F(SlipNumberTest, FormsByCallerAndSwitches)
{
    const SlipFormats plain;
    const SlipFormats sevenZeros{QStringLiteral("0000000"), false, {}};
    const SlipFormats perType{QStringLiteral("0000000"), true, QStringLiteral("00000")};
    const SlipFormats fifteenAlone{{}, true, QStringLiteral("00000")};  // no NewCSlipFormat: the gate stays shut
    struct Case {
        SlipCaller caller;
        SlipFormats formats;
        const char* idNum;
        const char* number;
        const char* counters;  // ChargeSlip/AssessNum/IChargeSlip/OChargeSlip after the draw
    };
    const Case cases[] = {
        {SlipCaller::PostCharges, plain, "2600001B", "C1234T", "1235/77/9/42"},
        {SlipCaller::PostCharges, sevenZeros, "2600001B", "C1234T", "1235/77/9/42"},
        {SlipCaller::PostCharges, fifteenAlone, "2600001B", "C1234T", "1235/77/9/42"},
        {SlipCaller::PostCharges, perType, "2600001B", "ER100042", "1234/77/9/43"},
        {SlipCaller::PostCharges, perType, "2650001", "ER200009", "1234/77/10/42"},
        {SlipCaller::ReceivableUpdate, plain, "2600001B", "C1234T", "1235/77/9/42"},
        {SlipCaller::ReceivableUpdate, sevenZeros, "2600001B", "C0001234T", "1235/77/9/42"},
        {SlipCaller::ReceivableUpdate, perType, "2650001", "ER200009", "1234/77/10/42"},
        {SlipCaller::ERFee, perType, "2600001B", "C1234T", "1235/77/9/42"},
        {SlipCaller::WalkInAssessment, perType, "2600001B", "C1234T", "1235/77/9/42"},
        {SlipCaller::CashAssessment, plain, "2600001B", "ER77", "1234/78/9/42"},
        {SlipCaller::CashAssessment, sevenZeros, "2600001B", "ER77", "1234/78/9/42"},
        {SlipCaller::CashAssessment, perType, "2600001B", "ER100042", "1234/77/9/43"},
        {SlipCaller::ClinicalAssessment, plain, "2600001B", "ER77", "1234/78/9/42"},
        {SlipCaller::ClinicalAssessment, sevenZeros, "2600001B", "ER0000077", "1234/78/9/42"},
        {SlipCaller::ClinicalAssessment, perType, "2650001", "ER0000077", "1234/78/9/42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Db().Execute("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = 1234, AssessNum = 77, IChargeSlip = 9, OChargeSlip = 42");
        EXPECT_EQ(modGlobals::DrawSlipNumber(Db(), c.caller, c.formats, QLatin1String(c.idNum), "WS1"), QLatin1String(c.number));
        EXPECT_EQ(Counters(), QLatin1String(c.counters));
    }
}

TEST_F(SlipNumberTest, CounterPatterns)
{
    const struct {
        qint64 value;
        const char* pattern;
        const char* text;
    } cases[] = {{1234, "", "1234"},      {1234, "0000000", "0001234"}, {42, "00000", "00042"},
                 {1234567, "000", "1234567"}, {7, "##0", "7"},        {1234, "00-0000", "00-1234"}};
    for (const auto& c : cases)
        EXPECT_EQ(modGlobals::FormatCounter(c.value, QLatin1String(c.pattern)), QLatin1String(c.text)) << c.pattern;
}

// A number billing or the stock card already holds is skipped and stays consumed; the ER fee and the
// walk-in assessment skip too, so two slips never share a reference. The assessments' "ER" numbers are
// not billing references and are drawn as they come.
TEST_F(SlipNumberTest, NumbersInBillingAreSkipped)
{
    InsertRow("BILLING..tbBillDailyBill", {{"IDNum", "2650001"}, {"RefNum", "C1234T"}, {"ItemID", "E001"}});
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", "2600001B"}, {"RefNum", "C1235T"}, {"ItemId", "M0001"}});
    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", "2600001B"}, {"RefNum", "ER100042"}, {"ItemID", "E001"}});
    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", "2600001B"}, {"RefNum", "ER77"}, {"ItemID", "E001"}});
    const SlipFormats perType{QStringLiteral("0"), true, QStringLiteral("00000")};
    for (SlipCaller caller : {SlipCaller::PostCharges, SlipCaller::ERFee, SlipCaller::WalkInAssessment}) {
        Db().Execute("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = 1234");
        EXPECT_EQ(modGlobals::DrawSlipNumber(Db(), caller, {}, "2600001B", "WS1"), "C1236T");
        EXPECT_EQ(Counters(), "1237/77/9/42");
    }
    EXPECT_EQ(modGlobals::DrawSlipNumber(Db(), SlipCaller::PostCharges, perType, "2600001B", "WS1"), "ER100043");
    EXPECT_EQ(modGlobals::DrawSlipNumber(Db(), SlipCaller::CashAssessment, {}, "2600001B", "WS1"), "ER77");
    Db().Execute("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = 1234");
    EXPECT_EQ(modGlobals::DrawChargeSlipNumber(Db()), "C1236T");
}

// The draw empties the buffer of its form, and only of the drawing workstation's rows.
TEST_F(SlipNumberTest, TheBufferLosesOnlyTheDrawingWorkstationsRows)
{
    for (const char* table : {"PATIENT_DATA..tbERChargePrint", "PATIENT_DATA..tbERAssessPrint"}) {
        BufferLine(table, "WS1");
        BufferLine(table, "WS2");
    }
    modGlobals::DrawSlipNumber(Db(), SlipCaller::PostCharges, {}, "2600001B", "WS1");
    EXPECT_EQ(BufferLines("PATIENT_DATA..tbERChargePrint", "WS1"), 0);
    EXPECT_EQ(BufferLines("PATIENT_DATA..tbERChargePrint", "WS2"), 1);
    EXPECT_EQ(BufferLines("PATIENT_DATA..tbERAssessPrint", "WS1"), 1);
    modGlobals::DrawSlipNumber(Db(), SlipCaller::CashAssessment, {}, "2600001B", "WS2");
    EXPECT_EQ(BufferLines("PATIENT_DATA..tbERAssessPrint", "WS2"), 0);
    EXPECT_EQ(BufferLines("PATIENT_DATA..tbERAssessPrint", "WS1"), 1);
    modGlobals::DrawSlipNumber(Db(), SlipCaller::ERFee, {}, "2600001B", "WS1");
    EXPECT_EQ(BufferLines("PATIENT_DATA..tbERAssessPrint", "WS1"), 1);
}

// A hospital's buffer that keeps no workstation of its lines is emptied whole at a draw, as the hospital's
// own programs empty it, and the number is drawn all the same.
TEST_F(SlipNumberTest, ABufferWithoutAWorkstationColumnIsEmptiedWhole)
{
    for (const char* table : {"PATIENT_DATA..tbERChargePrint", "PATIENT_DATA..tbERAssessPrint"}) {
        build::DropColumn(Db(), QLatin1String(table), QStringLiteral("Workstation"));
        for (const char* item : {"M0001", "M0002"})
            InsertRow(QLatin1String(table), {{"IDNum", "2600001B"}, {"ItemID", item}});
    }
    EXPECT_EQ(modGlobals::DrawSlipNumber(Db(), SlipCaller::PostCharges, {}, "2600001B", "WS1"), "C1234T");
    EXPECT_EQ(CountRows("PATIENT_DATA..tbERChargePrint"), 0);
    EXPECT_EQ(CountRows("PATIENT_DATA..tbERAssessPrint"), 2);
    EXPECT_EQ(modGlobals::DrawSlipNumber(Db(), SlipCaller::CashAssessment, {}, "2600001B", "WS1"), "ER77");
    EXPECT_EQ(CountRows("PATIENT_DATA..tbERAssessPrint"), 0);
}

// A failure midway (the buffer cannot be emptied, the billing check cannot be made) gives the number back
// and leaves the buffer as it was, whether the draw runs in the save's transaction or alone; so does a
// counter table without its row, with a message naming the counter.
TEST_F(SlipNumberTest, AFailureMidwayLeavesNothingBehind)
{
    BufferLine("PATIENT_DATA..tbERChargePrint", "WS1");
    for (const char* failing : {"tbERChargePrint", "tbBillDailyBill"}) {
        SCOPED_TRACE(failing);
        {
            // The save's transaction, in which the draw runs; it rolls back as the error leaves the save.
            FailingStatements failure(Db(), QLatin1String(failing), FailingStatements::Transactions::Pass);
            db::Transaction save(session::Db());
            EXPECT_THROW(modGlobals::DrawSlipNumber(session::Db(), SlipCaller::PostCharges, {}, "2600001B", "WS1"), db::DbError);
        }
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_EQ(Counters(), "1234/77/9/42");
        EXPECT_EQ(BufferLines("PATIENT_DATA..tbERChargePrint", "WS1"), 1);
        {
            // Alone, the draw's own transaction gives everything back.
            FailingStatements failure(Db(), QLatin1String(failing), FailingStatements::Transactions::Pass);
            EXPECT_THROW(modGlobals::DrawSlipNumber(session::Db(), SlipCaller::PostCharges, {}, "2600001B", "WS1"), db::DbError);
        }
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_EQ(Counters(), "1234/77/9/42");
        EXPECT_EQ(BufferLines("PATIENT_DATA..tbERChargePrint", "WS1"), 1);
    }

    Db().Execute("DELETE FROM PATIENT_DATA..tbERChargeSlip");
    try {
        modGlobals::DrawSlipNumber(Db(), SlipCaller::PostCharges, {}, "2600001B", "WS1");
        ADD_FAILURE() << "drawn without a counter";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.ServerText().contains("tbERChargeSlip"));
    }
    EXPECT_EQ(BufferLines("PATIENT_DATA..tbERChargePrint", "WS1"), 1);
}

// (file, workstation, count): draws count Post Charges numbers on its own connection, one line each,
// keeping one buffer line of its own after each draw; says each number and the buffer lines it then holds.
int DrawNumbers(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    const int count = args.value(2).toInt();
    for (int i = 0; i < count; ++i) {
        const QString number = modGlobals::DrawSlipNumber(*conn, SlipCaller::PostCharges, {}, "2600001B", args.value(1));
        conn->Execute("INSERT INTO PATIENT_DATA..tbERChargePrint (Workstation, ChargeSlip) VALUES (?, ?)", {args.value(1), i});
        Say(number + u' ' + conn->Open("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ?", {args.value(1)}).Text(0));
    }
    return 0;
}
const ChildRoutineRegistration kDrawNumbers("draw-slip-numbers", DrawNumbers);

// Two workstations drawing at the same time get distinct numbers, the counter moves on by exactly the
// numbers given, and each keeps its own buffer line.
TEST_F(SlipNumberTest, TwoWorkstationsAtOnceDrawDistinctNumbers)
{
    {
        auto a = OpenSecondWorkstation();
        auto b = OpenSecondWorkstation();
        const QString fromA = modGlobals::DrawSlipNumber(*a, SlipCaller::PostCharges, {}, "2600001B", "WSA");
        a->Execute("INSERT INTO PATIENT_DATA..tbERChargePrint (Workstation, ChargeSlip) VALUES ('WSA', ?)", {fromA});
        const QString fromB = modGlobals::DrawSlipNumber(*b, SlipCaller::PostCharges, {}, "2600001B", "WSB");
        EXPECT_EQ(fromA, "C1234T");
        EXPECT_EQ(fromB, "C1235T");
        EXPECT_EQ(a->Open("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = 'WSA'").Int(0), 1);
    }
    const int each = 25;
    auto first = StartChild("draw-slip-numbers", {HospitalPath(), "WS1", QString::number(each)});
    auto second = StartChild("draw-slip-numbers", {HospitalPath(), "WS2", QString::number(each)});
    const QStringList one = FinishChild(*first), two = FinishChild(*second);
    ASSERT_EQ(one.size(), each);
    ASSERT_EQ(two.size(), each);
    QStringList all;
    for (const QString& line : one + two) {
        all << line.section(u' ', 0, 0);
        EXPECT_EQ(line.section(u' ', 1), "1") << qPrintable(line);
    }
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 2 * each);
    EXPECT_EQ(Counters(), QStringLiteral("%1/77/9/42").arg(1236 + 2 * each));
}

}  // namespace
