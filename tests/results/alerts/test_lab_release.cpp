// Laboratory results to release and received: tagging, the acknowledgement as one transaction with a log
// line per row received, a result received elsewhere first told as such, the window that closes itself
// when nothing is left, and the printed list.
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextDocument>
#include <QTableView>

#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "results/alerts/frmForLabRelease.h"
#include "results/alerts/frmPatientLabResultReceived.h"
#include "tests/results/ResultAlertsFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

// Fails the n-th acknowledgement sent, as a server that stops answering half-way would.
class FailingAcknowledgement : public FailingStatements {
public:
    FailingAcknowledgement(db::Connection& hospital, int failAt)
        : FailingStatements(hospital, QStringLiteral("no statement names this"), Transactions::Pass), failAt_(failAt)
    {
    }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        if (name.contains(QLatin1String("SaveLabResultAcknowledgement")) && ++sent_ == failAt_)
            throw db::DbError(Text(), name);
        return FailingStatements::Call(name, args, outputs);
    }

private:
    int failAt_;
    int sent_ = 0;
};

class LabReleaseTest : public ResultAlertsTest {
protected:
    void SetUp() override
    {
        ResultAlertsTest::SetUp();
        AddToRelease("LB-1", "L014", 30);
        AddToRelease("LB-2", "L012", 20);
        AddToRelease("LB-3", "L001", 10);
    }

    frmForLabRelease& Open()
    {
        frmForLabRelease::Open();
        EXPECT_TRUE(frmForLabRelease::Loaded());
        return frmForLabRelease::Instance();
    }

    static void DoubleClick(frmForLabRelease& window, int row)
    {
        window.grdNewPx->setCurrentIndex(window.grdNewPx->model()->index(row, 1));
        window.grdNewPx_DblClick();
    }

    static QStringList Tags(const frmForLabRelease& window) { return Column(*window.grdNewPx, 0); }

    QStringList LoggedAdmissions()
    {
        QStringList rows;
        for (db::Recordset log = StationLog(); !log.Eof(); log.MoveNext())
            if (log.Text("Remarks") == QLatin1String("PX Lab Results Received."))
                rows << log.Text("Idnum") + u'/' + log.Text("UserID") + u'/' + log.Text("StationID");
        return rows;
    }

