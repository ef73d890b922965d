// The chart's Save: a basket with a row from each source sent in one transaction, what each row writes,
// a fault at each step leaving every table as before, a failure after the commit, the checks that stop
// it, and the HMO approval number.
#include <QLineEdit>
#include <QTextDocument>

#include "chart/ordering/RequestStatusData.h"
#include "chart/window/frmFinal.h"
#include "platform/reports/Report.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/chart/RequestSaveFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/RewrittenAnswers.h"

namespace {

// A laboratory row of the chart's list, an x-ray row on a portable machine, a CT row of the department
// picker, and an operating-room row of the request window with its own columns.
void FillBasket(chart::frmFinal& chart)
{
    orders::OrderBasketModel& basket = chart.Basket();
    basket.Add(RequestSaveTest::LabRow(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT")));
    orders::OrderRow xray = RequestSaveTest::Row("XR", "X001", "CHEST PA", "300", "lstListXray");
    xray.PortableMachine = QStringLiteral("1");
    basket.Add(xray);
    basket.Add(RequestSaveTest::Row("CT", "C001", "CT BRAIN PLAIN", "2500", "lstListCT"));
    orders::OrderRow other = RequestSaveTest::Row("OR", "O01", "MINOR SUTURING", "800", QString());
    other.Remarks = QStringLiteral("LEFT HAND");
    other.Reason = QStringLiteral("LACERATION");
    other.RequestGridValue = QStringLiteral("ROOM 2");
    other.AMPickUp = QStringLiteral("1");
    basket.Add(other);
}

struct SentRow {
    const char* code;
    const char* dept;
    bool staged;       // a laboratory staging row and a form line
    bool charged;      // charged at request time (a charge slip and a bill line)
    int portable;
    const char* reason;
    int amPickUp;
};

TEST_F(RequestSaveTest, EveryBasketRowIsSentWithWhatItsDepartmentNeeds)
{
    session::SiteSettings().IsLBDirectCharging = true;
    session::SiteSettings().IsXRDirectCharging = true;
    chart::frmFinal& chart = OpenVisit();
    FillBasket(chart);
    AnswerSaveDialogs();
    chart.cmdSave_Click();

    const SentRow expected[] = {
        {"L001", "LB", true, true, 0, "", 0},
        {"X001", "XR", false, true, 1, "", 0},
        {"C001", "CT", false, false, 0, "", 0},  // CT charging is off
        {"O01", "OR", false, false, 0, "LACERATION", 1},
    };
    db::Recordset rows = Db().Open(QStringLiteral("SELECT * FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? ORDER BY RequestNum"), {idNum});
    for (const SentRow& row : expected) {
        SCOPED_TRACE(row.code);
        ASSERT_FALSE(rows.Eof());
        EXPECT_EQ(rows.Text(QStringLiteral("ItemID")), row.code);
        EXPECT_EQ(rows.Text(QStringLiteral("RevenueID")), row.dept);
        EXPECT_EQ(rows.Text(QStringLiteral("RequestBy")), TestUser());
        EXPECT_EQ(rows.Text(QStringLiteral("DoctorCode")), "D001");
        EXPECT_EQ(rows.Date(QStringLiteral("RequestDate")), FixedNow());
        EXPECT_EQ(rows.Number(QStringLiteral("PortableMachine")), row.portable);
        EXPECT_EQ(rows.Text(QStringLiteral("Reason")), row.reason);
        EXPECT_EQ(rows.Number(QStringLiteral("AMPickUp")), row.amPickUp);
        EXPECT_EQ(rows.Text(QStringLiteral("ReferenceNum")).isEmpty(), !row.charged);
        const QString requestNum = rows.Text(QStringLiteral("RequestNum"));
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM LABORATORY..tbLabRequestForm WHERE RequestNum = ?"), {requestNum}).Number(0),
                  row.staged ? 1 : 0);
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE ItemID = ? AND RefNum = ?"),
                            {row.code, rows.Text(QStringLiteral("ReferenceNum"))})
                      .Number(0),
                  row.charged ? 1 : 0);
        rows.MoveNext();
    }
    EXPECT_TRUE(rows.Eof());
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurse_StatRequest")), 1);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurse_DepartmentCharging")), 1);  // the x-ray
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbBillAdjustInfo")), 0);             // no supervisor approved in this save

    // The form of the laboratory row, with the laboratory's charge slip as its reference.
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& form = Reports().Openings()[0];
    EXPECT_EQ(form.name.section('/', -1), "LabRequestForm.RPT");
    EXPECT_EQ(form.caption, "LABORATORY REQUEST FORM");
    ASSERT_EQ(form.values.size(), 19);
    EXPECT_EQ(form.values[3], idNum);
    EXPECT_EQ(form.values[8], "OPD/HEMODIALYSIS");
    EXPECT_EQ(form.values[9], requests::Requests().RequestReferenceNum);
    EXPECT_FALSE(requests::Requests().RequestReferenceNum.isEmpty());
    EXPECT_EQ(form.values[11], "STAT");
    EXPECT_EQ(form.values[14], "GARCIA, MARIA");
    EXPECT_EQ(form.values[15], "Out-Patient");
    EXPECT_EQ(form.values[16], TestUser());
    EXPECT_EQ(form.values[17], "HE");
    const QString text = form.report->Document().toPlainText();
    EXPECT_TRUE(text.contains("COMPLETE BLOOD COUNT")) << qPrintable(text);

    // Sent: the basket is empty again and tab 1 lists the four as pending.
    EXPECT_TRUE(chart.Basket().IsEmpty());
    EXPECT_TRUE(chart.cmdSave->isEnabled());
    ShowTab(chart, chart::kTabRequestStatus);
    EXPECT_EQ(chart.mshflexProcessed[1]->rowCount(), 4);
    EXPECT_EQ(Cell(*chart.mshflexProcessed[1], 0, 1).isEmpty(), false);
}

