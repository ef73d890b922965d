// The operation chart's Print, Anesthesia Record and Reset: what they print and log, who may reset, and a
// reset that finds the record gone or fails half-way.
#include <QDir>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "operating_room/record/OperationRecordReset.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/operating_room/OperatingRoomFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/ReasonRefusals.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using operating_room::frmChart;
using operating_room::OperatingRoom;

class ChartCommandTest : public OperatingRoomTest {
protected:
    void SetUp() override
    {
        OperatingRoomTest::SetUp();
        AddUser(QStringLiteral("SUPV"), QStringLiteral("LIM"), QStringLiteral("ANNA"), QString(), QStringLiteral("supv-code"));
        GrantRights(QStringLiteral("SUPV"), QStringLiteral("|36|37"));
        GrantRights(TestUser(), QStringLiteral("|25|36|37"));
        SetSite(QStringLiteral("DEMO"), {{"IsAllowEntryOfReasonForCancellation", 1}, {"isORTechPrint", 1}});
        operatingNum = AddOperation();
        OperatingRoom().CurrentOperatingNum = operatingNum;
    }

    // The next validation signs the user in with the reason typed.
    void ScriptReasonedValidation(const QString& userId, const QString& accessCode, const QString& reason)
    {
        Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [=](QDialog& dialog) {
            auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
            window.txtUserID->setText(userId);
            window.txtAccessCode->setText(accessCode);
            window.txtRemarks->setPlainText(reason);
            window.cmdOK_Click();
        });
    }
    int Operations() { return CountRows(QStringLiteral("STATION..tbORMasterFile")); }

    QString operatingNum;
};

TEST_F(ChartCommandTest, PrintShowsTheRecordInTheModalSheetWindowThenLogsTheLoggedInUser)
{
    frmChart& chart = Load();
    EXPECT_FALSE(chart.cmdReset->isHidden());
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& viewer) { viewer.reject(); });
    chart.cmdOption[2]->click();
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& opening = Reports().Openings()[0];
    EXPECT_EQ(opening.name, QStringLiteral("OperationProcedure.RPT"));
    EXPECT_EQ(opening.values, QVariantList({idNum, operatingNum}));
    EXPECT_EQ(opening.outcome, reports::Opening::Outcome::ShownModal);
    db::Recordset log = StationLog();
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log.Text(QStringLiteral("Idnum")), idNum);
    EXPECT_EQ(log.Text(QStringLiteral("Remarks")), QStringLiteral("PRINT CLINICAL OPERATION"));
    EXPECT_EQ(log.Text(QStringLiteral("UserID")), TestUser());
    EXPECT_EQ(log.Text(QStringLiteral("StationID")), QStringLiteral("OR"));
}

TEST_F(ChartCommandTest, TheAnesthesiaRecordPrintsAtBRLOWithoutALogLine)
{
    SetSite(QStringLiteral("BRLO"));
    frmChart& chart = Load();
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& viewer) { viewer.reject(); });
    chart.cmdOption[3]->click();
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].name, QStringLiteral("AnesthesiaRecord.RPT"));
    EXPECT_EQ(Reports().Openings()[0].values, QVariantList({idNum, operatingNum}));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
}

// Both templates print the saved record's own values.
TEST_F(ChartCommandTest, BothTemplatesPrintTheSavedOperation)
{
    Db().Execute(QStringLiteral("UPDATE STATION..tbORMasterFile SET SurgeonID1 = ?, ORNumber = 'OR 2', ProcedureID = 'O003', "
                                "Anesthesia = 'GENERAL ANESTHESIA', PreOPBP = '120/80', PostOPTO = '1' WHERE OperatingNum = ?"),
                 {surgeon, operatingNum.toInt()});
    for (const auto& [name, expected] : {std::pair{"OperationProcedure.RPT", QStringList{"GARCIA, MARIA", "APPENDECTOMY", "OR 2", "10060"}},
                                        std::pair{"AnesthesiaRecord.RPT", QStringList{"GENERAL ANESTHESIA", "120/80", "WARD"}}}) {
        SCOPED_TRACE(name);
        auto report = reports::Report::Open(ProgramFolder() + QStringLiteral("/Reports/") + QLatin1String(name), Db());
        report->SetParameterValues({idNum, operatingNum});
        const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("record.pdf"));
        report->WritePdf(pdf);
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("SANTOS, JUAN REYES"))) << text.toStdString();
        for (const QString& value : expected)
            EXPECT_TRUE(text.contains(value)) << value.toStdString();
    }
}

struct ResetCase {
    const char* name;
    const char* user;
    const char* accessCode;
    bool signIn;
    bool goneElsewhere;
    QStringList boxes;  // after the question
    bool deleted;
    bool closed;
};

