// Tab 1 of the chart: the request lists after a save, taking one pending request back by double click,
// and taking back every ticked row with "Revoke".
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "chart/ordering/RequestSave.h"
#include "chart/window/frmFinal.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/chart/RequestSaveFixture.h"
#include "tests/support/ReasonRefusals.h"

namespace {

class RequestStatusTest : public RequestSaveTest {
protected:
    // Sends the rows as the chart's save does; answers their request numbers.
    QStringList Send(const std::vector<orders::OrderRow>& rows)
    {
        chart::RequestSaveInput in = SaveInput(rows);
        in.doctorCode = QStringLiteral("D001");
        in.doctorName = QStringLiteral("GARCIA, MARIA");
        return chart::SaveRequestTransaction(Db(), in).requestNums;
    }
    // The chart of the visit, turned to its request lists.
    chart::frmFinal& OpenOnRequestStatus()
    {
        chart::frmFinal& chart = OpenVisit();
        ShowTab(chart, chart::kTabRequestStatus);
        return chart;
    }
    void Process(const QString& requestNum)
    {
        Db().Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = 'LABTECH', "
                                    "ProcessDate = GETDATE() WHERE RequestNum = ?"),
                     {requestNum});
    }
    QString Status(const QString& requestNum)
    {
        return Db().Open(QStringLiteral("SELECT ISNULL(RecordStatus, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                         {requestNum})
            .Text(0);
    }
    // The pending grid's row of the request.
    static int PendingRow(chart::frmFinal& chart, const QString& requestNum)
    {
        QTableWidget& grid = *chart.mshflexProcessed[1];
        for (int row = 0; row < grid.rowCount(); ++row)
            if (Cell(grid, row, 12).trimmed() == requestNum)
                return row;
        return -1;
    }
    static void Tick(chart::frmFinal& chart, int row)
    {
        chart.ToggleRevokeMark(row);
    }
    void SignAsCanceller(const QString& reason)
    {
        ScriptValidationWithReason(reason);
    }
};

TEST_F(RequestStatusTest, TheListsShowEachRequestWhereItStands)
{
    const QStringList sent = Send({LabRow("L001", "COMPLETE BLOOD COUNT"), Row("XR", "X001", "CHEST PA", "300", "lstListXray")});
    Process(sent[1]);
    chart::frmFinal& chart = OpenOnRequestStatus();
    QTableWidget& processed = *chart.mshflexProcessed[0];
    QTableWidget& pending = *chart.mshflexProcessed[1];
    QTableWidget& results = *chart.mshflexProcessed[2];
    ASSERT_EQ(pending.rowCount(), 1);
    EXPECT_EQ(Cell(pending, 0, 1), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(Cell(pending, 0, 3), "LB");
    EXPECT_EQ(Cell(pending, 0, 12), sent[0]);
    EXPECT_TRUE(pending.isEnabled());
    ASSERT_EQ(processed.rowCount(), 1);
    EXPECT_EQ(Cell(processed, 0, 1), "CHEST PA");
    EXPECT_TRUE(processed.isEnabled());
    // Nothing with a result: the short header over one empty row, and no clicks taken.
    EXPECT_EQ(results.columnCount(), 6);
    EXPECT_EQ(results.rowCount(), 1);
    EXPECT_FALSE(results.isEnabled());

    // The zoom shows one list over the area, and the same title restores all of them.
    chart.show();
    chart.tabSSTab1->setCurrentIndex(chart::kTabRequestStatus);
    chart.imgRequest_Click(2);
    EXPECT_TRUE(pending.isVisible());
    EXPECT_FALSE(processed.isVisible());
    EXPECT_FALSE(chart.fraList->isVisible());
    chart.imgRequest_Click(2);
    EXPECT_TRUE(processed.isVisible());
    EXPECT_TRUE(chart.fraList->isVisible());
    EXPECT_FALSE(chart.RequestAreaZoomed);
}

// The shared columns of the processed and pending lists are shares of the list's width, which it has only
// once the page is laid out: the first showing of the tab already gives each its heading's room, and the
// shares follow a wider window.
TEST_F(RequestStatusTest, TheListsHeadingsShowWholeAtTheTabsFirstShowing)
{
    const QStringList sent = Send({LabRow("L001", "COMPLETE BLOOD COUNT"), Row("XR", "X001", "CHEST PA", "300", "lstListXray")});
    Process(sent[1]);
    chart::frmFinal& chart = OpenVisit();
    chart.resize(1400, 900);
    chart.show();
    ShowTab(chart, chart::kTabRequestStatus);
    QApplication::processEvents();
    for (QTableWidget* grid : {chart.mshflexProcessed[0], chart.mshflexProcessed[1]}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        for (int column : {2, 3, 5}) {
            const QString heading = grid->horizontalHeaderItem(column)->text();
            EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading)) << heading.toStdString();
        }
    }
    QTableWidget& pending = *chart.mshflexProcessed[1];
    const int narrow = pending.columnWidth(3);
    chart.resize(1800, 900);
    QApplication::processEvents();
    EXPECT_GT(pending.columnWidth(3), narrow);
}

