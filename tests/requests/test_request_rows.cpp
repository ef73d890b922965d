// The request rows the station's server procedure writes: every form its callers send (a supply request,
// an exam, an exam with a scheduled time, the BRLO form with and without one), the RequestNum it answers,
// and the billing adjustment of a supervisor's approval.
#include "session/shared/database/NurseRequests.h"
#include "tests/requests/RequestRows.h"
#include "tests/support/PassedToHospital.h"
#include "tests/support/ErTest.h"

namespace {

class RequestRowsTest : public ErTest {
protected:
    // An exam request of the chart's save: 27 values, then what the site and the switches add.
    QVariantList ExamValues(const QVariantList& more)
    {
        QVariantList values{QStringLiteral("100001"), QStringLiteral("2600001B"), QStringLiteral("O"), QStringLiteral("L001"),
                            QStringLiteral("150"), QStringLiteral("1"), QStringLiteral(" "), QStringLiteral("HEM"),
                            QStringLiteral("12/14/2026 09:30:00 AM"), QStringLiteral("LB"), QStringLiteral("0"),
                            QStringLiteral(" "), TestUser(), QStringLiteral("FASTING"), QStringLiteral("CBC"),
                            QStringLiteral("ER"), QStringLiteral("Y"), QStringLiteral("0"), QStringLiteral("S01"),
                            QStringLiteral("1"), QStringLiteral("2"), 1, QStringLiteral("DR. O'BRIEN"), 0,
                            QStringLiteral("CHEST PAIN"), QString(), QString()};
        return values + more;
    }
};

TEST_F(RequestRowsTest, EachFormOfTheCallIsStoredAndAnswersItsOwnRequestNumber)
{
    const QVariantList brlo{QString(), 0, 0, QString(), QStringLiteral("1")};
    const QString scheduled = QStringLiteral("12/15/2026 07:00:00 AM");
    struct Case {
        const char* form;
        QVariantList values;
        int toInclude;
        bool hasSchedule;
    } cases[] = {
        {"exam", ExamValues({}), 0, false},
        {"exam, scheduled", ExamValues({scheduled}), 0, true},
        {"BRLO", ExamValues(brlo), 1, false},
        {"BRLO, scheduled", ExamValues(brlo + QVariantList{scheduled}), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const db::ProcResult answer = Db().Call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), c.values);
        const QString requestNum = answer.rows.Text(QStringLiteral("RequestNum"));
        db::Recordset row = Db().Open(QStringLiteral("SELECT * FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                                      {requestNum});
        ASSERT_FALSE(row.Eof());
        EXPECT_EQ(row.Text(QStringLiteral("ItemID")), "L001");
        EXPECT_EQ(row.Text(QStringLiteral("RevenueID")), "LB");
        EXPECT_EQ(row.Text(QStringLiteral("SectionID")), "HEM");
        EXPECT_EQ(row.Text(QStringLiteral("DoctorName")), "DR. O'BRIEN");
        EXPECT_EQ(row.Text(QStringLiteral("TransplantCode")), "1");
        EXPECT_EQ(row.Text(QStringLiteral("DialysisCode")), "2");
        EXPECT_EQ(row.Number(QStringLiteral("AMPickUp")), 1);
        EXPECT_EQ(row.Text(QStringLiteral("Reason")), "CHEST PAIN");
        EXPECT_EQ(row.Number(QStringLiteral("toinclude")), c.toInclude);
        EXPECT_EQ(row.Value(QStringLiteral("ScheduledDate")).isNull(), !c.hasSchedule);
        EXPECT_EQ(row.Date(QStringLiteral("RequestDate")), FixedNow());
        EXPECT_EQ(row.Text(QStringLiteral("RecordStatus")), "");
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE RequestNum = ?"), {requestNum})
                      .Number(0),
                  1);
    }
}

// An older open request of the same visit and exam never stands in for the new one.
TEST_F(RequestRowsTest, TheAnsweredNumberIsTheNewRequestsEvenWithAnOlderOneOpen)
{
    const QString first = SendSupplyRequest(Db(), "CS", "2600001B", "C100", "GAUZE", 2, FixedNow(), TestUser());
    const QString second = SendSupplyRequest(Db(), "CS", "2600001B", "C100", "GAUZE", 3, FixedNow().addSecs(60), TestUser(), "BID");
    EXPECT_NE(first, second);
    db::Recordset row =
        Db().Open(QStringLiteral("SELECT Quantity, ItemText, Generic FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"), {second});
    EXPECT_EQ(row.Number(0), 3);
    EXPECT_EQ(row.Text(1), "BID");
    EXPECT_EQ(row.Text(2), "");
}

// A hospital whose procedure answers no number and whose table holds the number as text: the request read
// back is the newest, "100" and not "99", which a text order would put first.
TEST_F(RequestRowsTest, TheNumberReadBackFromATextColumnIsTheNewestAsANumber)
{
    Db().Execute(QStringLiteral("CREATE TABLE STATION..tbTextNumberedRequests (RequestNum VARCHAR(20), IDNum VARCHAR(20), "
                                "RevenueID VARCHAR(5), ItemID VARCHAR(20), RecordStatus VARCHAR(1))"),
                 {});
    class TextNumbers : public PassedToHospital {
    public:
        using PassedToHospital::PassedToHospital;
        db::Recordset OpenStatement(const QString& sql, const db::Params& params) override
        {
            QString onText = sql;
            onText.replace(QStringLiteral("STATION..tbNurseCommunicationFile"), QStringLiteral("STATION..tbTextNumberedRequests"));
            return PassedToHospital::OpenStatement(onText, params);
        }
        db::ProcResult Call(const QString&, const db::Params&, const QStringList&) override { return {}; }
        QString Describe() const override { return QStringLiteral("a hospital that keeps request numbers as text"); }
    } hospital(Db());
    const struct {
        QStringList numbers;
        const char* newest;
    } cases[] = {
        {{"99", "100"}, "100"},
        {{"100", "99"}, "100"},
        {{"9", "10", "101", "99"}, "101"},
        {{"99"}, "99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers.join(QLatin1Char(',')).toStdString());
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbTextNumberedRequests"), {});
        for (const QString& number : c.numbers)
            Db().Execute(QStringLiteral("INSERT INTO STATION..tbTextNumberedRequests (RequestNum, IDNum, RevenueID, ItemID, RecordStatus) "
                                        "VALUES (?, '2600001B', 'CS', 'C100', '')"),
                         {number});
        EXPECT_EQ(modGlobals::AppendNurseLogBook(hospital, {}, QStringLiteral("2600001B"), QStringLiteral("CS"), QStringLiteral("C100")),
                  QLatin1String(c.newest));
    }
}

TEST_F(RequestRowsTest, ABillingAdjustmentKeepsItsEightValuesAsSent)
{
    Db().Call(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
              {QStringLiteral("2600001B"), QStringLiteral("LB"), QStringLiteral("L001"), 150.5, QStringLiteral("SUP01"), 1,
               QStringLiteral("42"), QStringLiteral("PATIENT'S REQUEST Note: By pass Cash Basis Condition For STAT Request.")});
    db::Recordset row = Db().Open(QStringLiteral("SELECT IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RefNum, Remarks "
                                                 "FROM STATION..tbBillAdjustInfo"));
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(row.Number(QStringLiteral("Amount")), 150.5);
    EXPECT_EQ(row.Text(QStringLiteral("SupervisorID")), "SUP01");
    EXPECT_EQ(row.Text(QStringLiteral("RefNum")), "42");
    EXPECT_EQ(row.Text(QStringLiteral("Remarks")), "PATIENT'S REQUEST Note: By pass Cash Basis Condition For STAT Request.");
}

}  // namespace