// Reset asks, validates in the reason mode, tests right "37" of the validated user, and deletes the record
// with a log line of that user and reason, or says the record is gone when another workstation was first.
TEST_F(ChartCommandTest, ResetDeletesTheRecordAndLogsTheValidatedUsersReason)
{
    const ResetCase cases[] = {
        {"validated user with the right", "SUPV", "supv-code", true, false, {"Information successfully reset."}, true, true},
        {"validated user without the right", "NORIGHT", "nr-code", true, false,
         {"Sorry, you don't have access to reset clinical operations."}, false, false},
        {"validation closed", "", "", false, false, {}, false, false},
        {"record reset at another workstation", "SUPV", "supv-code", true, true,
         {"This operation record has already been reset at another workstation."}, false, false},
    };
    AddUser(QStringLiteral("NORIGHT"), QStringLiteral("TAN"), QStringLiteral("LEO"), QString(), QStringLiteral("nr-code"));
    GrantRights(QStringLiteral("NORIGHT"), QStringLiteral("|36"));
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbORMasterFile"));
        OperatingRoom().CurrentOperatingNum = AddOperation();
        DialogResultsForTests().ValidationRemarks = QStringLiteral("AN EARLIER REASON");
        const int boxesBefore = int(BoxTexts().size());
        frmChart& chart = Load();
        if (c.goneElsewhere)
            OpenSecondWorkstation()->Execute(QStringLiteral("DELETE STATION..tbORMasterFile"));
        Ui().Answer(ui::Button::Yes);
        for (int i = 0; i < c.boxes.size(); ++i)
            Ui().Answer(ui::Button::Ok);
        if (c.signIn)
            ScriptReasonedValidation(QLatin1String(c.user), QLatin1String(c.accessCode), QStringLiteral("WRONG PATIENT"));
        else
            ScriptValidation(false);
        bool closedWithReset = false;
        QObject::connect(&chart, &QDialog::finished, [&closedWithReset](int result) { closedWithReset = result == QDialog::Accepted; });
        chart.cmdReset->click();
        QStringList boxes = BoxTexts().mid(boxesBefore);
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes.takeFirst(), QStringLiteral("Are you sure want to reset saved information for this operation?"));
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(Operations(), c.deleted || c.goneElsewhere ? 0 : 1);
        db::Recordset log = StationLog();
        EXPECT_EQ(log.RecordCount(), c.deleted ? 1 : 0);
        if (c.deleted) {
            EXPECT_EQ(log.Text(QStringLiteral("Remarks")), QStringLiteral("RESET OR CHART: WRONG PATIENT"));
            EXPECT_EQ(log.Text(QStringLiteral("UserID")), QStringLiteral("SUPV"));
            EXPECT_EQ(log.Text(QStringLiteral("StationID")), QStringLiteral("OR"));
            EXPECT_EQ(log.Text(QStringLiteral("Idnum")), idNum);
        }
        EXPECT_EQ(closedWithReset, c.closed);
    }
}

// The reason goes into the log line after its own words: one the line cannot keep whole, holding a damaged
// character (half of a pasted emoji) or longer than the room those words leave, is named with its box, and
// the record stays, with nothing logged and the window open.
TEST_F(ChartCommandTest, AResetReasonTheLogCannotKeepIsNamedAndNothingIsReset)
{
    const int room = Db().Open(QStringLiteral("SELECT COL_LENGTH('STATION..tbStationLogs', 'Remarks')")).Int(0) -
                     int(QStringLiteral("RESET OR CHART: ").size());
    ASSERT_GT(room, 0);
    const QList<reason_refusals::Case> cases = reason_refusals::Cases(room);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmChart& chart = Load();
        Ui().Answer(ui::Button::Yes);
        ScriptReasonedValidation(QStringLiteral("SUPV"), QStringLiteral("supv-code"), c.reason);
        Ui().Answer(ui::Button::Ok);
        chart.cmdReset->click();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(Operations(), 1);
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
        EXPECT_TRUE(session::FormInstance<frmChart>::Loaded());
    }
}