TEST_F(RequestStatusTest, ADoubleClickCancelsOnePendingRequestAfterConfirmationAndSigning)
{
    const QStringList sent = Send({LabRow("L001", "COMPLETE BLOOD COUNT"), LabRow("L002", "PLATELET COUNT")});
    chart::frmFinal& chart = OpenOnRequestStatus();
    session::SiteSettings().IsAllowEntryOfReasonForCancellation = true;  // the chart's load reads the settings afresh

    // No: nothing is cancelled.
    Ui().Answer(ui::Button::No);
    chart.mshflexProcessed_DblClick(1, PendingRow(chart, sent[0]));
    EXPECT_EQ(Ui().Boxes().last().text, "Are you sure you want to cancel COMPLETE BLOOD COUNT?");
    EXPECT_EQ(Status(sent[0]), "");

    // Yes and a signed reason with an apostrophe: that request alone is revoked, and the lists follow.
    Ui().Answer(ui::Button::Yes);
    SignAsCanceller(QStringLiteral("PATIENT'S REQUEST"));
    chart.mshflexProcessed_DblClick(1, PendingRow(chart, sent[0]));
    EXPECT_EQ(Status(sent[0]), "R");
    EXPECT_EQ(Status(sent[1]), "");
    db::Recordset revoked = Db().Open(QStringLiteral("SELECT RevokeBy, RevokeReason FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                                      {sent[0]});
    EXPECT_EQ(revoked.Text(0), TestUser());
    EXPECT_EQ(revoked.Text(1), "PATIENT'S REQUEST");
    EXPECT_EQ(PendingRow(chart, sent[0]), -1);
    EXPECT_EQ(chart.mshflexProcessed[1]->rowCount(), 1);

    // Laboratory cancellation switched off; then a signer without the right to cancel.
    SetSwitch(QStringLiteral("DisableLBCancellation"), "1");
    Ui().Answer(ui::Button::Ok);
    chart.mshflexProcessed_DblClick(1, PendingRow(chart, sent[1]));
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith("Sorry, cancellation of laboratory requests was disabled"));
    SetSwitch(QStringLiteral("DisableLBCancellation"), "0");
    AddUser(QStringLiteral("AIDE01"), QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QStringLiteral("aide-code"));
    Ui().Answer(ui::Button::Yes);
    Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [](QDialog& dialog) {
        auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
        window.txtUserID->setText(QStringLiteral("AIDE01"));
        window.txtAccessCode->setText(QStringLiteral("aide-code"));
        window.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
        window.cmdOK_Click();
    });
    Ui().Answer(ui::Button::Ok);
    chart.mshflexProcessed_DblClick(1, PendingRow(chart, sent[1]));
    EXPECT_EQ(Ui().Boxes().last().text, "Sorry, you don't have access right to cancel requests.");
    EXPECT_EQ(Status(sent[1]), "");
}

