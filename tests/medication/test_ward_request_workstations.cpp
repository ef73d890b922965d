// Two workstations sending ward requests for one visit at the same moment, each a process of its own on
// one hospital file: every request gets its own number, and each bill adjustment names its own request.
#include "medication/WardRequestSave.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/medication/WardRequestFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

// (file, workstation, visit, hospital number, department, codes...): says "ready", waits for a line on its
// input, sends the items in one save under a supervisor's approval, and says "sent" and the numbers.
int SendWardRequests(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    db::SetWorkstationName(args.value(1));
    medication::WardRequestInput in;
    in.idNum = args.value(2);
    in.hospNum = args.value(3);
    in.revenueId = args.value(4);
    in.patientType = QStringLiteral("O");
    in.user = args.value(1);
    in.doctorCode = QStringLiteral("D001");
    in.doctorName = QStringLiteral("GARCIA, MARIA");
    in.stationCode = QStringLiteral("ER");
    in.supervisor = QStringLiteral("SUP1");
    in.validationRemarks = QStringLiteral("Allowed ");
    // A workstation named "...-DOSAGE" sends a typed dosage naming itself and the item with each line.
    in.typedDosageAsFrequency = args.value(1).endsWith(QLatin1String("-DOSAGE"));
    for (const QString& code : args.mid(5))
        in.lines.push_back({code, QStringLiteral("10"), QStringLiteral("1"), QString(), QString(), code, QStringLiteral("N"), QString(),
                            in.typedDosageAsFrequency ? args.value(1) + u' ' + code : QString()});
    if (!SayReadyAndWaitForGo())
        return 2;
    Say(QStringLiteral("sent ") + medication::SaveWardRequests(*conn, in).requestNums.join(QLatin1Char(',')));
    return 0;
}
const ChildRoutineRegistration kSendWardRequests("send-ward-requests", SendWardRequests);

TEST_F(WardRequestTest, TwoWorkstationsSendingAtOnceEachTieTheirAdjustmentsToTheirOwnRequests)
{
    auto first = StartChild("send-ward-requests", {HospitalPath(), "STATION-A", idNum, hospNum, "PH", "10001", "10002"});
    auto second = StartChild("send-ward-requests", {HospitalPath(), "STATION-B", idNum, hospNum, "PH", "10001", "10005"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    const QStringList saidByFirst = FinishChild(*first);
    const QStringList saidBySecond = FinishChild(*second);
    ASSERT_EQ(saidByFirst.size(), 1);
    ASSERT_EQ(saidBySecond.size(), 1);
    ASSERT_TRUE(saidByFirst[0].startsWith("sent ")) << saidByFirst[0].toStdString();
    ASSERT_TRUE(saidBySecond[0].startsWith("sent ")) << saidBySecond[0].toStdString();
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(DISTINCT RequestNum) FROM STATION..tbNurseCommunicationFile")).Number(0), 4);
    // Each adjustment names a request of its own workstation and item: the same item sent from both never
    // takes the other's number.
    db::Recordset rs = Db().Open(QStringLiteral("SELECT A.HostName, A.ItemID, C.HostName, C.ItemID FROM STATION..tbBillAdjustInfo A "
                                                "JOIN STATION..tbNurseCommunicationFile C ON C.RequestNum = A.RefNum"));
    int adjustments = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++adjustments) {
        EXPECT_EQ(rs.Text(0), rs.Text(2));
        EXPECT_EQ(rs.Text(1), rs.Text(3));
    }
    EXPECT_EQ(adjustments, 4);
    EXPECT_EQ(QString(saidByFirst[0].mid(5) + "," + saidBySecond[0].mid(5)).split(u',').size(), 4);
}

// Two workstations sending typed dosages for the same items at once: each request, and its log-book row,
// carries the dosage of the workstation that made it, never the other's.
TEST_F(WardRequestTest, TwoWorkstationsSendingTypedDosagesEachWriteTheirOwnOnTheirOwnRequests)
{
    auto first = StartChild("send-ward-requests", {HospitalPath(), "A-DOSAGE", idNum, hospNum, "PH", "10001", "10002"});
    auto second = StartChild("send-ward-requests", {HospitalPath(), "B-DOSAGE", idNum, hospNum, "PH", "10001", "10002"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    ASSERT_TRUE(FinishChild(*first).value(0).startsWith("sent "));
    ASSERT_TRUE(FinishChild(*second).value(0).startsWith("sent "));
    db::Recordset rs = Db().Open(QStringLiteral("SELECT C.HostName, C.ItemID, C.Frequency, L.Frequency FROM STATION..tbNurseCommunicationFile C "
                                                "JOIN STATION..tbNurseLogBook L ON L.RequestNum = C.RequestNum"));
    int requests = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++requests) {
        EXPECT_EQ(rs.Text(2), rs.Text(0) + u' ' + rs.Text(1));
        EXPECT_EQ(rs.Text(3), rs.Text(2));
    }
    EXPECT_EQ(requests, 4);
}

}  // namespace
