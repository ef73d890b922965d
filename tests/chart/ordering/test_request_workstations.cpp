// One nurse saving laboratory requests at two workstations at the same moment, each a process of its own
// on one hospital file: every request gets its own number and each workstation's form lines hold its own
// exams only, though the staging rows are the nurse's alone and the later save replaces the earlier's; and
// the same nurse sending the same exam for the same visit twice within one second, from the chart and from
// another connection: each save's form keeps to its own requests.
#include "chart/ordering/RequestSave.h"
#include "chart/window/frmFinal.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "requests/forms/ReprintData.h"
#include "tests/chart/RequestSaveFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

// (file, workstation, user, visit, hospital number, exam codes...): says "ready", waits for a line on its
// input, then sends the exams in one save, writes the form lines of what the save staged as the chart does,
// and says "sent" and the request numbers.
int SendLabRequests(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    db::SetWorkstationName(args.value(1));
    chart::RequestSaveInput in = RequestSaveTest::WorkstationSaveInput(args);
    for (const QString& code : args.mid(5))
        in.rows.push_back(RequestSaveTest::LabRow(code, QStringLiteral("EXAM ") + code));
    if (!SayReadyAndWaitForGo())
        return 2;
    const chart::RequestSaveResult result = chart::SaveRequestTransaction(*conn, in);
    db::Recordset staged = result.labFormRows;
    db::Transaction lines(*conn);
    conn->Call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {in.user});
    for (; !staged.Eof(); staged.MoveNext())
        conn->Call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
                   {QStringLiteral("NS"), staged.Text(QStringLiteral("ExamID")), QStringLiteral("S01"), in.user, QStringLiteral("HE"),
                    in.user, QStringLiteral("N"), in.hospNum, staged.Text(QStringLiteral("RequestNum")), QStringLiteral("D001"),
                    QStringLiteral("12/14/2026 09:30:00 AM"), in.user});
    lines.Commit();
    Say(QStringLiteral("sent ") + result.requestNums.join(QLatin1Char(',')));
    return 0;
}
const ChildRoutineRegistration kSendLabRequests("send-lab-requests", SendLabRequests);

TEST_F(RequestSaveTest, OneNurseAtTwoWorkstationsKeepsEachStationsFormApart)
{
    const QString secondVisit = build::AddErVisit(Db(), {});
    auto first = StartChild("send-lab-requests", {HospitalPath(), "STATION-A", TestUser(), idNum, hospNum, "L001", "L002"});
    auto second = StartChild("send-lab-requests", {HospitalPath(), "STATION-B", TestUser(), secondVisit, hospNum, "L003"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    const QStringList saidByFirst = FinishChild(*first);
    const QStringList saidBySecond = FinishChild(*second);
    ASSERT_EQ(saidByFirst.size(), 1);
    ASSERT_EQ(saidBySecond.size(), 1);
    ASSERT_TRUE(saidByFirst[0].startsWith("sent "));
    ASSERT_TRUE(saidBySecond[0].startsWith("sent "));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 3);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(DISTINCT RequestNum) FROM STATION..tbNurseCommunicationFile")).Number(0), 3);

    const auto exams = [this](const QString& table, const QString& column, const QString& host) {
        QStringList codes;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT %1 FROM %2 WHERE HostName = ? ORDER BY %1").arg(column, table), {host});
             !rs.Eof(); rs.MoveNext())
            codes << rs.Text(0);
        return codes;
    };
    QStringList staged;
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT ItemID FROM STATION..tbNurse_StatRequest ORDER BY ItemID")); !rs.Eof();
         rs.MoveNext())
        staged << rs.Text(0);
    EXPECT_TRUE(staged == (QStringList{"L001", "L002"}) || staged == QStringList{"L003"}) << staged.join(u',').toStdString();
    EXPECT_EQ(exams("LABORATORY..tbLabRequestForm", "ExamID", "STATION-A"), (QStringList{"L001", "L002"}));
    EXPECT_EQ(exams("LABORATORY..tbLabRequestForm", "ExamID", "STATION-B"), (QStringList{"L003"}));
    // Each form line carries its own workstation's request.
    EXPECT_EQ(saidBySecond[0].mid(5),
              Db().Open(QStringLiteral("SELECT RequestNum FROM LABORATORY..tbLabRequestForm WHERE HostName = 'STATION-B'")).Text(0));
}

