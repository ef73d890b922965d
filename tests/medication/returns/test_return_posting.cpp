// The posting of a return, or its sending as return requests, as one transaction: what each mode writes,
// the values the server gets, the credit memo numbers, the refusals and a failure at every step.
#include <optional>

#include "charges/posting/SlipLineHeld.h"
#include "components/login/SharedConnection.h"
#include "medication/returns/ReturnPosting.h"
#include "medication/returns/ReturnsData.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "session/shared/database/SchemaHelpers.h"
#include "tests/medication/returns/ReturnsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/WithoutAssumedNames.h"

using namespace medication::returns;

namespace {

TEST_F(ReturnsTest, EachModeAndKindWritesItsOwnRows)
{
    struct Case {
        bool supplies;
        bool request;
        const char* written;
        const char* revenue;
        QVariant posted;  // the communication row's isPosted
    };
    const Case cases[] = {
        {false, false, "card 2 log 2 comm 2 adjust 2 staged 2", "PC", 1},
        {true, false, "card 1 log 1 comm 1 adjust 1 staged 1", "CC", 1},
        {false, true, "card 0 log 0 comm 2 adjust 0 staged 0", "PC", QVariant()},
        {true, true, "card 0 log 0 comm 1 adjust 0 staged 0", "CC", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.supplies ? "supplies" : "medicines", c.request ? "request" : "direct").toStdString());
        for (const char* table : {"INVENTORY..TBPHARMACOMMUNICATION", "STATION..tbNurseLogBook", "STATION..tbBillAdjustInfo",
                                  "INVENTORY..tbPharmaCMPrint", "INVENTORY..tbInvCounter"})
            Db().Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        Db().Execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockcard WHERE TransType = 'C'"));
        ReturnPostingInput in = Input(c.supplies, c.request);
        if (c.supplies)
            in.lines = {Line(1, "C0001T", "20001", "3", "1", "95.00")};
        else
            in.lines = {Line(1, "C0001T", "10001", "10", "2", "12.00"), Line(2, "C0002T ", "10001", "4", "4", "24.00")};
        const ReturnPostingResult posted = PostReturn(Db(), Drug(), in);
        EXPECT_EQ(posted.creditMemo, "CM000001");
        EXPECT_EQ(Written(), c.written);
        EXPECT_EQ(CounterNow(), 2) << "the counter advances once per posting, in both modes";
        // Every column of each line's communication row: the line's slip, item, quantities and amount as the
        // window showed them, the posting's number, user, station and reason, and the server's clock.
        const QStringList lines = c.supplies ? QStringList{"C0001T 20001 3 1 95"} : QStringList{"C0001T 10001 10 2 12", "C0002T 10001 4 4 24"};
        QStringList read;
        for (db::Recordset rs = Db().Open("SELECT IDNum, RevenueID, ItemID, ChargeSlip, CreditMemo, QtyIssued, QtyReturned, Amount, "
                                          "RequestDate, UserID, StationID, Remarks, RecordStatus, isPosted "
                                          "FROM INVENTORY..TBPHARMACOMMUNICATION ORDER BY ChargeSlip");
             !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.Text("IDNum"), idNum);
            EXPECT_EQ(rs.Text("RevenueID"), c.revenue);
            read.append(QStringLiteral("%1 %2 %3 %4 %5").arg(rs.Text("ChargeSlip"), rs.Text("ItemID"), rs.Text("QtyIssued"), rs.Text("QtyReturned"),
                                                             rs.Text("Amount")));
            EXPECT_EQ(rs.Text("CreditMemo"), "CM000001");
            EXPECT_EQ(rs.Date("RequestDate"), FixedNow());
            EXPECT_EQ(rs.Text("UserID"), TestUser());
            EXPECT_EQ(rs.Text("StationID"), "ER");
            EXPECT_EQ(rs.Text("Remarks"), "NOT USED");
            // A direct return's row is no open request to any check of the visit's returns.
            EXPECT_EQ(rs.Text("RecordStatus"), c.request ? "" : "P");
            EXPECT_EQ(rs.Value("isPosted").isNull(), c.posted.isNull());
            if (!c.posted.isNull()) {
                EXPECT_EQ(rs.Value("isPosted").toInt(), c.posted.toInt());
            }
        }
        EXPECT_EQ(read.join(" | "), lines.join(" | "));
        if (c.request)
            continue;
        for (db::Recordset rs = Db().Open("SELECT RevenueID, StationID, ReferenceNum, ItemID FROM STATION..tbNurseLogBook"); !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.Text(0), c.revenue);
            EXPECT_EQ(rs.Text(1), "ER") << "the station is stamped on the return's log-book row";
            EXPECT_EQ(rs.Text(2), c.supplies ? "C0001T" : rs.Text(2));
        }
        EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE TransType = 'C' AND Remarks = 'NOT USED' AND CreditMemoNum = 'CM000001'").Int(0),
                  c.supplies ? 1 : 2);
        db::Recordset adjust = Db().Open("SELECT RevenueID, Amount, Quantity, RefNum, Remarks, SupervisorID FROM STATION..tbBillAdjustInfo ORDER BY AdjustID");
        EXPECT_EQ(adjust.Text(0), c.revenue);
        EXPECT_EQ(adjust.Number(1), c.supplies ? 95 : 12);
        EXPECT_EQ(adjust.Number(2), c.supplies ? 1 : 2);
        EXPECT_EQ(adjust.Text(3), "CM000001");
        EXPECT_EQ(adjust.Text(4), "NOT USED");
    }
}

