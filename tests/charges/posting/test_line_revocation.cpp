#include "tests/charges/PostedLinesFixture.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/CapturedStatements.h"

namespace {

using charges::RevocationLine;

class LineRevocationTest : public PostedLinesTest {
protected:
    charges::RevocationContext Context() const
    {
        return {hospNum, idNum, "O", "ER", "ER/OPD", "NURSE01 ", " SUP01 ", "Allowed ", FixedNow(), QDateTime(), true};
    }
    void Revoke(const RevocationLine& line)
    {
        db::Transaction transaction(Db());
        charges::RevokeLineOn(Db(), line, Context());
        transaction.Commit();
    }
};

TEST_F(LineRevocationTest, ServiceLineIsReversedOnTheVisitsBillAndLogged)
{
    const RevocationLine line = PostService("C1001T", "E001", 1, 800);
    ASSERT_TRUE(Left(line));
    Revoke(line);
    db::Recordset reversal = Db().Open("SELECT RevenueID, ItemID, Quantity, Amount, UserID, TransDate FROM BILLING..tbBillOPDailyOut "
                                       "WHERE RefNum = 'C1001T' AND Quantity < 0");
    ASSERT_FALSE(reversal.Eof());
    EXPECT_EQ(reversal.Text("RevenueID"), "ER");
    EXPECT_EQ(reversal.Text("ItemID"), "E001");
    EXPECT_EQ(reversal.Number("Quantity"), -1);
    EXPECT_EQ(reversal.Number("Amount"), -800);
    EXPECT_EQ(reversal.Text("UserID"), "NURSE01");
    EXPECT_EQ(reversal.Date("TransDate"), FixedNow());
    EXPECT_FALSE(Left(line)) << "a revoked line has nothing left to revoke";
    EXPECT_EQ(CountRows("STATION..tbBillAdjustInfo"), 0) << "a service has no billing adjustment";
    db::Recordset log = StationLog();
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_TRUE(log.Text("Remarks").contains("E001"));
    EXPECT_TRUE(log.Text("Remarks").contains("C1001T"));
}

// The reversal names the station the charge belongs to: an in-patient's own room, read from the
// admission; "ER/OPD" for an ER visit. It carries the patient, the patient type and the line's AR code.
TEST_F(LineRevocationTest, ReversalNamesTheAdmissionsRoomOrTheER)
{
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum, .patient = {{"RoomID", "301"}}});
    InsertRow("BILLING..tbBillDailyBill", {{"IDNum", admission}, {"RefNum", "C6001T"}, {"RevenueID", "ER"}, {"ItemID", "E001"},
                                           {"Quantity", 1}, {"Amount", 800}, {"TransDate", NextPostingTime()}, {"UserID", "ERTEST"}});
    const RevocationLine inPatientLine{"ER", "E001", "SUTURING, SIMPLE", "1", "800", "C6001T", {}, {}, {}};
    const RevocationLine visitLine = PostService("C6002T", "E001", 1, 800);
    const struct {
        const char* what;
        QString idNum, patientType, table, slip;
        RevocationLine line;
        const char* station;
    } cases[] = {{"in-patient", admission, "I", "BILLING..tbBillDailyBill", "C6001T", inPatientLine, "301"},
                 {"ER visit", idNum, "O", "BILLING..tbBillOPDailyOut", "C6002T", visitLine, "ER/OPD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        charges::RevocationContext context = Context();
        context.IdNum = c.idNum;
        context.PatientType = c.patientType;
        context.ChargingStation = charges::ChargingStationOf(c.patientType, c.idNum);
        db::Transaction transaction(Db());
        charges::RevokeLineOn(Db(), c.line, context);
        transaction.Commit();
        db::Recordset reversal = Db().Open(QStringLiteral("SELECT StationID, HospNum, PatientType, ARCode FROM %1 "
                                                          "WHERE RefNum = ? AND Quantity < 0").arg(c.table),
                                           {c.slip});
        ASSERT_EQ(reversal.RecordCount(), 1);
        EXPECT_EQ(reversal.Text("StationID"), c.station);
        EXPECT_EQ(reversal.Text("HospNum"), hospNum);
        EXPECT_EQ(reversal.Text("PatientType"), c.patientType);
        EXPECT_EQ(reversal.Text("ARCode"), "1120-ER");
    }
}