// Whatever step fails, the save leaves nothing behind, tells why, and keeps the basket for another try.
TEST_F(RequestSaveTest, AFaultAtAnyStepLeavesEveryTableAsItWasAndKeepsTheBasket)
{
    session::SiteSettings().IsLBDirectCharging = true;
    session::SiteSettings().IsXRDirectCharging = true;
    SetSwitch(QStringLiteral("ShowApprovalNo"), "1");
    const char* const steps[] = {"DELETE STATION..tbNurse_StatRequest", "Nurse_AppendNurseLogBook", "sp_Nurse_SaveStatRequest",
                                 "sp_Nurse_Get_RequestNum_ReferenceNum", "Lab_NurseCharging2", "sp_Nurse_Save_XRCharging",
                                 "UPDATE patient_data..tboutpatient", "tbStationLogs", "sp_Nurse_Update_OtherInfo",
                                 "sp_Nurse__GetLabStatRequest_RequestNumber"};
    chart::frmFinal& chart = OpenVisit();
    const QList<int> before = SaveTables();
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        chart.Basket().Clear();
        FillBasket(chart);
        requests::Requests().details.TransplantCode = QStringLiteral("1");
        requests::Requests().details.DialysisCode = QStringLiteral("0");
        AnswerSaveDialogs();
        Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
            box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QStringLiteral("AP-77"));
            box.accept();
        });
        Ui().Answer(ui::Button::Ok);
        {
            FailingStatements failing(Db(), QLatin1String(step), FailingStatements::Transactions::Pass);
            chart.cmdSave_Click();
            EXPECT_GE(failing.Failures(), 1);
        }
        EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Error while saving request. ") + FailingStatements::Text());
        EXPECT_EQ(Ui().Boxes().last().title, "Warning");
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(VisitColumn(QStringLiteral("HMOApprovalNum")), "");
        EXPECT_EQ(chart.Basket().Count(), 4);
        EXPECT_TRUE(chart.cmdSave->isEnabled());
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());

    // The same basket then goes through whole, its approval number and request details with it.
    AnswerSaveDialogs();
    Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
        box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QStringLiteral("AP-'77"));
        box.accept();
    });
    chart.cmdSave_Click();
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), before[0] + 4);
    EXPECT_EQ(VisitColumn(QStringLiteral("HMOApprovalNum")), "AP-'77");
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = ?"),
                        {QStringLiteral("Update HMO ApprovalNum:AP-'77")})
                  .Number(0),
              1);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT transplantID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum}).Text(0), "1");
}

// The form lines are written after the commit: their failure is told as what it is, the requests stay
// sent and the basket empties.
TEST_F(RequestSaveTest, AFailureAfterTheCommitLeavesTheRequestsSent)
{
    chart::frmFinal& chart = OpenVisit();
    chart.Basket().Add(LabRow(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT")));
    chart.Basket().Add(LabRow(QStringLiteral("L002"), QStringLiteral("PLATELET COUNT"), QStringLiteral("N")));
    AnswerSaveDialogs();
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("Lab_SaveRequestForm"), FailingStatements::Transactions::Pass);
        chart.cmdSave_Click();
    }
    EXPECT_EQ(Ui().Boxes().last().text,
              QStringLiteral("The requests were sent, but their laboratory request form could not be made. ") + FailingStatements::Text());
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 2);
    EXPECT_EQ(CountRows(QStringLiteral("LABORATORY..tbLabRequestForm")), 0);
    EXPECT_TRUE(chart.Basket().IsEmpty());
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