TEST_F(ReturnsTest, TheStockCardGetsItsTwentyEightPositionsAndTheRequestTwelveOrThirteenValues)
{
    ReturnPostingInput in = Input(false, false);
    const ReturnLine line = Line(1, " C0001T ", "10001 ", "10", " 2", "12.00");
    const QVariantList card = StockCardValues(in, line, QStringLiteral("12/14/2026 09:30:00"), QStringLiteral("CM000007"));
    ASSERT_EQ(card.size(), 28);
    const QVariant omitted;
    const QVariantList expected{hospNum, idNum, "10001 ", "12/14/2026 09:30:00", "C0001T", 2.0, 10.0, 12.0, TestUser(), QString(),
                                "D001", "20", QString(), "ER-3", 1, "PC", "PC", omitted, "C", omitted, omitted, omitted,
                                omitted, 2, "CM000007", 0, omitted, TestUser()};
    for (int position = 0; position < 28; ++position) {
        EXPECT_EQ(card[position].isValid(), expected[position].isValid()) << "position " << position + 1;
        if (expected[position].isValid()) {
            EXPECT_EQ(card[position].toString(), expected[position].toString()) << "position " << position + 1;
        }
    }
    struct Case {
        int params;
        qsizetype values;
    };
    for (const Case c : {Case{12, 12}, Case{13, 13}, Case{0, 12}}) {
        in.communicationParams = c.params;
        const QVariantList comm = CommunicationValues(in, Line(1, "C0001T", "10001", " ", "", " "), QStringLiteral("CM000007"));
        ASSERT_EQ(comm.size(), c.values) << c.params;
        EXPECT_EQ(comm.mid(4, 3), (QVariantList{0.0, 0.0, 0.0})) << "empty cells go as 0 (an amount that is no number is refused, below)";
        EXPECT_EQ(comm[9].toString(), "");
        if (c.values == 13) {
            EXPECT_EQ(comm[12].toString(), "NOT USED");
        }
    }
    // The embedded procedure declares the remarks: the window asks its count and sends thirteen.
    EXPECT_EQ(modGlobals::GetProcedureParamCount(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile")), 13);
}

TEST_F(ReturnsTest, TheNumberSkipsThoseOnTheStockCardOrInRequests)
{
    struct Case {
        QStringList onCard;
        QStringList inRequests;
        const char* drawn;
        double counterAfter;
    };
    const Case cases[] = {
        {{}, {}, "CM000001", 2},
        {{"CM000001"}, {}, "CM000002", 3},
        {{"CM000001"}, {"CM000002"}, "CM000003", 4},
        {{}, {"CM000001", "CM000002", "CM000003"}, "CM000004", 5},
    };
    for (const Case& c : cases) {
        Db().Execute(QStringLiteral("DELETE FROM INVENTORY..tbInvCounter"));
        Db().Execute(QStringLiteral("DELETE FROM INVENTORY..TBPHARMACOMMUNICATION"));
        Db().Execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockcard WHERE TransType = 'C'"));
        for (const QString& number : c.onCard)
            InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", "OTHER"}, {"ItemId", "10001"}, {"TransType", "C"}, {"CreditMemoNum", number}});
        for (const QString& number : c.inRequests)
            InsertRow("INVENTORY..TBPHARMACOMMUNICATION", {{"IDNum", "OTHER"}, {"CreditMemo", number}, {"RecordStatus", "R"}});
        ReturnPostingInput in = Input(false, true);
        in.lines = {Line(1, "C0001T", "10001", "10", "1", "6.00"), Line(2, "C0001T", "10002", "2", "1", "14.00")};
        EXPECT_EQ(PostReturn(Db(), Drug(), in).creditMemo, c.drawn);
        EXPECT_EQ(CounterNow(), c.counterAfter);
        EXPECT_EQ(Db().Open("SELECT COUNT(DISTINCT CreditMemo) FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNum = ?", {idNum}).Int(0), 1);
    }
}

TEST_F(ReturnsTest, ALineAskingBackNothingOrMoreThanItsSlipHoldsOrAlreadyRequestedIsRefusedWithNothingWritten)
{
    // Two of slip C0001T's paracetamol came back already; a request for one of C0002T's is open.
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", idNum}, {"ItemId", "10001"}, {"RefNum", "C0001T"}, {"TransType", "C"},
                                            {"Quantity", 2}, {"CreditMemoNum", "CM000009"}});
    InsertRow("INVENTORY..TBPHARMACOMMUNICATION", {{"IDNum", idNum}, {"ItemID", "10001"}, {"ChargeSlip", "C0002T"}, {"QtyReturned", 1},
                                                   {"RecordStatus", ""}});
    struct Case {
        bool request;
        ReturnLine line;
        std::optional<ReturnRefused::Reason> refused;
    };
    const Case cases[] = {
        {false, Line(3, "C0001T", "10001", "10", "9", "54.00"), ReturnRefused::Reason::MoreThanHeld},
        {false, Line(3, "C0001T", "10001", "10", "8", "48.00"), std::nullopt},
        {false, Line(4, "C0002T", "10001", "4", "1", "6.00"), ReturnRefused::Reason::PendingRequest},
        {true, Line(4, "C0002T", "10001", "4", "1", "6.00"), ReturnRefused::Reason::PendingRequest},
        {true, Line(5, "C0001T", "20001", "3", "4", "380.00"), ReturnRefused::Reason::MoreThanHeld},
        // No window sends these: a negative quantity would charge the items again and credit the bill for
        // them, and 0 or a text would be written as 0.
        {false, Line(6, "C0001T", "10001", "10", "-3", "-18.00"), ReturnRefused::Reason::NoQuantity},
        {false, Line(6, "C0001T", "10001", "10", "0", "0.00"), ReturnRefused::Reason::NoQuantity},
        {true, Line(6, "C0001T", "10001", "10", "abc", "6.00"), ReturnRefused::Reason::NoQuantity},
        {false, Line(6, "C0001T", "10001", "10", "2abc", "12.00"), ReturnRefused::Reason::NoQuantity},
        {false, Line(6, "C0001T", "10001", "10", " ", "6.00"), ReturnRefused::Reason::NoQuantity},
        {false, Line(6, "C0001T", "20001", "3", " 1.5 ", "142.50"), std::nullopt},
    };
    for (const Case& c : cases) {
        const QString before = Written();
        const double counter = CounterNow();
        ReturnPostingInput in = Input(false, c.request);
        in.lines = {Line(1, "C0001T", "10002", "2", "1", "14.00"), c.line};
        if (!c.refused) {
            EXPECT_NO_THROW(PostReturn(Db(), Drug(), in));
            continue;
        }
        try {
            PostReturn(Db(), Drug(), in);
            ADD_FAILURE() << "row " << c.line.row << " was not refused";
        } catch (const ReturnRefused& refused) {
            EXPECT_EQ(refused.reason, *c.refused);
            EXPECT_EQ(refused.row, c.line.row);
            EXPECT_EQ(refused.code, c.line.code);
        }
        EXPECT_EQ(Written(), before) << "the first line was rolled back with the refused one";
        EXPECT_EQ(CounterNow(), counter);
    }
}