// The staging rows match their requests by exam, user and second, so a save made within the same second as
// another of the same exam for the same visit by the same user (the test's clock stands still) finds the
// other's request too: the form must hold the save's own requests only, and the chart's print group must not
// re-stamp the other's.
TEST_F(RequestSaveTest, ASecondSaveOfTheSameExamWithinASecondFormsItsOwnRequestsOnly)
{
    SetSwitch(QStringLiteral("ShowReprintLab"), "1");
    auto other = server::Open(HospitalPath(), false);
    const auto otherSave = [&] {
        const chart::RequestSaveResult result =
            chart::SaveRequestTransaction(*other, SaveInput({LabRow(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT"))}));
        QStringList formed;
        for (db::Recordset rows = result.labFormRows; !rows.Eof(); rows.MoveNext())
            formed << rows.Text(QStringLiteral("RequestNum"));
        EXPECT_EQ(formed, result.requestNums);
        return result.requestNums.value(0);
    };
    const QString otherFirst = otherSave();

    chart::frmFinal& chart = OpenVisit();
    chart.Basket().Add(LabRow(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT")));
    AnswerSaveDialogs();
    chart.cmdSave_Click();
    const QString charts = Db().Open(QStringLiteral("SELECT RequestNum FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? "
                                                    "AND RequestNum <> ?"),
                                     {idNum, otherFirst})
                               .Text(0);
    ASSERT_FALSE(charts.isEmpty());
    QStringList formLines;
    for (db::Recordset rs = Db().Open(QStringLiteral("SELECT RequestNum FROM LABORATORY..tbLabRequestForm")); !rs.Eof(); rs.MoveNext())
        formLines << rs.Text(0);
    EXPECT_EQ(formLines, QStringList{charts});
    const auto printGroup = [this](const QString& requestNum) {
        return Db().Open(QStringLiteral("SELECT ISNULL(PrintGroup, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                         {requestNum})
            .Text(0);
    };
    EXPECT_FALSE(printGroup(charts).isEmpty());
    EXPECT_EQ(printGroup(otherFirst), "");

    // And the other way round: the other connection's next save, still within the second, forms its own.
    otherSave();
}

// Two saves from the chart by the same nurse for one visit within one second (the test's clock stands still)
// are two print groups: the reprint of either group lists that save's exams only.
TEST_F(RequestSaveTest, TwoSavesWithinASecondAreTwoPrintGroups)
{
    SetSwitch(QStringLiteral("ShowReprintLab"), "1");
    chart::frmFinal& chart = OpenVisit();
    QStringList groups;
    for (const char* code : {"L001", "L002"}) {
        SCOPED_TRACE(code);
        chart.Basket().Add(LabRow(QLatin1String(code), QStringLiteral("EXAM ") + QLatin1String(code)));
        AnswerSaveDialogs();
        chart.cmdSave_Click();
        groups << Db().Open(QStringLiteral("SELECT ISNULL(PrintGroup, '') FROM STATION..tbNurseCommunicationFile WHERE ItemID = ?"),
                            {QLatin1String(code)})
                      .Text(0);
        ASSERT_FALSE(groups.last().isEmpty());
    }
    EXPECT_NE(groups[0], groups[1]);
    const QString station = Db().Open(QStringLiteral("SELECT StationID FROM STATION..tbNurseCommunicationFile WHERE ItemID = 'L001'")).Text(0);
    for (int save = 0; save < 2; ++save) {
        QStringList listed;
        for (db::Recordset rs = requests::data::LaboratoryRequests(idNum, station, groups[save]); !rs.Eof(); rs.MoveNext())
            listed << rs.Text(QStringLiteral("Code"));
        EXPECT_EQ(listed, QStringList{save == 0 ? QStringLiteral("L001") : QStringLiteral("L002")});
    }
}

}  // namespace