TEST_F(RequestSaveTest, TheChecksThatStopASaveWriteNothing)
{
    chart::frmFinal& chart = OpenVisit();
    Ui().Answer(ui::Button::Ok);
    chart.cmdSave_Click();
    EXPECT_EQ(Ui().Boxes().last().text, "No data to save. Please enter requests for this patient.");

    chart.Basket().Add(LabRow(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT")));
    // The requesting doctor's window closed without a doctor: nothing goes out, not even the validation.
    Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { dialog.reject(); });
    chart.cmdSave_Click();
    EXPECT_FALSE(Ui().ModalsRun().contains("frmTransaction_UserValidation"));

    // A user who signs without the right to request.
    AddUser(QStringLiteral("AIDE01"), QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QStringLiteral("aide-code"));
    ScriptRequestingDoctor(Ui());
    ScriptValidationAs(QStringLiteral("AIDE01"), QStringLiteral("aide-code"));
    Ui().Answer(ui::Button::Ok);
    chart.cmdSave_Click();
    EXPECT_EQ(Ui().Boxes().last().text, "Sorry, you don't have access right to request Laboratory Exams.");

    // A blank approval number refuses the save and gives the button back.
    SetSwitch(QStringLiteral("ShowApprovalNo"), "1");
    AnswerSaveDialogs();
    Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) { box.reject(); });
    Ui().Answer(ui::Button::Ok);
    chart.cmdSave_Click();
    EXPECT_EQ(Ui().Boxes().last().text, "Please enter 'Approval Number' and click ok for verification.");
    EXPECT_TRUE(chart.cmdSave->isEnabled());

    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 0);
    EXPECT_EQ(chart.Basket().Count(), 1);
}

// The staging rows are the user's, wherever the user signed in, as the hospital keeps them: a save replaces
// those the user left, another user's stay, and the count that offers the request-form reprint sees them.
TEST_F(RequestSaveTest, TheStagingRowsAreTheUsersWhereverTheyWereMade)
{
    for (const char* user : {"ERTEST", "NURSE2"})
        InsertRow(QStringLiteral("STATION..tbNurse_StatRequest"), {{"ItemID", "L009"}, {"UserID", user}, {"Stat", "N"}});
    InsertRow(QStringLiteral("STATION..tbNurse_DepartmentCharging"), {{"ItemID", "X009"}, {"UserID", TestUser()}});
    EXPECT_TRUE(chart::data::CountUserStatRequests(TestUser()));

    chart::frmFinal& chart = OpenVisit();
    chart.Basket().Add(LabRow(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT")));
    AnswerSaveDialogs();
    chart.cmdSave_Click();

    const auto staged = [this](const char* user) {
        QStringList items;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT ItemID FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {user});
             !rs.Eof(); rs.MoveNext())
            items << rs.Text(0);
        return items;
    };
    EXPECT_EQ(staged("ERTEST"), QStringList{"L001"});
    EXPECT_EQ(staged("NURSE2"), QStringList{"L009"});
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurse_DepartmentCharging")), 0);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT ExamID FROM LABORATORY..tbLabRequestForm")).Text(0), "L001");
}

// A hospital whose request procedure answers nothing: each request's number is read back as the newest
// open request of the visit, department and exam, so the approval's billing adjustment goes with the
// request just sent, not with an older one still open.
TEST_F(RequestSaveTest, ARequestNumberTheServerDoesNotAnswerIsReadBack)
{
    InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
              {{"IDNum", idNum}, {"HospNum", hospNum}, {"RevenueID", "LB"}, {"ItemID", "L001"}, {"RecordStatus", ""}});
    const QString older = Db().Open(QStringLiteral("SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile")).Text(0);
    chart::RequestSaveInput in = SaveInput({LabRow(QStringLiteral("L001"), QStringLiteral("COMPLETE BLOOD COUNT"))});
    in.doctorCode = QStringLiteral("D001");
    in.supervisor = QStringLiteral("SUP01");
    RewrittenAnswers silent(Db(), QStringLiteral("Nurse_AppendNurseLogBook"), [](db::ProcResult& answer) { answer.rows = {}; });
    const chart::RequestSaveResult result = chart::SaveRequestTransaction(silent, in);

    EXPECT_EQ(silent.Rewritten(), 1);
    const QString sent = Db().Open(QStringLiteral("SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile")).Text(0);
    ASSERT_NE(sent, older);
    EXPECT_EQ(result.requestNums, QStringList{sent});
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT RefNum FROM STATION..tbBillAdjustInfo")).Text(0), sent);
}

}  // namespace
