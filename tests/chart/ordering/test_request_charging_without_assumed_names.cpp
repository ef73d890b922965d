// The charging of requests at the time they are sent, and their revocation, on a hospital's server whose
// request rows keep neither the moment nor the sender of a request, nor its quantity or description, and
// whose bill lines keep only their charge slip: each request is still charged once under its own slip, an
// earlier save's requests are not charged again, and a revoked request is closed.
#include "chart/ordering/RequestSave.h"
#include "chart/ordering/RequestStatusData.h"
#include "tests/chart/RequestSaveFixture.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

class RequestChargingWithoutAssumedNamesTest : public RequestSaveTest {
protected:
    QStringList Send(const std::vector<orders::OrderRow>& rows)
    {
        chart::RequestSaveInput in = SaveInput(rows);
        in.doctorCode = QStringLiteral("D001");
        in.doctorName = QStringLiteral("GARCIA, MARIA");
        in.direct.LB = in.direct.XR = true;
        return chart::SaveRequestTransaction(Db(), in).requestNums;
    }
    QString Column(const QString& requestNum, const QString& column)
    {
        return Db().Open(QStringLiteral("SELECT ISNULL(%1, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?").arg(column),
                         {requestNum})
            .Text(0);
    }
    int BillLines(const QString& slip)
    {
        return int(Db().Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum = ?"), {slip}).Number(0));
    }
};

TEST_F(RequestChargingWithoutAssumedNamesTest, EachRequestIsChargedOnceUnderItsSlipAndARevokedOneIsClosed)
{
    // Another nurse's laboratory staging row of the same exam, left from her last save for another visit.
    InsertRow(QStringLiteral("STATION..tbNurse_StatRequest"), {{"ItemID", "L001"}, {"UserID", "ERNURSE9"}, {"Stat", "N"}});
    build::StripAssumedNames(Db());

    const QStringList first = Send({LabRow("L001", "COMPLETE BLOOD COUNT"), Row("XR", "X001", "CHEST PA", "450", "lstListXray"),
                                    Row("US", "U001", "WHOLE ABDOMEN", "900", "lstListUltra")});
    ASSERT_EQ(first.size(), 3);
    const QStringList second = Send({Row("XR", "X002", "SKULL AP", "300", "lstListXray")});
    ASSERT_EQ(second.size(), 1);

    const struct {
        QString request;
        bool charged;  // its department charges at request time
    } sent[] = {{first[0], true}, {first[1], true}, {first[2], false}, {second[0], true}};
    QSet<QString> slips;
    for (const auto& request : sent) {
        SCOPED_TRACE(request.request.toStdString());
        const QString slip = Column(request.request, QStringLiteral("ReferenceNum"));
        EXPECT_EQ(!slip.isEmpty(), request.charged);
        if (slip.isEmpty())
            continue;
        EXPECT_EQ(BillLines(slip), 1);
        slips << slip;
    }
    EXPECT_EQ(slips.size(), 3);
    EXPECT_EQ(CountRows(QStringLiteral("BILLING..tbBillOPDailyOut")), 3);
    // The x-ray charging of the second save, staged for its nurse.
    db::Recordset staged = Db().Open(QStringLiteral("SELECT RequestNum, UserID FROM STATION..tbNurse_DepartmentCharging"));
    ASSERT_FALSE(staged.Eof());
    EXPECT_EQ(staged.Text(0), second[0]);
    EXPECT_EQ(staged.Text(1), TestUser());

    chart::data::RevokeRequest(first[1], TestUser(), QStringLiteral("NOT NEEDED"));
    EXPECT_EQ(Column(first[1], QStringLiteral("RecordStatus")), "R");
    EXPECT_EQ(Column(first[1], QStringLiteral("RevokeReason")), "NOT NEEDED");
    EXPECT_EQ(Column(first[0], QStringLiteral("RecordStatus")), "");
}

}  // namespace