// A hospital whose return requests keep no quantity asked back: what the slip still holds is what its stock
// card says, and an open request still marks the line.
TEST_F(ReturnsTest, WhereTheRequestsKeepNoQuantityTheSlipHoldsWhatItsStockCardSays)
{
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", idNum}, {"ItemId", "10001"}, {"RefNum", "C0002T"}, {"TransType", "C"},
                                            {"Quantity", 1}, {"CreditMemoNum", "CM000009"}});
    InsertRow("INVENTORY..TBPHARMACOMMUNICATION", {{"IDNum", idNum}, {"ItemID", "10001"}, {"ChargeSlip", "C0002T"}, {"RecordStatus", ""}});
    build::DropColumn(Db(), QStringLiteral("INVENTORY..TBPHARMACOMMUNICATION"), QStringLiteral("QtyReturned"));
    const charges::data::SlipLineState line = charges::data::ReadSlipLine(Db(), idNum, QStringLiteral("C0002T"), QStringLiteral("10001"));
    EXPECT_EQ(line.held, 3);
    EXPECT_EQ(line.returned, 1);
    EXPECT_TRUE(line.pendingRequest);
}

// The amount reaches the procedures as a number: a text the server reads as none fails its line with the
// server's message, in either mode, and nothing of the return is written (not its leading digits, not 0).
TEST_F(ReturnsTest, AnAmountThatIsNoNumberFailsItsLineWithTheServersMessageAndWritesNothing)
{
    const char* const amounts[] = {"1e308", "1e999", "NaN", "inf", "abc", "1,250.50"};
    for (const bool request : {false, true}) {
        for (const char* amount : amounts) {
            SCOPED_TRACE(std::string(request ? "request " : "direct ") + amount);
            const QString before = Written();
            const double counter = CounterNow();
            ReturnPostingInput in = Input(false, request);
            in.lines = {Line(1, "C0001T", "10002", "2", "1", "14.00"), Line(2, "C0001T", "10001", "10", "2", amount)};
            try {
                PostReturn(Db(), Drug(), in);
                ADD_FAILURE() << "posted";
            } catch (const ReturnLineFailed& failed) {
                EXPECT_EQ(failed.row, 2);
                EXPECT_EQ(failed.code, "10001");
                EXPECT_EQ(failed.reason, "Error converting data type varchar to numeric.");
            }
            EXPECT_EQ(Written(), before);
            EXPECT_EQ(CounterNow(), counter);
        }
    }
    // A number the server reads goes as that number.
    ReturnPostingInput in = Input(false, false);
    in.lines = {Line(1, "C0001T", "10001", "10", "2", " 12.00 ")};
    PostReturn(Db(), Drug(), in);
    EXPECT_EQ(Db().Open("SELECT Amount FROM STATION..tbBillAdjustInfo WHERE IDNum = ?", {idNum}).Number(0), 12);
}

