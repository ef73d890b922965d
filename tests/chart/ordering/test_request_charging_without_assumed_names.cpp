// The charging of requests at the time they are sent, and their revocation, on a hospital's server whose
// request rows keep neither the moment nor the sender of a request, nor its quantity or description, and
// whose bill lines keep only their charge slip: each request is still charged once under its own slip, an
// earlier save's requests are not charged again, two nurses saving at once charge each request once, and a
// revoked request is closed.
#include "chart/ordering/RequestSave.h"
#include "chart/ordering/RequestStatusData.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/chart/RequestSaveFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

// (file, workstation, user, visit, hospital number, "department:code"...): says "ready", waits for a line on
// its input, then sends the requests in one save with the laboratory and x-ray charging them as they are
// sent, and says "sent" and the request numbers.
int SendChargedRequests(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    db::SetWorkstationName(args.value(1));
    chart::RequestSaveInput in = RequestSaveTest::WorkstationSaveInput(args);
    in.direct.LB = in.direct.XR = true;
    for (const QString& request : args.mid(5)) {
        const QString dept = request.section(u':', 0, 0);
        const QString code = request.section(u':', 1);
        in.rows.push_back(dept == QLatin1String("LB") ? RequestSaveTest::LabRow(code, QStringLiteral("EXAM ") + code)
                                                     : RequestSaveTest::Row(dept, code, QStringLiteral("EXAM ") + code, "300", "lstListXray"));
    }
    if (!SayReadyAndWaitForGo())
        return 2;
    try {
        Say(QStringLiteral("sent ") + chart::SaveRequestTransaction(*conn, in).requestNums.join(QLatin1Char(',')));
    } catch (const std::exception& error) {
        Say(QStringLiteral("failed ") + QString::fromUtf8(error.what()).simplified());
    }
    return 0;
}
const ChildRoutineRegistration kSendChargedRequests("send-charged-requests", SendChargedRequests);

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

    chart::data::RevokeRequest({}, first[1], TestUser(), QStringLiteral("NOT NEEDED"));
    EXPECT_EQ(Column(first[1], QStringLiteral("RecordStatus")), "R");
    // The reason has no column on such a server; who revoked it is kept.
    EXPECT_EQ(Column(first[1], QStringLiteral("RevokeBy")), TestUser());
    EXPECT_EQ(Column(first[0], QStringLiteral("RecordStatus")), "");
}

TEST_F(RequestChargingWithoutAssumedNamesTest, TwoNursesSavingAtOnceChargeEachRequestOnce)
{
    AddUser(QStringLiteral("ERNURSE2"), QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QStringLiteral("code-2"));
    build::StripAssumedNames(Db());
    auto first = StartChild("send-charged-requests", {HospitalPath(), "STATION-A", TestUser(), idNum, hospNum, "LB:L001", "XR:X001"});
    auto second = StartChild("send-charged-requests", {HospitalPath(), "STATION-B", "ERNURSE2", idNum, hospNum, "LB:L002", "XR:X002"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    for (const QStringList& said : {FinishChild(*first), FinishChild(*second)}) {
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith("sent ")) << said[0].toStdString();
    }
    QStringList charged;
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT C.ItemID, (SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut B "
                                                     "WHERE B.RefNum = C.ReferenceNum) FROM STATION..tbNurseCommunicationFile C "
                                                     "ORDER BY C.ItemID"));
         !rs.Eof(); rs.MoveNext())
        charged << QStringLiteral("%1 %2").arg(rs.Text(0)).arg(rs.Number(1));
    // Each slip of a save's department holds that department's requests of the save.
    EXPECT_EQ(charged, QStringList({"L001 1", "L002 1", "X001 1", "X002 1"}));
    EXPECT_EQ(CountRows(QStringLiteral("BILLING..tbBillOPDailyOut")), 4);
}

}  // namespace
