// The assessments', the pipe-in periods', the ER fee's and the room transfer's stand-in procedures on a
// hospital's file whose tables lack some of the columns they write or read: each keeps its rows by what the
// file holds, and a column the file lacks takes nothing else with it.
#include <ostream>

#include "platform/db/Catalogue.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ErTest.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

struct Dropped {
    const char* table;  // nullptr: the file keeps everything
    const char* column;
};

QString Name(const Dropped& dropped)
{
    return dropped.table ? QStringLiteral("%1.%2").arg(QLatin1String(dropped.table), QLatin1String(dropped.column))
                         : QStringLiteral("full file");
}

class LeanTablesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        server::LoadDemoData(Db());
    }

    void Drop(const Dropped& dropped)
    {
        if (dropped.table)
            build::DropColumn(Db(), QString::fromLatin1(dropped.table), QString::fromLatin1(dropped.column));
    }

    // One clinical line of the department's item on the visit, as the assessment window enters it.
    void EnterLine(const QString& department, const QString& item)
    {
        Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"),
                  {QStringLiteral("100003"), kVisit, QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("12/14/2026 09:30:00"), item,
                   QStringLiteral("2"), QStringLiteral("ER2001"), QStringLiteral("300"), TestUser(), department, QStringLiteral("D001"),
                   QStringLiteral("VILLAREAL, ANTONIO"), QStringLiteral("FASTING"), QStringLiteral("S01")});
    }

    const QString kVisit = QStringLiteral("2600002B");
};

// ---------------------------------------------------------------------------------------------------------
// The line's description, looked up in its department's catalogue.

struct DescriptionCase {
    Dropped dropped;
    const char* department;
    const char* item;
    const char* description;
};

void PrintTo(const DescriptionCase& c, std::ostream* os)
{
    *os << Name(c.dropped).toStdString() << ", " << c.department << " " << c.item;
}

class AssessmentDescriptionTest : public LeanTablesTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(AssessmentDescriptionTest, TheLineIsEnteredAndNamedByTheCataloguesTheFileKeeps)
{
    const DescriptionCase& c = GetParam();
    Drop(c.dropped);
    EnterLine(QString::fromLatin1(c.department), QString::fromLatin1(c.item));
    const db::Recordset line = Db().Open(QStringLiteral("SELECT IDNum, Description, Quantity, UnitPrice, ISNULL(RecordStatus, 'x')"
                                                        " FROM BILLING..tbCashAssessment WHERE IDNum = ?"),
                                         {kVisit});
    ASSERT_FALSE(line.Eof());
    EXPECT_EQ(line.Text(1), QString::fromLatin1(c.description));
    EXPECT_EQ(line.Number(2), 2);
    EXPECT_EQ(line.Number(3), 150);
    EXPECT_EQ(line.Text(4), QString());
}

const DescriptionCase kDescriptionCases[] = {
    {{nullptr, nullptr}, "LB", "L001", "COMPLETE BLOOD COUNT"},
    {{"BUILD_FILE..tbCoLabExam", "LabExam"}, "LB", "L001", ""},
    // Another catalogue still names its items.
    {{"BUILD_FILE..tbCoLabExam", "LabExam"}, "XR", "X001", "CHEST PA"},
    {{nullptr, nullptr}, "MD", "D001", "VILLAREAL, ANTONIO"},
    // A doctor's name is made of two columns: without one, the doctor is not half named.
    {{"BUILD_FILE..tbCoDoctor", "FirstName"}, "MD", "D001", ""},
    {{"INVENTORY..tbInvMaster", "ItemName"}, "XR", "X001", "CHEST PA"},
};

INSTANTIATE_TEST_SUITE_P(Catalogues, AssessmentDescriptionTest, ::testing::ValuesIn(kDescriptionCases));

// ---------------------------------------------------------------------------------------------------------
// The revocation and the slip's staging of an assessment's lines.