// The amount is converted once, as the server reads its text (four places kept, the fifth rounded half away
// from zero), and the bill is credited what the stock card is. A text finer than a binary number holds is
// not read as that number first: 1.00004999999999999999 is 1.0000, where its nearest double reads 1.00005
// and would be credited 1.0001.
TEST_F(ReturnsTest, TheBillAdjustmentCarriesTheAmountAsConvertedLikeItsStockCard)
{
    const struct {
        const char* amount;
        const char* converted;
    } cases[] = {{" 12.00 ", "12"}, {"12.3456", "12.3456"}, {"12.34565", "12.3457"}, {"1.00004999999999999999", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        for (const char* table : {"INVENTORY..TBPHARMACOMMUNICATION", "STATION..tbNurseLogBook", "STATION..tbBillAdjustInfo",
                                  "INVENTORY..tbPharmaCMPrint"})
            Db().Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        Db().Execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockcard WHERE TransType = 'C'"));
        ReturnPostingInput in = Input(false, false);
        in.lines = {Line(1, "C0001T", "10001", "10", "2", c.amount)};
        PostReturn(Db(), Drug(), in);
        const db::Recordset card = Db().Open("SELECT Amount FROM INVENTORY..tbInvStockcard WHERE TransType = 'C' AND IDNum = ?", {idNum});
        const db::Recordset adjust = Db().Open("SELECT Amount FROM STATION..tbBillAdjustInfo WHERE IDNum = ?", {idNum});
        ASSERT_FALSE(card.Eof());
        ASSERT_FALSE(adjust.Eof());
        EXPECT_EQ(card.Text(0), QLatin1String(c.converted));
        EXPECT_EQ(adjust.Text(0), QLatin1String(c.converted));
    }
}

TEST_F(ReturnsTest, AFailureAtAnyStepLeavesNoRowAndUsesNoNumber)
{
    // Each step fails at the second line, after the first line's writes and the counter's advance.
    const char* steps[] = {"INSERT INTO INVENTORY..tbInvStockcard", "INSERT INTO STATION..tbNurseLogBook", "UPDATE STATION..tbNurseLogBook",
                           "sp_Nurse_Save_CreditMemo_CommunicationFile", "sp_Nurse_Append_tbBillAdjustInfo",
                           "UPDATE INVENTORY..tbInvStockcard SET Remarks", "Pharma_AppendCM"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const QString before = Written();
        FailingStatements failing(Db(), QString::fromLatin1(step), FailingStatements::Transactions::Pass);
        failing.PassFirst(1);
        // The drug component writes through the same failing hospital, as it writes through the session's.
        DrugCatalog::clsDrug drug;
        components::OfferConnection(&drug, QStringLiteral("failing"), &failing);
        drug.InitConnect(QStringLiteral("failing"));
        ReturnPostingInput in = Input(false, false);
        in.lines = {Line(1, "C0001T", "10001", "10", "2", "12.00"), Line(2, "C0001T", "10002", "2", "1", "14.00")};
        try {
            PostReturn(failing, drug.Drug, in);
            ADD_FAILURE() << "no failure";
        } catch (const ReturnLineFailed& failed) {
            EXPECT_EQ(failed.row, 2);
            EXPECT_EQ(failed.code, "10002");
            EXPECT_EQ(failed.reason, FailingStatements::Text());
        }
        components::WithdrawConnection(&drug);
        EXPECT_EQ(Written(), before);
        EXPECT_EQ(CounterNow(), 1) << "the number stays for the next posting";
    }
    // The failure of the counter's advance at the first line names that line.
    FailingStatements failing(Db(), QStringLiteral("LastNumber = LastNumber + 1"), FailingStatements::Transactions::Pass);
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("failing"), &failing);
    drug.InitConnect(QStringLiteral("failing"));
    ReturnPostingInput in = Input(false, false);
    in.lines = {Line(1, "C0001T", "10001", "10", "2", "12.00")};
    EXPECT_THROW(PostReturn(failing, drug.Drug, in), ReturnLineFailed);
    components::WithdrawConnection(&drug);
    EXPECT_EQ(Written(), "card 0 log 0 comm 0 adjust 0 staged 0");
}