// A drug and a supply: the stock card gets the reversal with the stock department of the location, and
// the billing adjustment records the negated amounts with the supervisor and the remarks trimmed.
TEST_F(LineRevocationTest, StockLineGetsItsStockCardReversalAndBillingAdjustment)
{
    const struct {
        const char *item, *location, *department;
    } cases[] = {{"M0001", "20", "PH"}, {"S0001", "21", "CS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const RevocationLine line = PostStock("C2001T", c.item, c.location, 2, 12.5);
        Revoke(line);
        db::Recordset card = Db().Open("SELECT TransType, Quantity, Amount, RevenueID, DepartmentID, LocationID, RoomID, DosageID, "
                                       "UserID, PatientType FROM INVENTORY..tbInvStockcard WHERE ItemId = ? AND Quantity < 0",
                                       {c.item});
        ASSERT_EQ(card.RecordCount(), 1);
        EXPECT_EQ(card.Text("TransType"), "D");
        EXPECT_EQ(card.Number("Quantity"), -2);
        EXPECT_EQ(card.Number("Amount"), -12.5);
        EXPECT_EQ(card.Text("RevenueID"), c.department);
        EXPECT_EQ(card.Text("DepartmentID"), c.department);
        EXPECT_EQ(card.Text("LocationID"), c.location);
        EXPECT_EQ(card.Text("RoomID"), "ER");
        EXPECT_EQ(card.Text("DosageID"), "TID");
        EXPECT_EQ(card.Text("UserID"), "NURSE01");
        EXPECT_EQ(card.Text("PatientType"), "O");
        db::Recordset adjust = Db().Open("SELECT IDNum, RevenueID, Amount, Quantity, SupervisorID, RefNum, Remarks "
                                         "FROM STATION..tbBillAdjustInfo WHERE ItemID = ?",
                                         {c.item});
        ASSERT_EQ(adjust.RecordCount(), 1);
        EXPECT_EQ(adjust.Text("IDNum"), idNum);
        EXPECT_EQ(adjust.Text("RevenueID"), c.department);
        EXPECT_EQ(adjust.Number("Amount"), -12.5);
        EXPECT_EQ(adjust.Number("Quantity"), -2);
        EXPECT_EQ(adjust.Text("SupervisorID"), "SUP01");
        EXPECT_EQ(adjust.Text("RefNum"), "C2001T");
        EXPECT_EQ(adjust.Text("Remarks"), "Allowed");
        EXPECT_FALSE(Left(line));
    }
}

// The same item twice on one slip, once from a package and once on its own: the package tag goes to the
// reversal just written, not to the older untagged posting of the same slip.
TEST_F(LineRevocationTest, PackageTagGoesToTheReversalItAdded)
{
    PostStock("C3001T", "M0001", "20", 1, 6);
    const RevocationLine packaged = PostStock("C3001T", "M0001", "20", 1, 6, "PK01");
    Revoke(packaged);
    db::Recordset rows = Db().Open("SELECT Quantity, ISNULL(PackageID, '') AS PackageID, ISNULL(TransType, '') AS TransType "
                                   "FROM INVENTORY..tbInvStockcard WHERE RefNum = 'C3001T' ORDER BY SequenceNumber");
    QStringList seen;
    for (; !rows.Eof(); rows.MoveNext())
        seen << rows.Text("TransType") + "/" + rows.Text("Quantity") + "/" + rows.Text("PackageID");
    EXPECT_EQ(seen, QStringList({"/1/", "/1/PK01", "D/-1/PK01"}));
}

// Revoked meanwhile elsewhere, or never posted: refused before anything is written, naming the line.
TEST_F(LineRevocationTest, LineWithNothingLeftIsRefusedWritingNothing)
{
    const RevocationLine drug = PostStock("C4001T", "M0001", "20", 1, 6);
    const RevocationLine service = PostService("C4001T", "E002", 1, 300);
    Revoke(drug);
    Revoke(service);
    RevocationLine never = service;
    never.ChargeSlip = "C9999T";
    for (const RevocationLine& line : {drug, service, never}) {
        SCOPED_TRACE((line.ItemID + " " + line.ChargeSlip).toStdString());
        const int cards = CountRows("INVENTORY..tbInvStockcard"), bills = CountRows("BILLING..tbBillOPDailyOut"),
                  adjustments = CountRows("STATION..tbBillAdjustInfo"), logs = CountRows("STATION..tbStationLogs");
        try {
            Revoke(line);
            ADD_FAILURE() << "revoked twice";
        } catch (const charges::LineAlreadyRevoked& refused) {
            EXPECT_TRUE(QString::fromStdString(refused.what()).startsWith("This charge is already revoked."));
            EXPECT_TRUE(QString::fromStdString(refused.what()).contains(line.Description));
        }
        EXPECT_EQ(CountRows("INVENTORY..tbInvStockcard"), cards);
        EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), bills);
        EXPECT_EQ(CountRows("STATION..tbBillAdjustInfo"), adjustments);
        EXPECT_EQ(CountRows("STATION..tbStationLogs"), logs);
    }
}