TEST_F(LeanTablesTest, WithoutTheReceiptColumnAStandingLineIsRevokedAndARevokedOneStaysAsItWas)
{
    build::DropColumn(Db(), QStringLiteral("BILLING..tbCashAssessment"), QStringLiteral("ORNumber"));
    const auto line = [this](const QString& item) {
        return Db().Open(QStringLiteral("SELECT LineID, RecordStatus, ISNULL(RevokeBy, '') FROM BILLING..tbCashAssessment"
                                        " WHERE IDNum = 'CASH' AND ItemID = ?"),
                         {item});
    };
    const struct {
        const char* item;
        const char* status;  // after the revocation
        const char* by;
    } cases[] = {{"E001", "R", "ERTEST"}, {"M0001", "R", ""}, {"E003", "G", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const int key = line(QString::fromLatin1(c.item)).Int(0);
        Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_Revoke_Assessment"), {QStringLiteral("CASH"), key, TestUser(), QStringLiteral("WRONG")});
        const db::Recordset after = line(QString::fromLatin1(c.item));
        EXPECT_EQ(after.Text(1), QString::fromLatin1(c.status));
        EXPECT_EQ(after.Text(2), QString::fromLatin1(c.by));
    }
}

struct SlipCase {
    Dropped dropped;
    int lines;              // staged for ER1005
    const char* revenueID;  // of the first
    double amount;          // of the first; -1 where none is staged
};

void PrintTo(const SlipCase& c, std::ostream* os)
{
    *os << Name(c.dropped).toStdString();
}

class AssessmentSlipTest : public LeanTablesTest, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(AssessmentSlipTest, TheSlipStagesTheLinesWithWhatBothTablesKeep)
{
    const SlipCase& c = GetParam();
    Drop(c.dropped);
    Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_PrintAssessment"), {QStringLiteral("ER1005")});
    Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_PrintAssessment"), {QStringLiteral("ER1005")});
    const bool slipKeepsAmount = db::ServerHasColumn(Db(), QStringLiteral("PATIENT_DATA..tbERAssessPrint"), QStringLiteral("Amount"));
    const db::Recordset slip =
        Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE ISNULL(AssessNum, '') = 'ER1005'"));
    EXPECT_EQ(slip.Int(0), c.lines);
    if (c.lines == 0)
        return;
    const db::Recordset first = Db().Open(
        QStringLiteral("SELECT ISNULL(RevenueID, ''), %1, Description FROM PATIENT_DATA..tbERAssessPrint ORDER BY ItemID")
            .arg(slipKeepsAmount ? QStringLiteral("ISNULL(Amount, -1)") : QStringLiteral("-1")));
    EXPECT_EQ(first.Text(0), QString::fromLatin1(c.revenueID));
    EXPECT_EQ(first.Number(1), c.amount);
    EXPECT_EQ(first.Text(2), QStringLiteral("COMPLETE BLOOD COUNT"));
}

const SlipCase kSlipCases[] = {
    {{nullptr, nullptr}, 2, "LB", 350},
    {{"PATIENT_DATA..tbERAssessPrint", "Amount"}, 2, "LB", -1},
    {{"BILLING..tbCashAssessment", "Amount"}, 2, "LB", -1},
    {{"BILLING..tbCashAssessment", "RevenueID"}, 2, "", 350},
    // Without the assessment's number no line can be told to be the slip's.
    {{"BILLING..tbCashAssessment", "AssessNum"}, 0, "", -1},
};

INSTANTIATE_TEST_SUITE_P(Columns, AssessmentSlipTest, ::testing::ValuesIn(kSlipCases));

// ---------------------------------------------------------------------------------------------------------
// The pipe-in period, the ER fee and the room transfer on a file without any assumed name.

TEST_F(LeanTablesTest, OnAFileWithoutTheAssumedNamesAPipeInPeriodOpensAndClosesByItsVisit)
{
    build::StripAssumedNames(Db());
    const auto call = [this](const QString& flag) {
        Db().Call(QStringLiteral("STATION..sp_OpenCloseTank"),
                  {QStringLiteral("ER"), QStringLiteral("100003"), kVisit, QStringLiteral("OX01"), QStringLiteral("12/14/2026 08:00:00"),
                   TestUser(), QString(), QStringLiteral("240"), flag});
    };
    const auto periods = [this] {
        return Db().Open(QStringLiteral("SELECT Status, openingtime, closingtime FROM STATION..tbopenclosetank WHERE IDNum = ?"), {kVisit});
    };
    call(QStringLiteral("0"));
    db::Recordset open = periods();
    ASSERT_FALSE(open.Eof());
    EXPECT_EQ(open.Int(0), 1);
    EXPECT_FALSE(open.Value(1).isNull());
    EXPECT_TRUE(open.Value(2).isNull());
    call(QStringLiteral("1"));
    db::Recordset closed = periods();
    EXPECT_EQ(closed.Int(0), 0);
    EXPECT_FALSE(closed.Value(2).isNull());
}

void PrintTo(const Dropped& dropped, std::ostream* os)
{
    *os << Name(dropped).toStdString();
}

class ERFeeTest : public LeanTablesTest, public ::testing::WithParamInterface<Dropped> {};

// The fee is billed once however often the order is sent final, as long as the file tells the visit's lines.
TEST_P(ERFeeTest, TheFeeIsBilledOnceToTheVisit)
{
    Drop(GetParam());
    for (int send = 0; send < 2; ++send)
        Db().Call(QStringLiteral("STATION..AddAdditionalERFee"), {kVisit});
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'DCR' AND IDNum = ?"), {kVisit}).Int(0), 1);
}

const Dropped kFeeCases[] = {{nullptr, nullptr}, {"BILLING..tbBillOPDailyOut", "Amount"}, {"BILLING..tbBillOPDailyOut", "UserID"},
                             {"BILLING..tbBillOPDailyOut", "TransDate"}};

INSTANTIATE_TEST_SUITE_P(Columns, ERFeeTest, ::testing::ValuesIn(kFeeCases));

TEST_F(LeanTablesTest, OnAFileWithoutTheAssumedNamesTheFeeLineIsWrittenUnderItsSlip)
{
    build::StripAssumedNames(Db());
    const int before = Db().Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'DCR'")).Int(0);
    Db().Call(QStringLiteral("STATION..AddAdditionalERFee"), {kVisit});
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'DCR'")).Int(0), before + 1);
}

// A hospital that keeps the room but not its rate still moves the admission.
TEST_F(LeanTablesTest, WithoutTheRoomRateTheAdmissionStillMoves)
{
    const QString admission = Db().Open(QStringLiteral("SELECT MIN(IDNum) FROM PATIENT_DATA..tbPatient WHERE DcrDate IS NULL")).Text(0);
    ASSERT_FALSE(admission.isEmpty());
    build::DropColumn(Db(), QStringLiteral("PATIENT_DATA..tbPatient"), QStringLiteral("RoomRate"));
    Db().Call(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"),
              {admission, QStringLiteral("R-305"), QStringLiteral("12/14/2026 09:00:00"), TestUser(), QStringLiteral("1800"), QStringLiteral("0")});
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {admission}).Text(0), QStringLiteral("R-305"));
}

}  // namespace