// A request charged when it was sent: the posted charges name the exam, and taking the request back
// before any department processed it takes its charge off the visit's bill, under the same slip; a
// processed request keeps its charge.
TEST_F(RequestStatusTest, ARevokedRequestsChargeLeavesTheBillAndEveryChargeNamesItsExam)
{
    chart::RequestSaveInput in = SaveInput({Row("XR", "X001", "CHEST PA", "450", "lstListXray"),
                                            Row("XR", "X002", "SKULL AP", "300", "lstListXray"), LabRow("L001", "COMPLETE BLOOD COUNT")});
    in.direct.LB = in.direct.XR = true;
    const QStringList sent = chart::SaveRequestTransaction(Db(), in).requestNums;
    ASSERT_EQ(sent.size(), 3);
    Process(sent[1]);
    auto posted = [this] {
        QStringList lines;
        for (db::Recordset rows = Db().Call(QStringLiteral("PATIENT_DATA..List_All_ERCharges"), {hospNum, idNum, "ER"}).rows; !rows.Eof();
             rows.MoveNext())
            lines << QStringLiteral("%1 %2 %3 %4").arg(rows.Text(1), rows.Text(3)).arg(rows.Number(4)).arg(rows.Number(5));
        lines.sort();
        return lines;
    };
    EXPECT_EQ(posted(), QStringList({"LB COMPLETE BLOOD COUNT 1 150", "XR CHEST PA 1 450", "XR SKULL AP 1 300"}));

    chart::frmFinal& chart = OpenOnRequestStatus();
    for (const QString& request : {sent[0], sent[2]}) {
        Ui().Answer(ui::Button::Yes);
        SignAsCanceller(QStringLiteral("NOT NEEDED"));
        chart.mshflexProcessed_DblClick(1, PendingRow(chart, request));
        EXPECT_EQ(Status(request), "R");
    }
    EXPECT_EQ(posted(), QStringList({"LB COMPLETE BLOOD COUNT -1 -150", "LB COMPLETE BLOOD COUNT 1 150", "XR CHEST PA -1 -450",
                                     "XR CHEST PA 1 450", "XR SKULL AP 1 300"}));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT SUM(Amount) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ?"), {idNum}).Number(0), 300);
    const QString slip = Db().Open(QStringLiteral("SELECT ReferenceNum FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                                   {sent[0]})
                             .Text(0);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum = ? AND ItemID = 'X001'"), {slip})
                  .Number(0),
              2);

    // Revoking it again (another workstation was first) reverses nothing twice.
    Db().Call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {sent[0], TestUser(), QString()});
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT SUM(Amount) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ?"), {idNum}).Number(0), 300);
}

TEST_F(RequestStatusTest, RevokeTakesBackEveryTickedRowThatIsStillOpen)
{
    SetSwitch(QStringLiteral("ERMultiRevokePending"), "1");
    const QStringList sent = Send({Row("XR", "X001", "CHEST PA", "300", "lstListXray"), Row("XR", "X002", "SKULL AP", "300", "lstListXray"),
                                   Row("US", "U001", "WHOLE ABDOMEN", "900", "lstListUltra"), LabRow("L001", "COMPLETE BLOOD COUNT")});
    chart::frmFinal& chart = OpenOnRequestStatus();
    EXPECT_FALSE(chart.cmdRevoke->isHidden());

    Ui().Answer(ui::Button::Ok);
    chart.cmdRevoke_Click();
    EXPECT_EQ(Ui().Boxes().last().text, "Please select items to revoke.");

    // A ticked laboratory row is refused with the switch on, whichever row was clicked last.
    SetSwitch(QStringLiteral("DisableLBCancellation"), "1");
    Tick(chart, PendingRow(chart, sent[3]));
    Tick(chart, PendingRow(chart, sent[0]));
    Ui().Answer(ui::Button::Ok);
    chart.cmdRevoke_Click();
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith("Sorry, cancellation of laboratory requests was disabled"));
    EXPECT_EQ(Status(sent[3]), "");
    Tick(chart, PendingRow(chart, sent[3]));  // unticked again

    // Leaving the signing revokes nothing and ends the revocation.
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    chart.cmdRevoke_Click();
    EXPECT_EQ(Status(sent[0]), "");

    // Three ticked, one of them processed meanwhile: it is told and skipped, the other two are revoked.
    Tick(chart, PendingRow(chart, sent[1]));
    Tick(chart, PendingRow(chart, sent[2]));
    Process(sent[1]);
    Ui().Answer(ui::Button::Yes);
    SignAsCanceller(QStringLiteral("DUPLICATE"));
    Ui().Answer(ui::Button::Ok);
    chart.cmdRevoke_Click();
    EXPECT_EQ(Status(sent[0]), "R");
    EXPECT_EQ(Status(sent[1]), "X");
    EXPECT_EQ(Status(sent[2]), "R");
    EXPECT_EQ(Status(sent[3]), "");
    // Refreshed: only the laboratory request is pending, unticked.
    ASSERT_EQ(chart.mshflexProcessed[1]->rowCount(), 1);
    EXPECT_TRUE(chart.NoRevokeMarked());
}