// A standing amount of 0 or less means nothing is left to revoke (a line zeroed by the billing office's
// adjustment meanwhile): refused before anything is written. Only the ticked-lines revocation takes a line
// posted at no charge (a doctor's fee of 0), and only where the switches let it be ticked.
TEST_F(LineRevocationTest, ALineStandingAtZeroIsRevokedOnlyWhereZeroLinesAre)
{
    const RevocationLine zeroed = PostService("C5101T", "E001", 1, 800);
    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", idNum}, {"RefNum", "C5101T"}, {"RevenueID", "ER"}, {"ItemID", "E001"},
                                            {"Quantity", 0}, {"Amount", -800}, {"TransDate", NextPostingTime()}, {"UserID", "BILLING"}});
    const RevocationLine noCharge = PostService("C5102T", "E009", 1, 0);
    const RevocationLine fee = PostService("C5103T", "D003", 1, 0, "MD");
    const struct {
        const char* what;
        RevocationLine line;
        bool zeroLines;
        const char* allowZero;
        bool allowZeroMD;
        bool revoked;
    } cases[] = {{"zeroed, single line", zeroed, false, "1", true, false},
                 {"zeroed, ticked, no switch", zeroed, true, "0", true, false},
                 {"zeroed, ticked, switch on: listed with money, so zeroed since", zeroed, true, "1", true, false},
                 {"no charge, single line", noCharge, false, "1", false, false},
                 {"no charge, ticked, switch off", noCharge, true, "0", true, false},
                 {"doctor's fee of 0, ticked, the hospital's zero fees", fee, true, "0", true, true},
                 {"no charge, ticked, switch on", noCharge, true, "1", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSwitch("ERAllowZeroChargesRevoke", QLatin1String(c.allowZero));
        session::SiteSettings().AllowZeroMD = c.allowZeroMD;
        charges::RevocationContext context = Context();
        context.ZeroLinesRevocable = c.zeroLines;
        const int reversals = Reversals();
        bool refused = false;
        try {
            charges::RevokeLinesTogether(Db(), {c.line}, context);
        } catch (const charges::LineAlreadyRevoked& error) {
            refused = true;
            EXPECT_TRUE(QString::fromStdString(error.what()).startsWith("This charge is already revoked."));
        }
        EXPECT_EQ(refused, !c.revoked);
        EXPECT_EQ(Reversals(), reversals + (c.revoked ? 1 : 0));
    }
}

// A line posted at no charge still has its quantity to revoke: the server answers it with amount 0,
// which the callers' zero-amount rules judge (here the ticked lines' under ERAllowZeroChargesRevoke).
TEST_F(LineRevocationTest, ZeroAmountLineAnswersZeroUntilRevoked)
{
    const RevocationLine line = PostService("C5001T", "E009", 1, 0);
    EXPECT_EQ(charges::data::RemainingAmount(Db(), idNum, "E009", "C5001T", "ER"), std::optional<double>(0));
    SetSwitch("ERAllowZeroChargesRevoke", "1");
    charges::RevocationContext context = Context();
    context.ZeroLinesRevocable = true;
    charges::RevokeLinesTogether(Db(), {line}, context);
    EXPECT_EQ(charges::data::RemainingAmount(Db(), idNum, "E009", "C5001T", "ER"), std::nullopt);
}