// (file, workstation, visit, hospital number, quantity): says "ready", waits for the go, returns that many
// paracetamol of slip C0001T directly, and says the credit memo or the refusal.
int ReturnFromSlip(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    db::SetWorkstationName(args.value(1));
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("workstation"), conn.get());
    drug.InitConnect(QStringLiteral("workstation"));
    ReturnPostingInput in;
    in.idNum = args.value(2);
    in.hospNum = args.value(3);
    in.user = args.value(1);
    in.stationCode = QStringLiteral("ER");
    in.creditMemoShown = QStringLiteral("CM000001");
    in.communicationParams = 13;
    in.lines = {{1, QStringLiteral("C0001T"), QStringLiteral("10001"), QStringLiteral("PARACETAMOL"), QStringLiteral("10"), args.value(4),
                 QString::number(args.value(4).toDouble() * 6)}};
    if (!SayReadyAndWaitForGo())
        return 2;
    try {
        Say(QStringLiteral("posted ") + PostReturn(*conn, drug.Drug, in).creditMemo);
    } catch (const ReturnRefused&) {
        Say(QStringLiteral("refused"));
    }
    components::WithdrawConnection(&drug);
    return 0;
}
const ChildRoutineRegistration kReturnFromSlip("return-from-slip", ReturnFromSlip);

TEST_F(ReturnsTest, TwoWorkstationsReturningOneSlipLineAtOnceNeverReturnMoreThanWasIssued)
{
    // Each asks back 6 of the slip's 10: only one of them can have them.
    auto first = StartChild("return-from-slip", {HospitalPath(), "STATION-A", idNum, hospNum, "6"});
    auto second = StartChild("return-from-slip", {HospitalPath(), "STATION-B", idNum, hospNum, "6"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList said = FinishChild(*first) + FinishChild(*second);
    said.sort();
    ASSERT_EQ(said.size(), 2) << said.join(" / ").toStdString();
    EXPECT_TRUE(said[0].startsWith("posted CM00000")) << said.join(" / ").toStdString();
    EXPECT_EQ(said[1], "refused");
    EXPECT_EQ(Db().Open("SELECT SUM(Quantity) FROM INVENTORY..tbInvStockcard WHERE RefNum = 'C0001T' AND ItemId = '10001' AND TransType = 'C'").Number(0), 6);

    // Returning 2 each, both fit in the 4 left: each under a number of its own.
    auto third = StartChild("return-from-slip", {HospitalPath(), "STATION-A", idNum, hospNum, "2"});
    auto fourth = StartChild("return-from-slip", {HospitalPath(), "STATION-B", idNum, hospNum, "2"});
    ASSERT_TRUE(GoTogether({third.get(), fourth.get()}));
    const QString a = FinishChild(*third).value(0);
    const QString b = FinishChild(*fourth).value(0);
    ASSERT_TRUE(a.startsWith("posted ")) << a.toStdString();
    ASSERT_TRUE(b.startsWith("posted ")) << b.toStdString();
    EXPECT_NE(a, b) << "two workstations never share a credit memo number";
    EXPECT_EQ(Db().Open("SELECT COUNT(DISTINCT CreditMemoNum) FROM INVENTORY..tbInvStockcard WHERE TransType = 'C'").Int(0), 3);
}

}  // namespace