    static void Unloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(LabReleaseTest, ListsTheResultsToReleaseInTheirLayout)
{
    frmForLabRelease& window = Open();
    QTableView& grid = *window.grdNewPx;
    ASSERT_EQ(grid.model()->columnCount(), 10);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(Column(grid, 9), QStringList({"LB-1", "LB-2", "LB-3"}));
    EXPECT_EQ(Column(grid, 4), QStringList({"L014", "L012", "L001"}));
    EXPECT_EQ(results::Cell(grid, 0, 1), hospNum_);
    EXPECT_EQ(results::Cell(grid, 0, 3), "O'NEIL, MARIA SY");
    EXPECT_TRUE(grid.isColumnHidden(7) && grid.isColumnHidden(8) && grid.isColumnHidden(9));
    EXPECT_EQ(grid.palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(window.lblLegend->text(), "RESULT NOT YET RECEIVED");
}

TEST_F(LabReleaseTest, DoubleClickTogglesOneTagAndSelectAllTogglesEvery)
{
    frmForLabRelease& window = Open();
    DoubleClick(window, 1);
    EXPECT_EQ(Tags(window), QStringList({"", "X", ""}));
    DoubleClick(window, 1);
    EXPECT_EQ(Tags(window), QStringList({"", "", ""}));
    window.cmdSelectAll->click();
    EXPECT_EQ(Tags(window), QStringList({"X", "X", "X"}));
    EXPECT_EQ(window.cmdSelectAll->text(), "Unselect All");
    window.cmdSelectAll->click();
    EXPECT_EQ(Tags(window), QStringList({"", "", ""}));
    EXPECT_EQ(window.cmdSelectAll->text(), "Select All");
}

TEST_F(LabReleaseTest, ReceivedAcknowledgesEachTaggedRowWithItsOwnLogLine)
{
    ExpectBoxes(2);
    frmForLabRelease& window = Open();
    window.cmdAcknowledge->click();
    EXPECT_EQ(BoxTexts(), QStringList({"Please select atleast one Exam."}));
    EXPECT_TRUE(Ui().ModalsRun().isEmpty()) << "no tag asks for no validation";

    DoubleClick(window, 0);
    DoubleClick(window, 2);
    ScriptValidation(true);
    window.cmdAcknowledge->click();
    EXPECT_EQ(NotReleased(), QStringList({"LB-2"}));
    const QString line = idNum_ + u'/' + TestUser() + QStringLiteral("/ER");
    EXPECT_EQ(LoggedAdmissions(), QStringList({line, line}));
    EXPECT_EQ(BoxTexts().last(), "Results received  by ER station .");
    EXPECT_EQ(Column(*window.grdNewPx, 9), QStringList({"LB-2"}));
    EXPECT_EQ(Tags(window), QStringList({""}));

    // A cancelled validation writes nothing and keeps the tags.
    DoubleClick(window, 0);
    ScriptValidation(false);
    window.cmdAcknowledge->click();
    EXPECT_EQ(NotReleased(), QStringList({"LB-2"}));
    EXPECT_EQ(Tags(window), QStringList({"X"}));
}

// The server stops answering at the second of three tagged rows: none is acknowledged, no line is
// logged, the user is told, and the tags stay for another try.
TEST_F(LabReleaseTest, AFailureAtTheSecondOfThreeTaggedRowsAcknowledgesNone)
{
    frmForLabRelease& window = Open();
    window.cmdSelectAll->click();
    ScriptValidation(true);
    ExpectErrorBox();
    {
        FailingAcknowledgement failing(Db(), 2);
        window.cmdAcknowledge->click();
    }
    EXPECT_EQ(NotReleased(), QStringList({"LB-1", "LB-2", "LB-3"}));
    EXPECT_TRUE(LoggedAdmissions().isEmpty());
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.contains(FailingStatements::Text()));
    EXPECT_EQ(Tags(window), QStringList({"X", "X", "X"}));
    EXPECT_TRUE(frmForLabRelease::Loaded());
}

// Another station received the results while this window was open: each keeps its first receipt, this
// user is told by whom, nothing is logged here; the refresh then closes the window, and "L" finds nothing.
TEST_F(LabReleaseTest, ResultsAnotherStationReceivedAreToldAsSuchAndTheWindowCloses)
{
    ExpectBoxes(3);
    frmForLabRelease& window = Open();
    window.cmdSelectAll->click();
    {
        auto other = OpenSecondWorkstation();
        for (const auto& [request, exam] : {std::pair{"LB-1", "L014"}, {"LB-2", "L012"}, {"LB-3", "L001"}})
            other->Call("STATION..SaveLabResultAcknowledgement", {idNum_, hospNum_, exam, "LB", request, "OTHER"});
    }
    ScriptValidation(true);
    window.cmdAcknowledge->click();
    const QString none = QStringLiteral("There are no new patients as of this moment. \n\nThis window will be closed.");
    EXPECT_EQ(BoxTexts(), QStringList({"POTASSIUM of O'NEIL, MARIA SY was already received by OTHER.\n"
                                       "CREATININE of O'NEIL, MARIA SY was already received by OTHER.\n"
                                       "CBC of O'NEIL, MARIA SY was already received by OTHER.",
                                       none}));
    EXPECT_TRUE(LoggedAdmissions().isEmpty());
    Unloaded();
    EXPECT_FALSE(frmForLabRelease::Loaded());
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM LABORATORY..tbLabResultRelease WHERE ReleasedBy = 'OTHER'").Int(0), 3)
        << "received once, by the first";

    frmForLabRelease::Open();
    Unloaded();
    EXPECT_FALSE(frmForLabRelease::Loaded());
    EXPECT_EQ(BoxTexts().last(), none);
}

// Of two tagged rows, one was received elsewhere meanwhile: this station receives and logs the other,
// says so, and names who received the first.
TEST_F(LabReleaseTest, OneOfTwoReceivedElsewhereIsToldApart)
{
    ExpectBoxes(2);
    frmForLabRelease& window = Open();
    DoubleClick(window, 0);
    DoubleClick(window, 1);
    OpenSecondWorkstation()->Call("STATION..SaveLabResultAcknowledgement", {idNum_, hospNum_, "L014", "LB", "LB-1", "OTHER"});
    ScriptValidation(true);
    window.cmdAcknowledge->click();
    EXPECT_EQ(BoxTexts(), QStringList({"Results received  by ER station .",
                                       "POTASSIUM of O'NEIL, MARIA SY was already received by OTHER."}));
    EXPECT_EQ(LoggedAdmissions(), QStringList({idNum_ + u'/' + TestUser() + QStringLiteral("/ER")}));
    EXPECT_EQ(NotReleased(), QStringList({"LB-3"}));
}

// (file, IdNum, HospNum, user): one workstation acknowledging LB-1 at the moment its parent says go;
// says "received" or "before <who>".
int AcknowledgeFirstResult(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    if (!SayReadyAndWaitForGo())
        return 1;
    const QList<results::alerts_data::ReceivedBefore> before = results::alerts_data::AcknowledgeLabResults(
        *conn, {{args.value(1), args.value(2), QStringLiteral("L014"), QStringLiteral("LB-1")}}, args.value(3), QStringLiteral("ER"));
    Say(before.isEmpty() ? QStringLiteral("received") : QStringLiteral("before ") + before[0].by);
    return 0;
}
const ChildRoutineRegistration kAcknowledgeFirstResult("acknowledge-first-lab-result", AcknowledgeFirstResult);

// Two workstations acknowledging one result at once: one receives it, the other is told who did; one log line.
TEST_F(LabReleaseTest, TwoWorkstationsAcknowledgingOneResultReceiveItOnce)
{
    auto first = StartChild(QStringLiteral("acknowledge-first-lab-result"), {HospitalPath(), idNum_, hospNum_, "NURSE-A"});
    auto second = StartChild(QStringLiteral("acknowledge-first-lab-result"), {HospitalPath(), idNum_, hospNum_, "NURSE-B"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList said = FinishChild(*first) + FinishChild(*second);
    said.removeAll(QStringLiteral("ready"));
    said.sort();
    const QString receiver = Db().Open("SELECT ReleasedBy FROM LABORATORY..tbLabResultRelease WHERE RequestNum = 'LB-1'").Text(0);
    ASSERT_TRUE(receiver == "NURSE-A" || receiver == "NURSE-B") << qPrintable(receiver);
    EXPECT_EQ(said, QStringList({"before " + receiver, "received"}));
    ASSERT_EQ(LoggedAdmissions().size(), 1);
    EXPECT_TRUE(LoggedAdmissions()[0].contains(receiver));
}

TEST_F(LabReleaseTest, TheReceivedListStaysOpenWhenEmptyAndBothListsPrintTheirState)
{
    ExpectBoxes(1);
    frmPatientLabResultReceived::Open();
    ASSERT_TRUE(frmPatientLabResultReceived::Loaded());
    frmPatientLabResultReceived& received = frmPatientLabResultReceived::Instance();
    EXPECT_EQ(BoxTexts(), QStringList({"There are no new patients as of this moment."}));
    EXPECT_FALSE(received.cmdAcknowledge->isVisibleTo(&received));
    EXPECT_EQ(received.grdNewPx->model()->columnCount(), 9);

    Db().Execute("UPDATE LABORATORY..tbLabResultRelease SET ReleasedBy = 'X', ReleaseDate = GETDATE() WHERE RequestNum = 'LB-1'");
    received.cmdRefresh->click();
    EXPECT_EQ(Column(*received.grdNewPx, 8), QStringList({"LB-1"}));
    received.cmdPrintList->click();
    Open().cmdPrintList->click();
    ASSERT_EQ(Reports().Openings().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const reports::Opening& list = Reports().Openings()[i];
        EXPECT_EQ(list.name, "LabResultPatientListforRelease.RPT");
        EXPECT_EQ(list.values, QVariantList({"ER", i == 0 ? "2" : "1"}));
        EXPECT_EQ(list.caption, "List of Patient for Laboratory Result Release.");
        EXPECT_EQ(list.outcome, reports::Opening::Outcome::Shown);
    }
    EXPECT_TRUE(Reports().Openings()[1].report->Document().toPlainText().contains("L012"));
}

}  // namespace