// A log row that cannot be written leaves the record where it was: the delete and its log row go together.
TEST_F(ChartCommandTest, AResetWhoseLogRowFailsDeletesNothing)
{
    frmChart& chart = Load();
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    ScriptReasonedValidation(QStringLiteral("SUPV"), QStringLiteral("supv-code"), QStringLiteral("DOUBLE ENTRY"));
    {
        FailingStatements failing(Db(), QStringLiteral("tbStationLogs"), FailingStatements::Transactions::Pass);
        chart.cmdReset->click();
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_EQ(Operations(), 1);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
    EXPECT_TRUE(BoxTexts().last().startsWith(FailingStatements::Text()));
    EXPECT_TRUE(session::FormInstance<frmChart>::Loaded());
}

// (file, workstation, operating number): says "ready", waits, resets the record and says what happened.
int ResetOperation(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    const operating_room::OperationReset reset{args.value(2), QStringLiteral("2600001B"), args.value(1), QStringLiteral("BY ") + args.value(1)};
    if (!SayReadyAndWaitForGo())
        return 2;
    const auto outcome = operating_room::ResetOperationRecord(*conn, reset);
    Say(outcome == operating_room::ResetOutcome::Reset ? QStringLiteral("reset") : QStringLiteral("gone"));
    return 0;
}
const ChildRoutineRegistration kResetOperation("reset-operation", ResetOperation);

// Two workstations resetting one record at once: one resets it and logs, the other finds it gone.
TEST_F(ChartCommandTest, TwoWorkstationsResettingOneRecordResetItOnce)
{
    auto first = StartChild("reset-operation", {HospitalPath(), "STATION-A", operatingNum});
    auto second = StartChild("reset-operation", {HospitalPath(), "STATION-B", operatingNum});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList said = FinishChild(*first) + FinishChild(*second);
    said.sort();
    EXPECT_EQ(said, QStringList({"gone", "reset"}));
    EXPECT_EQ(Operations(), 0);
    db::Recordset log = StationLog();
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log.Text(QStringLiteral("Remarks")), QStringLiteral("RESET OR CHART: BY ") + log.Text(QStringLiteral("UserID")));
}

}  // namespace

namespace {

// Esc in a box of the chart asks as Close does: No keeps the chart and what was typed, Yes leaves it. Esc in
// the staff picker opened from a nurse box leaves the picker on its search (from the list, back to the
// search box), so the nurse picked after it reaches the box.
TEST_F(ChartCommandTest, EscAsksAsCloseDoesAndLeavesTheStaffPickerOnItsSearch)
{
    OperatingRoom().CurrentOperatingNum = QStringLiteral("0");
    bool pickerShownAfterEsc = false, shownAfterNo = false, shownAfterYes = true;
    // The picker is gone once the chart's dialog returns: keep the name of what had the focus, not the widget.
    QString focusAfterGridEsc;
    QString nurse, remarks;
    Ui().OnModal(QStringLiteral("frmChart"), [&](QDialog& dialog) {
        auto& chart = static_cast<frmChart&>(dialog);
        chart.show();
        chart.txtRemarks->setText(QStringLiteral("SPONGE COUNT CORRECT"));
        Ui().OnModal(QStringLiteral("frmStaff"), [&](QDialog& window) {
            auto& picker = static_cast<operating_room::frmStaff&>(window);
            picker.show();
            picker.Text1->setFocus();
            Press(*picker.Text1, Qt::Key_Escape, QStringLiteral("\x1b"));
            pickerShownAfterEsc = picker.isVisible();
            picker.MSHFlexGrid1->setFocus();
            Press(*picker.MSHFlexGrid1, Qt::Key_Escape, QStringLiteral("\x1b"));
            focusAfterGridEsc = picker.focusWidget() ? picker.focusWidget()->objectName() : QString();
            picker.MSHFlexGrid1->setCurrentCell(0, 1);
            Press(*picker.MSHFlexGrid1, Qt::Key_Return, QStringLiteral("\r"));
        });
        chart.txtSNurse[0]->setText(QStringLiteral("BAU"));
        Press(*chart.txtSNurse[0], Qt::Key_Return, QStringLiteral("\r"));
        nurse = chart.txtSNurse[0]->text();

        chart.txtRemarks->setFocus();
        Ui().Answer(ui::Button::No);
        Press(*chart.txtRemarks, Qt::Key_Escape, QStringLiteral("\x1b"));
        shownAfterNo = chart.isVisible();
        remarks = chart.txtRemarks->text();
        Ui().Answer(ui::Button::Yes);
        Press(*chart.txtRemarks, Qt::Key_Escape, QStringLiteral("\x1b"));
        shownAfterYes = chart.isVisible();
    });
    frmChart::Open(VisitStay());
    EXPECT_TRUE(pickerShownAfterEsc);
    EXPECT_EQ(focusAfterGridEsc, QStringLiteral("Text1"));
    EXPECT_EQ(nurse, QStringLiteral("ORN03"));
    EXPECT_EQ(BoxTexts(), QStringList({"Are you sure to close this window?", "Are you sure to close this window?"}));
    EXPECT_TRUE(shownAfterNo);
    EXPECT_EQ(remarks, QStringLiteral("SPONGE COUNT CORRECT"));
    EXPECT_FALSE(shownAfterYes);
}

}  // namespace