// The reason signed for taking requests back is kept on each request: one the request cannot keep, holding
// a damaged character (half of a pasted emoji) or longer than its column, is named with its box, and no
// request is taken back, by a double click or by the ticked rows' "Revoke".
TEST_F(RequestStatusTest, AReasonTheRequestsCannotKeepIsNamedAndNothingIsRevoked)
{
    const QStringList sent = Send({Row("XR", "X001", "CHEST PA", "300", "lstListXray"), Row("XR", "X002", "SKULL AP", "300", "lstListXray")});
    const QString damaged = QStringLiteral("DUPLICATE ") + QChar(0xD83D);
    const int limit = Db().Open("SELECT COL_LENGTH('STATION..tbNurseCommunicationFile', 'RevokeReason')").Int(0);
    ASSERT_GT(limit, 0);
    const QString damagedSaid = reason_refusals::Damaged();
    const QString tooLongSaid = reason_refusals::TooLong(limit);
    const struct {
        const char* what;
        bool ticked;
        QString reason, said;
    } cases[] = {
        {"a double click, a damaged character", false, damaged, damagedSaid},
        {"a double click, one character too many", false, QString(limit + 1, u'D'), tooLongSaid},
        {"the ticked rows, a damaged character", true, damaged, damagedSaid},
        {"the ticked rows, one character too many", true, QString(limit + 1, u'D'), tooLongSaid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSwitch(QStringLiteral("ERMultiRevokePending"), c.ticked ? "1" : "0");
        chart::frmFinal& chart = OpenOnRequestStatus();
        Ui().Answer(ui::Button::Yes);
        SignAsCanceller(c.reason);
        Ui().Answer(ui::Button::Ok);
        if (c.ticked) {
            Tick(chart, PendingRow(chart, sent[0]));
            Tick(chart, PendingRow(chart, sent[1]));
            chart.cmdRevoke_Click();
        } else {
            chart.mshflexProcessed_DblClick(1, PendingRow(chart, sent[0]));
        }
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(Ui().PendingModals(), QStringList());
        EXPECT_EQ(Status(sent[0]), "");
        EXPECT_EQ(Status(sent[1]), "");
        EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RevokeReason IS NOT NULL").Int(0), 0);
        session::FormInstance<chart::frmFinal>::Unload();  // the next case's switch is read as the chart loads
    }
}

// The clinical departments' assessments of the visit, as their window saves and revokes them, stand in
// the list under the columns the chart's widths show: department, description (only with amounts shown),
// user, date and status; the key, the number and the amount stay hidden, and the remarks have no column.
TEST_F(RequestStatusTest, TheAssessmentListShowsTheVisitsClinicalLinesUnderTheirColumns)
{
    const auto enter = [this](const QString& item, const QString& remarks) {
        Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"),
                  {hospNum, idNum, QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("12/14/2026 09:30:00"), item, QStringLiteral("1"),
                   QStringLiteral("ER2001"), QStringLiteral("150"), TestUser(), QStringLiteral("LB"), QStringLiteral("D001"),
                   QStringLiteral("GARCIA, MARIA"), remarks, QStringLiteral("S01")});
    };
    enter(QStringLiteral("L001"), QStringLiteral("FASTING"));
    enter(QStringLiteral("L002"), QString());
    const int revoked = Db().Open(QStringLiteral("SELECT LineID FROM BILLING..tbCashAssessment WHERE ItemID = 'L002'")).Int(0);
    Db().Call(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), {idNum, revoked, TestUser(), QStringLiteral("WRONG EXAM")});

    chart::frmFinal& chart = OpenOnRequestStatus();
    const QTableWidget& list = *chart.mshflexList;
    for (const bool showAmount : {true, false}) {
        SCOPED_TRACE(showAmount ? "amounts shown" : "amounts hidden");
        session::SiteSettings().IsShowAmount = showAmount;
        chart.Get_CanPenProc();
        ASSERT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.columnCount(), 12);
        const QStringList cancelled{Cell(list, 1, 3), Cell(list, 1, 5), Cell(list, 1, 8), Cell(list, 1, 11)};
        EXPECT_EQ(cancelled, QStringList({"LB", "PLATELET COUNT", TestUser(), "REVOKED"}));
        EXPECT_EQ(Cell(list, 0, 5), "COMPLETE BLOOD COUNT");
        EXPECT_EQ(Cell(list, 0, 6), "ER2001");
        EXPECT_TRUE(Cell(list, 0, 9).contains("2026"));
        EXPECT_EQ(Cell(list, 0, 11), "UNPAID");
        QList<int> shown;
        for (int column = 0; column < list.columnCount(); ++column)
            if (!list.isColumnHidden(column))
                shown << column;
        EXPECT_EQ(shown, showAmount ? QList<int>({3, 5, 8, 9, 11}) : QList<int>({3, 8, 9, 11}));
    }
}

}  // namespace

