#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

#include "chart/bar/ChartLinks.h"
#include "components/codes/CodeFinder.h"
#include "session/settings/clsParameters.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

class ORScheduleTest : public ChartTest {
public:
    using ErTest::InsertRow;
    using ErTest::SetSwitch;

    void SetUp() override
    {
        ChartTest::SetUp();
        auto search = std::make_shared<CodeFinder::clsCodeSearch>();
        search->Connection = &Db();
        session::App().components.CodeSearch = search;
        session::App().session.ServerNow = FixedNow();
        hospNum_ = build::AddPatient(Db());
        idNum_ = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_}});
        surgeon_ = build::AddDoctor(Db());
    }

    chart::frmFinal& OpenWithEntries()
    {
        chart::frmFinal& chart = OpenOnSchedule();
        chart.dtpSchedule->setDate(FixedNow().date());
        chart.cboStartTime->setEditText(QStringLiteral("2:00:00 PM"));
        chart.txtOperation[0]->setText(QStringLiteral("O003"));
        chart.txtOperation[1]->setText(QStringLiteral("APPENDECTOMY"));
        chart.txtSurgeon[0]->setText(surgeon_);
        chart.txtSurgeon[1]->setText(QStringLiteral("GARCIA, MARIA"));
        chart.txtScheduleRemarks->setText(QStringLiteral("patient's consent signed"));
        return chart;
    }

    // The nurse reaches the schedule's boxes through its tab.
    chart::frmFinal& OpenOnSchedule()
    {
        chart::frmFinal& chart = Open(hospNum_, idNum_);
        ShowTab(chart, chart::kTabScheduleOperation);
        return chart;
    }

    db::Recordset Requests()
    {
        return Db().Open(QStringLiteral("SELECT * FROM SCHEDULE..tbORScheduleRequest ORDER BY RequestID"));
    }

    QString hospNum_;
    QString idNum_;
    QString surgeon_;
};

struct RefusalCase {
    const char* name;
    std::function<void(ORScheduleTest&, chart::frmFinal&)> change;
    QString box;
};

