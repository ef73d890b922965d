// Revoking walk-in assessments (account 'CASH') through the revocation core on the embedded server: the
// status is read again inside the transaction, so a line paid or given meanwhile stops the revocation and
// nothing of it is revoked; only the walk-ins of the last 24 hours are in the list.
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentStatus.h"
#include "tests/assessment/CashAssessmentFixture.h"

namespace walkin_revocation_test {

class WalkInRevocation : public CashAssessmentTest {
public:
    QString AddWalkIn(const char* name, const char* description, QDateTime when, const char* status = "")
    {
        InsertRow("BILLING..tbCashAssessment",
                  {{"AssessNum", "C1234T"}, {"IDNum", "CASH"}, {"HospNum", "CASH"}, {"PatientName", name}, {"RevenueID", "ER"},
                   {"ItemID", "E001"}, {"Description", description}, {"Quantity", 1}, {"Amount", 800}, {"UserID", "ERNURSE"},
                   {"TransDate", when}, {"StationID", "ER"}, {"RecordStatus", status}});
        return Db().Open("SELECT MAX(LineID) FROM BILLING..tbCashAssessment").Text(0);
    }
    assessment::AssessmentRevocation Revoking(QList<assessment::RevokedAssessmentLine> lines)
    {
        assessment::AssessmentRevocation r;
        r.account = QStringLiteral("CASH");
        r.procedure = QStringLiteral("PATIENT_DATA..sp_ER_Revoke_Assessment");
        r.user = QStringLiteral("ERCLERK");
        r.remarks = QStringLiteral("WRONG ITEM");
        r.station = QStringLiteral("ER");
        r.lines = std::move(lines);
        return r;
    }
    QString StatusOf(const QString& key)
    {
        return Db().Open("SELECT ISNULL(RecordStatus, '') + '|' + ISNULL(RevokeBy, '') + '|' + ISNULL(RevokeReason, '') "
                         "FROM BILLING..tbCashAssessment WHERE LineID = ?",
                         {key})
            .Text(0);
    }
};

TEST_F(WalkInRevocation, OpenLinesRevokedAndProcessedOnesRefused)
{
    const QDateTime now = Db().ServerNow();
    const QString open = AddWalkIn("DELA PAZ, MARIO", "SUTURING, SIMPLE", now.addSecs(-600));
    const QString paid = AddWalkIn("DELA PAZ, MARIO", "WOUND DRESSING", now.addSecs(-600));
    const QString given = AddWalkIn("AQUINO, LIZA", "NEBULIZATION", now.addSecs(-600), "G");
    const QString old = AddWalkIn("REYES, ANA", "SPLINT APPLICATION", now.addDays(-2));

    // Paid after the list was read: the whole revocation stops, the open line with it.
    Db().Execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR-1' WHERE LineID = ?", {paid});
    const struct {
        const char* what;
        QList<assessment::RevokedAssessmentLine> lines;
        QString refusal;
    } refused[] = {
        {"paid meanwhile", {{open, "SUTURING, SIMPLE"}, {paid, "WOUND DRESSING"}},
         "Can't revoke WOUND DRESSING. It was already PROCESSED by the CASHIER."},
        {"given by the cashier", {{given, "NEBULIZATION"}}, "Can't revoke NEBULIZATION. It was already PROCESSED by the CASHIER."},
        {"older than a day", {{old, "SPLINT APPLICATION"}},
         "Can't revoke SPLINT APPLICATION. It is no longer in the list of assessments entered."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        try {
            assessment::RevokeAssessmentLines(Db(), Revoking(c.lines));
            ADD_FAILURE() << "not refused";
        } catch (const assessment::AssessmentRefused& refusal) {
            EXPECT_EQ(refusal.Message(), c.refusal);
        }
    }
    EXPECT_EQ(StatusOf(open), "||");
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = 'CASH'").Text(0), "0");

    assessment::RevokeAssessmentLines(Db(), Revoking({{open, "SUTURING, SIMPLE"}}));
    EXPECT_EQ(StatusOf(open), "R|ERCLERK|WRONG ITEM");
    EXPECT_EQ(Db().Open("SELECT Remarks FROM STATION..tbStationLogs WHERE Idnum = 'CASH'").Text(0),
              "Revoke Assessment: SUTURING, SIMPLE (line " + open + ")");
}

// The walk-in window reads a status by the cash list's rule, whatever its letter case or blanks.
TEST(WalkInRevocationRefusal, StatusesReadAsTheCashListReadsThem)
{
    const QString revoked = "Can't revoke this assessment. It is already been REVOKED.";
    const QString processed = "Can't revoke this assessment. It is already been PROCESSED BY the CASHIER.";
    const struct {
        const char* status;
        QString refusal;
    } cases[] = {{"REVOKED", revoked}, {" revoked ", revoked}, {"Given", processed}, {"GIVEN", processed},
                 {" or-1", processed}, {"UNPAID", {}},      {"", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(assessment::WalkInRevocationRefusal(QLatin1String(c.status)), c.refusal) << c.status;
}

}  // namespace walkin_revocation_test