// Some of a drug or supply line went back through the returns window, or a return request still open asks
// it back: the revocation, which takes back the whole line as posted, would credit those units twice. It is
// refused before anything is written, naming the line and what was taken back. A request revoked since, or a
// return of the same item from another slip, leaves the line revocable.
TEST_F(LineRevocationTest, ALineReturnedInPartOrAskedBackIsNotRevoked)
{
    const auto returned = [this](const QString& slip, double quantity) {
        InsertRow("INVENTORY..tbInvStockcard", {{"HospNum", hospNum}, {"IDNum", idNum}, {"ItemId", "S0001"}, {"LocationID", "21"},
                                                {"RevenueID", "CC"}, {"RefNum", slip}, {"TransDate", NextPostingTime()}, {"TransType", "C"},
                                                {"Quantity", quantity}, {"Amount", 95 * quantity}, {"CreditMemoNum", "CM000007"}});
    };
    const auto asked = [this](const QString& slip, const char* status) {
        InsertRow("INVENTORY..TBPHARMACOMMUNICATION", {{"IDNum", idNum}, {"RevenueID", "CC"}, {"ItemID", "S0001"}, {"ChargeSlip", slip},
                                                       {"CreditMemo", "CM000008"}, {"QtyIssued", 3}, {"QtyReturned", 1},
                                                       {"Amount", 95}, {"RecordStatus", status}});
    };
    const struct {
        const char* what;
        std::function<void(const QString& slip)> meanwhile;
        const char* takenBack;  // nullptr: the line is revoked
    } cases[] = {
        {"two of three returned", [&](const QString& slip) { returned(slip, 2); }, "2"},
        {"all three returned", [&](const QString& slip) { returned(slip, 3); }, "3"},
        {"one asked back by an open request", [&](const QString& slip) { asked(slip, ""); }, "1"},
        {"one returned and one asked back", [&](const QString& slip) { returned(slip, 1); asked(slip, ""); }, "2"},
        {"a request revoked since", [&](const QString& slip) { asked(slip, "R"); }, nullptr},
        {"a return from another slip", [&](const QString&) { returned(QStringLiteral("C7999T"), 2); }, nullptr},
    };
    int slips = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString slip = QStringLiteral("C70%1T").arg(++slips, 2, 10, QLatin1Char('0'));
        const RevocationLine line = PostStock(slip, "S0001", "21", 3, 285);
        c.meanwhile(slip);
        const int reversals = Reversals(), adjustments = CountRows("STATION..tbBillAdjustInfo");
        if (!c.takenBack) {
            Revoke(line);
            EXPECT_EQ(Reversals(), reversals + 1);
            continue;
        }
        try {
            Revoke(line);
            ADD_FAILURE() << "revoked with part of it returned";
        } catch (const charges::LineReturned& refused) {
            EXPECT_EQ(QString::fromStdString(refused.what()),
                      QStringLiteral("Can't revoke ITEM S0001 (S0001, charge slip %1): %2 of the 3 charged were returned or asked back "
                                     "through the returns window, and a revocation takes back the whole line.\n\nReturn what is left "
                                     "of it through the returns window instead.")
                          .arg(slip, QLatin1String(c.takenBack)));
        }
        EXPECT_EQ(Reversals(), reversals);
        EXPECT_EQ(CountRows("STATION..tbBillAdjustInfo"), adjustments);
    }
}

// What stands of a line, and for a drug or supply what of it was returned, is read inside the revocation's
// transaction only after the visit's row is held under the update lock, and the stock card's rows of the
// line under their own: on the hospital's server a second workstation's revocation or return of the same
// line waits for this one, and cannot pass the same checks before this reversal is written.
TEST_F(LineRevocationTest, WhatStandsOfALineIsReadUnderTheUpdateLock)
{
    const RevocationLine service = PostService("C7101T", "E001", 1, 800);
    const RevocationLine supply = PostStock("C7102T", "S0001", "21", 3, 285);
    for (const RevocationLine& line : {service, supply}) {
        SCOPED_TRACE(line.ItemID.toStdString());
        charges::RevocationContext context = Context();
        context.guard = {idNum, {}};
        context.guard.Check(modGlobals::VisitState::AccountClosed, modGlobals::AccountClosedWords());
        CapturedStatements noted(Db());
        charges::RevokeLinesTogether(noted, {line}, context);
        const auto first = [&](const std::function<bool(const QString&)>& is) {
            for (int i = 0; i < noted.sent.size(); ++i)
                if (is(noted.sent[i]))
                    return i;
            return -1;
        };
        const int visitHeld = first([](const QString& sql) {
            return sql.contains(QLatin1String("tbOutPatient WITH (UPDLOCK, HOLDLOCK)"), Qt::CaseInsensitive);
        });
        const int standing = first([](const QString& sql) { return sql.contains(QLatin1String("sp_VerifyER_Charges")); });
        const int written = first([](const QString& sql) {
            return sql.contains(QLatin1String("Nurse_UpdateCharging")) || sql.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive);
        });
        ASSERT_GE(visitHeld, 0);
        EXPECT_LT(visitHeld, standing);
        EXPECT_LT(standing, written);
        if (line.LocationID.isEmpty())
            continue;
        const int returnsRead = first([](const QString& sql) { return sql.contains(QLatin1String("TransType, '') = 'C'")); });
        ASSERT_GE(returnsRead, 0);
        EXPECT_TRUE(noted.sent[returnsRead].contains(QLatin1String("tbInvStockcard WITH (UPDLOCK, HOLDLOCK)")));
        EXPECT_LT(returnsRead, written);
    }
}

}  // namespace