// Each refusal comes before anything is written, and the entries stay for the next try.
TEST_F(ORScheduleTest, EachMissingOrWrongEntryIsRefusedWithItsMessage)
{
    const std::vector<RefusalCase> cases = {
        {"no procedure code", [](ORScheduleTest&, chart::frmFinal& c) { c.txtOperation[0]->clear(); }, "Please enter operation procedure."},
        {"typed procedure of five characters", [](ORScheduleTest& t, chart::frmFinal& c) {
             t.SetSwitch(QStringLiteral("ORScheduleProcedureFreeTyping"), QStringLiteral("1"));
             c.txtOperation[0]->clear();
             c.txtOperation[1]->setText(QStringLiteral(" I & D "));
         }, "Please enter operation procedure."},
        {"surgeon typed without a look-up", [](ORScheduleTest&, chart::frmFinal& c) { c.txtSurgeon[0]->clear(); }, "Please enter surgeon."},
        {"earlier today", [](ORScheduleTest&, chart::frmFinal& c) { c.cboStartTime->setEditText(QStringLiteral("9:00:00 AM")); },
         "You have entered an invalid Starting Time for the operation."},
        {"neither special nor a time", [](ORScheduleTest&, chart::frmFinal& c) { c.cboStartTime->setEditText(QStringLiteral("AFTER LUNCH")); },
         "You have entered an invalid Starting Time for the operation."},
        {"cleared by the OR", [](ORScheduleTest& t, chart::frmFinal&) {
             t.InsertRow(QStringLiteral("STATION..tbNurseDepartmentClearance"),
                         {{"IDNum", t.idNum_}, {"RevenueID", "OR"}, {"ClearDate", "2026-12-14 08:00:00"}});
         }, "Patient is already cleared by (Operating Room Department). If you have requests to make, please notify the Billing staff "
            "immediately for further instructions."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseDepartmentClearance"));
        session::Switches().LoadParameters();
        chart::frmFinal& chart = OpenWithEntries();
        c.change(*this, chart);
        const QString remarks = chart.txtScheduleRemarks->text();
        Ui().Answer(ui::Button::Ok);
        chart.cmdSaveSchedule_Click(0);
        EXPECT_EQ(Ui().Boxes().back().text, c.box);
        EXPECT_TRUE(Ui().ModalsRun().isEmpty());
        EXPECT_EQ(CountRows(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 0);
        EXPECT_EQ(chart.txtScheduleRemarks->text(), remarks);
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// An "on call" request: no time test, midnight in the schedule, the special text as typed, the clearance
// marks of this stay; then the frame is ready for the next request. The clearance box opens the stay's
// clearance details, and the reset's unticking forgets them.
TEST_F(ORScheduleTest, ASavedRequestSendsItsValuesAndResetsTheFrame)
{
    QStringList clearanceClicks;
    chart::Links().ORClearanceDetails = [&](const QString& idNum, bool checked) { clearanceClicks << QStringLiteral("%1 %2").arg(idNum).arg(checked); };
    chart::Links().ORClearanceOf = [this](const QString& idNum) {
        return idNum == idNum_ ? chart::ORClearance{1, 2, 0, 1, QStringLiteral("2 UNITS PRBC"), QStringLiteral("NPO SINCE 6AM")}
                               : chart::ORClearance{};
    };
    chart::frmFinal& chart = OpenWithEntries();
    chart.cboStartTime->setEditText(QStringLiteral("On Call AM"));
    chart.chkClearance->setChecked(true);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    chart.cmdSaveSchedule_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Request for schedule of operation saved."));

    db::Recordset rs = Requests();
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("ScheduleDate"), QStringLiteral("12/14/2026 00:00:00"));
    EXPECT_EQ(rs.Text("ScheduleEnd"), QStringLiteral("12/14/2026 00:00:00"));
    EXPECT_EQ(rs.Text("Description"), QStringLiteral("Patient Name :%1 Procedure :APPENDECTOMY Surgeon:GARCIA, MARIA Anesthesiologist : ")
                                          .arg(chart.txtPatient->text()));
    EXPECT_EQ(rs.Text("IDNum"), idNum_);
    EXPECT_EQ(rs.Text("UserID"), TestUser());
    EXPECT_EQ(rs.Text("ProcedureID"), QStringLiteral("O003"));
    EXPECT_EQ(rs.Text("SurgeonID"), surgeon_);
    EXPECT_EQ(rs.Text("HospNum"), hospNum_);
    EXPECT_EQ(rs.Text("StationID"), QStringLiteral("ER"));
    EXPECT_EQ(rs.Text("Remarks"), QStringLiteral("patient's consent signed"));
    EXPECT_EQ(rs.Text("ClearanceCON") + rs.Text("ClearanceBO") + rs.Text("ClearanceBlood") + rs.Text("ClearanceCPP"), QStringLiteral("1201"));
    EXPECT_EQ(rs.Text("BloodText"), QStringLiteral("2 UNITS PRBC"));
    EXPECT_EQ(rs.Text("ProcedureName"), QStringLiteral("APPENDECTOMY"));
    EXPECT_EQ(rs.Text("SpecialTime"), QStringLiteral("On Call AM"));

    EXPECT_EQ(chart.cboStartTime->currentText(), QStringLiteral("10:00:00 AM"));
    EXPECT_EQ(chart.dtpSchedule->minimumDate(), FixedNow().date());
    EXPECT_TRUE(chart.txtOperation[0]->text().isEmpty());
    EXPECT_TRUE(chart.txtSurgeon[1]->text().isEmpty());
    EXPECT_FALSE(chart.chkClearance->isChecked());
    EXPECT_EQ(clearanceClicks, (QStringList{idNum_ + " 1", idNum_ + " 0"}));
}

// Another stay's clearance marks never travel: without marks for this stay they go as 0 and empty.
TEST_F(ORScheduleTest, ClearanceMarksOfAnotherStayAreNotSent)
{
    chart::Links().ORClearanceOf = [](const QString& idNum) {
        return idNum == QLatin1String("OTHER") ? chart::ORClearance{1, 1, 1, 1, QStringLiteral("X"), QStringLiteral("Y")} : chart::ORClearance{};
    };
    chart::frmFinal& chart = OpenWithEntries();
    chart.cboStartTime->setEditText(QStringLiteral("3:00:00 PM"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    chart.cmdSaveSchedule_Click(0);
    db::Recordset rs = Requests();
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("ScheduleDate"), QStringLiteral("12/14/2026 3:00:00 PM"));
    EXPECT_EQ(rs.Text("ClearanceCON") + rs.Text("ClearanceBO") + rs.Text("ClearanceBlood") + rs.Text("ClearanceCPP"), QStringLiteral("0000"));
    EXPECT_EQ(rs.Text("BloodText") + rs.Text("BOText") + rs.Text("SpecialTime"), QString());
}

// No validated user: No sends nothing, Yes asks again.
TEST_F(ORScheduleTest, WithoutAValidatedUserTheNurseIsAskedAgain)
{
    chart::frmFinal& chart = OpenWithEntries();
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    chart.cmdSaveSchedule_Click(0);
    EXPECT_EQ(Ui().ModalsRun().size(), 2);
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Selected charge(s) will not be saved. \r\nAre you sure you want to request schedule?"));
    EXPECT_EQ(CountRows(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 0);
}

// A save the server refuses shows the error and keeps every entry.
TEST_F(ORScheduleTest, AFailingSaveShowsTheErrorAndKeepsTheEntries)
{
    chart::frmFinal& chart = OpenWithEntries();
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Save_RequestORSchedule"));
        chart.cmdSaveSchedule_Click(0);
    }
    EXPECT_TRUE(Ui().Boxes().back().text.startsWith(FailingStatements::Text()));
    EXPECT_EQ(chart.txtOperation[0]->text(), QStringLiteral("O003"));
    EXPECT_EQ(chart.txtSurgeon[0]->text(), surgeon_);
    EXPECT_EQ(CountRows(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 0);
}

// The look-ups fill a code box and its name box; the list of requests and the header's doctors open.
TEST_F(ORScheduleTest, LookUpsFillTheCodeAndNameBoxes)
{
    QStringList opened;
    chart::Links().ScheduleRequestStatus = [&] { opened << "frmScheduleRequestStatus"; };
    chart::Links().Doctors = [&](bool sms, const QString& idNum, const QString&) { opened << QStringLiteral("frmDoctors %1 %2").arg(sms).arg(idNum); };
    chart::frmFinal& chart = OpenOnSchedule();
    chart.txtSurgeon[7]->setText(surgeon_);
    chart.Command5_Click();
    EXPECT_EQ(chart.txtSurgeon[6]->text(), surgeon_);
    EXPECT_EQ(chart.txtSurgeon[7]->text(), QStringLiteral("GARCIA, MARIA"));
    chart.txtOperation[1]->setText(QStringLiteral("O001"));
    chart.cmdProcedure_Click();
    EXPECT_EQ(session::App().components.CodeSearch->OtherSectionID, QStringLiteral("OR"));
    chart.cmdSaveSchedule_Click(3);
    chart.txtDoctor2_KeyDown(Qt::Key_A);
    EXPECT_EQ(opened, (QStringList{"frmScheduleRequestStatus", "frmDoctors 0 " + idNum_}));
}

}  // namespace