namespace {

class InPatientChartTest : public RequestStatusTest {
protected:
    chart::frmFinal& OpenAdmission(const QString& admission)
    {
        ListShows(true);
        return Open(hospNum, admission, patients::ChartTab::Orders);
    }
};

// A view-only in-patient chart stays so whatever the refresh finds: its pending list takes no double
// click and no tick.
TEST_F(InPatientChartTest, AViewOnlyChartStaysViewOnlyAfterEveryRefresh)
{
    SetSwitch(QStringLiteral("ERInpatientViewOnly"), "1");
    SetSwitch(QStringLiteral("ERMultiRevokePending"), "1");
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum});
    idNum = admission;
    Send({LabRow("L001", "COMPLETE BLOOD COUNT")});
    chart::frmFinal& chart = OpenAdmission(admission);
    ShowTab(chart, chart::kTabRequestStatus);
    chart.cmdView_Click(0);
    EXPECT_EQ(chart.mshflexProcessed[1]->rowCount(), 1);
    EXPECT_FALSE(chart.mshflexProcessed[1]->isEnabled());
    EXPECT_TRUE(chart.cmdRevoke->isHidden());
}

// At ZELT an admission without its history row has no admitting diagnosis: the save is refused, not broken.
TEST_F(InPatientChartTest, AZeltAdmissionWithoutHistoryIsRefusedWithItsMessage)
{
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum});
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"), {admission});
    chart::frmFinal& chart = OpenAdmission(admission);
    session::App().site.SiteCode = QStringLiteral("ZELT");
    chart.Basket().Add(LabRow("L001", "COMPLETE BLOOD COUNT"));
    Ui().Answer(ui::Button::Ok);
    chart.cmdSave_Click();
    EXPECT_EQ(Ui().Boxes().last().text, "Can't save request with blank admitting diagnosis.");
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 0);
    EXPECT_EQ(chart.Basket().Count(), 1);
}

}  // namespace
