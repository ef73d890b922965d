// "&Save" of the walk-in assessment: the complete lines under 'CASH' and the typed name with one "C…T"
// number, the slip, the checks that stop a save before anything is written, a fault at any step leaving
// nothing behind, and walk-ins saved on two workstations while Post Charges draws its own numbers.
#include <QTextDocument>

#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/shared/database/ChargeSlipNumbers.h"
#include "tests/assessment/WalkInFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace walkin_save_test {

class WalkInSave : public WalkInTest {
protected:
    void SetUp() override
    {
        WalkInTest::SetUp();
        Open();
    }
    // An ER service, two of a drug and a doctor with his fee.
    void TypeThreeLines()
    {
        Form().txtName->setText("DELA PAZ, MARIO");
        Item(1, "ER", "E001");
        Enter(1, wcol::Quantity, "1");
        Item(2, "PH", "1208");
        Enter(2, wcol::Quantity, "2");
        Item(3, "MD", "D001");
        Enter(3, wcol::Quantity, "1");
        Enter(3, wcol::UnitPrice, "500");
    }
    // Rows of every table a save writes, this workstation's slip lines and the counter.
    QList<int> SaveTables()
    {
        return {CountRows("BILLING..tbCashAssessment"), CountRows("PATIENT_DATA..tbERAssessPrint"),
                Db().Open("SELECT ISNULL(MAX(ChargeSlip), 0) FROM PATIENT_DATA..tbERChargeSlip").Int(0)};
    }
};

TEST_F(WalkInSave, CompleteLinesGoUnderCashWithOneNumberAndTheSlipShows)
{
    InsertRow("PATIENT_DATA..tbERAssessPrint", {{"Workstation", "OTHER-WS"}, {"AssessNum", "C77T"}, {"ItemID", "X"}});
    session::App().patient.CurrentPatient(PickKeyForTests()).StationDescription = QStringLiteral("EMERGENCY ROOM");
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum;  // the last chart's patient: nothing of it goes on the slip
    assessment::mnuAssess_Click();  // the menu command again: the window takes the station as it opens
    // A chart loaded while the window stays open is another patient's: its station goes on none of its slips.
    session::App().patient.CurrentPatient(PickKeyForTests()).StationDescription = QStringLiteral("WARD 3 STATION");
    TypeThreeLines();
    AnswerSave(true);
    Save();

    db::Recordset lines = Db().Open("SELECT AssessNum, HospNum, IDNum, PatientName, RevenueID, ItemID, Quantity, Amount, UserID, "
                                    "DoctorID, DoctorName, TransDate FROM BILLING..tbCashAssessment ORDER BY LineID");
    ASSERT_EQ(lines.RecordCount(), 3);
    const char* expected[] = {"ER|E001|1|800", "PH|1208|2|40", "MD|D001|1|500"};
    for (const char* line : expected) {
        SCOPED_TRACE(line);
        EXPECT_EQ(lines.Text(0), "C1234T");
        EXPECT_EQ(lines.Text(1) + u'|' + lines.Text(2) + u'|' + lines.Text(3), "CASH|CASH|DELA PAZ, MARIO");
        EXPECT_EQ(QStringList({lines.Text(4), lines.Text(5), lines.Text(6), lines.Text(7)}).join(u'|'), QLatin1String(line));
        EXPECT_EQ(lines.Text(8), TestUser());
        EXPECT_EQ(lines.Text(9) + u'|' + lines.Text(10), "D001|VILLAREAL, ANTONIO");
        EXPECT_EQ(lines.Date(QStringLiteral("TransDate")), FixedNow());
        lines.MoveNext();
    }
    // Every column of every line, under 'CASH' in both the hospital number's and the visit's place.
    const SavedLines saved{"CASH", "CASH", "DELA PAZ, MARIO", "C1234T", "D001", "VILLAREAL, ANTONIO"};
    EXPECT_EQ(SavedAssessmentLines(Db(), QStringLiteral("CASH")), QStringList({saved.Line("E001", "1", "800", "ER", "800", "SUTURING, SIMPLE"),
                                                                               saved.Line("1208", "2", "40", "PH", "20", "NORVASC"),
                                                                               saved.Line("D001", "1", "500", "MD", "500", "VILLAREAL, ANTONIO")}));
    EXPECT_EQ(Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Int(0), 1235);

    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& slip = Reports().Openings()[0];
    EXPECT_EQ(slip.name.section('/', -1), "Assessment_Slip.RPT");
    EXPECT_EQ(slip.caption, "Print Assessment Slip");
    EXPECT_EQ(slip.zoom, 125);
    const QVariantList values{"C1234T", "12/14/2026", "DELA PAZ, MARIO", "CASH", "CASH", "ER/OPD", "09:30:00 AM", "", "EMERGENCY ROOM"};
    EXPECT_EQ(slip.values, values);
    const QString text = slip.report->Document().toPlainText();
    for (const char* shown : {"SUTURING, SIMPLE", "NORVASC", "VILLAREAL, ANTONIO", "1,340.00", "DELA PAZ, MARIO"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << qPrintable(text);
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE Workstation = 'OTHER-WS'").Int(0), 1);

    // Ready for the next person, the list showing the new lines.
    EXPECT_TRUE(Form().txtName->text().isEmpty());
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_EQ(Line(1), "|||||");
    EXPECT_EQ(List().PostedRows(), 3);
    EXPECT_EQ(ListCell(0, assessment::list::Number), "C1234T");
    EXPECT_EQ(ListCell(0, assessment::list::Name), "DELA PAZ, MARIO");
}

// Each refusal writes nothing, draws no number and shows no slip; the name and the lines stay.
TEST_F(WalkInSave, TheChecksThatStopASaveWriteNothing)
{
    const auto ok = [this] { Ui().Answer(ui::Button::Ok); };
    struct Case {
        const char* what;
        QString name;
        std::function<void()> type;
        std::function<void()> answers;
        QString lastBox;
    };
    const auto service = [this] {
        Item(1, "OR", "O001");
        Enter(1, wcol::Quantity, "1");
    };
    const Case cases[] = {
        {"no name", "", service, ok, "Please enter the patient`s name."},
        {"a name of blanks", "   ", service, ok, "Please enter the patient`s name."},
        {"no line", "REYES, ANA", [] {}, ok, "Can't save a blank charge! Please enter charges first."},
        {"departments without items", "REYES, ANA", [this] { Enter(1, wcol::Department, "ER"); }, ok,
         "Can't save a blank charge! Please enter charges first."},
        {"a package without a rate", "REYES, ANA",
         [this, service] {
             service();
             Pick("frmDrugList", "KIT2P");
             Item(2, "CS", "KIT");
         },
         ok, "Line 2 (SUTURE KIT KIT2P) is not complete: it needs its quantity, unit price and amount before it can be saved."},
        {"the validation given up", "REYES, ANA", service,
         [this] {
             ScriptValidation(false);
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
             Ui().Answer(ui::Button::No);
         },
         "You have entered invalid user informtion. Entered items were not saved! \r\nAre you sure you want to save this assessment?"},
        {"the requesting doctor's window closed without a doctor", "REYES, ANA",
         [this] {
             Item(1, "ER", "E001");
             Enter(1, wcol::Quantity, "1");
         },
         [this] {
             ScriptValidation(true);
             Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { dialog.reject(); });
         },
         {}},
        {"no counter row", "REYES, ANA",
         [this, service] {
             service();
             Db().Execute("DELETE FROM PATIENT_DATA..tbERChargeSlip");
         },
         [this] {
             ScriptValidation(true);
             Ui().Answer(ui::Button::Ok);
         },
         "Error while saving the assessment. The charge-slip counter (PATIENT_DATA..tbERChargeSlip) has no row"},
        // Half of a pasted emoji: the box names what the user typed, not the procedure's argument, before
        // anyone is asked to sign.
        {"a name with a damaged character", QStringLiteral("REYES, ANA ") + QChar(0xD83D), service,
         [this] { Ui().Answer(ui::Button::Ok); },
         "A damaged character (as text pasted from elsewhere can bring) in the patient name cannot be saved. Nothing was "
         "saved; please type it again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form().Command1_Click(1);
        Form().txtName->setText(c.name);
        c.type();
        const QList<int> before = SaveTables();
        const QString firstLine = Line(1);
        const auto boxes = Ui().Boxes().size();
        c.answers();
        Save();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        if (c.lastBox.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().size(), boxes);
        } else {
            ASSERT_GT(Ui().Boxes().size(), boxes);
            EXPECT_TRUE(Ui().Boxes().last().text.startsWith(c.lastBox)) << qPrintable(Ui().Boxes().last().text);
        }
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(Line(1), firstLine);
        EXPECT_EQ(Form().txtName->text(), c.name);
        if (!CountRows("PATIENT_DATA..tbERChargeSlip"))
            InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1234}, {"AssessNum", 501}});
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// Where the hospital allows one line only, that line is never taken for a blank grid.
TEST_F(WalkInSave, ASingleLineSavesWhereOnlyOneIsAllowed)
{
    HospitalRow(true, false, 1);
    Form().Form_Load();
    Form().txtName->setText("AQUINO, LIZA");
    Item(1, "OR", "O001");
    Enter(1, wcol::Quantity, "1");
    ASSERT_EQ(Grid().Grid().Rows(), 2);
    AnswerSave(false);
    Save();
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'C1234T' AND IDNum = 'CASH'").Int(0), 1);
}

// Where amounts are hidden no fee can be typed: a doctor's line is complete at a fee of 0, the next line is
// added, and the save writes it so.
TEST_F(WalkInSave, ADoctorsLineIsSavedAtAFeeOf0WhereAmountsAreHidden)
{
    HospitalRow(false, false);
    Form().Form_Load();
    Form().txtName->setText("AQUINO, LIZA");
    Item(1, "MD", "D001");
    Enter(1, wcol::Quantity, "1");
    EXPECT_EQ(Line(1), "MD|D001|VILLAREAL, ANTONIO|1|0|0");
    EXPECT_EQ(Grid().Grid().Rows(), 3);
    EXPECT_EQ(std::make_pair(Grid().Row(), Grid().Col()), std::make_pair(2, int(wcol::Department)));
    AnswerSave(false);
    Save();
    const SavedLines saved{"CASH", "CASH", "AQUINO, LIZA", "C1234T", "", ""};
    EXPECT_EQ(SavedAssessmentLines(Db(), QStringLiteral("CASH")), QStringList{saved.Line("D001", "1", "0", "MD", "0", "VILLAREAL, ANTONIO")});
    EXPECT_EQ(Reports().Openings().size(), 1);
}

// Whatever step fails, nothing of the assessment stays: no line, no used number, and this workstation's
// earlier slip lines are still there. The grid keeps what was typed, and the same grid then saves whole.
TEST_F(WalkInSave, AFaultAtAnyStepLeavesNothingBehind)
{
    InsertRow("PATIENT_DATA..tbERAssessPrint", {{"Workstation", db::WorkstationName()}, {"AssessNum", "C77T"}, {"ItemID", "X"}});
    const struct {
        const char* fragment;
        int passFirst;
    } steps[] = {{"tbERChargeSlip", 0}, {"tbERAssessPrint", 0}, {"sp_ER_AssessmentEntry", 0}, {"sp_ER_AssessmentEntry", 2}};
    TypeThreeLines();
    const QList<int> before = SaveTables();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.fragment + std::to_string(step.passFirst));
        AnswerSave(true);
        Ui().Answer(ui::Button::Ok);
        {
            FailingStatements failing(Db(), QLatin1String(step.fragment), FailingStatements::Transactions::Pass);
            failing.PassFirst(step.passFirst);
            Save();
            EXPECT_GE(failing.Failures(), 1);
        }
        EXPECT_EQ(Ui().Boxes().last().title, "Warning");
        EXPECT_TRUE(Ui().Boxes().last().text.startsWith("Error while saving the assessment. ")) << qPrintable(Ui().Boxes().last().text);
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(Line(3), "MD|D001|VILLAREAL, ANTONIO|1|500|500");
        EXPECT_EQ(Form().txtName->text(), "DELA PAZ, MARIO");
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());

    AnswerSave(true);
    Save();
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'C1234T'").Int(0), 3);
}

// (file, workstation, item, saves, "walk-in" or "charges"): on a workstation of its own, saves that many
// two-line walk-ins, each followed by its slip lines, saying the number and its slip lines' items; or
// draws that many Post Charges numbers, saying each.
int SaveWalkIns(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    db::SetWorkstationName(args.value(1));
    if (!SayReadyAndWaitForGo())
        return 1;
    for (int i = 0; i < args.value(3).toInt(); ++i) {
        if (args.value(4) == QLatin1String("charges")) {
            db::Transaction transaction(*conn);
            const QString number = modGlobals::DrawSlipNumber(*conn, modGlobals::SlipCaller::PostCharges, {}, QStringLiteral("2600001B"),
                                                              args.value(1));
            transaction.Commit();
            Say(number);
            continue;
        }
        assessment::AssessmentSaveInput in;
        in.hospNum = in.idNum = QStringLiteral("CASH");
        in.name = QStringLiteral("WALK-IN ") + args.value(1);
        in.user = QStringLiteral("ERTEST");
        in.caller = modGlobals::SlipCaller::WalkInAssessment;
        in.workstation = args.value(1);
        in.now = QDateTime::currentDateTime();
        in.lines = {{.row = 1, .department = "ER", .itemCode = args.value(2), .description = "SERVICE", .quantity = "1", .amount = "100"},
                    {.row = 2, .department = "PH", .itemCode = "1208", .description = "NORVASC", .quantity = "2", .amount = "40"}};
        const QString number = assessment::SaveAssessment(*conn, in);
        assessment::data::PrintAssessment(*conn, number);
        Say(number + QLatin1Char(' ') + PrintedItems(*conn, args.value(1)));
    }
    return 0;
}
const ChildRoutineRegistration kSaveWalkIns("save-walk-ins", SaveWalkIns);

// Two workstations saving walk-ins while a third posts charges: every "C…T" number is drawn once, and
// each walk-in's slip lines are exactly its own.
TEST_F(WalkInSave, TwoWorkstationsAndPostChargesDrawDistinctNumbers)
{
    const int each = 10;
    auto first = StartChild("save-walk-ins", {HospitalPath(), "WS-A", "E001", QString::number(each), "walk-in"});
    auto second = StartChild("save-walk-ins", {HospitalPath(), "WS-B", "E002", QString::number(each), "walk-in"});
    auto charges = StartChild("save-walk-ins", {HospitalPath(), "WS-C", "", QString::number(each), "charges"});
    ASSERT_TRUE(GoTogether({first.get(), second.get(), charges.get()}));
    const QStringList one = FinishChild(*first), two = FinishChild(*second), posted = FinishChild(*charges);
    ASSERT_EQ(one.size(), each) << qPrintable(one.join('\n'));
    ASSERT_EQ(two.size(), each) << qPrintable(two.join('\n'));
    ASSERT_EQ(posted.size(), each) << qPrintable(posted.join('\n'));
    QStringList numbers = posted;
    for (const auto& [lines, item] : {std::pair{one, QStringLiteral("E001")}, std::pair{two, QStringLiteral("E002")}}) {
        for (const QString& line : lines) {
            const QString number = line.section(' ', 0, 0);
            numbers << number;
            EXPECT_EQ(line.section(' ', 1), QStringLiteral("%1:1208,%1:%2").arg(number, item));
        }
    }
    for (const QString& number : numbers)
        EXPECT_TRUE(number.startsWith(u'C') && number.endsWith(u'T')) << qPrintable(number);
    numbers.removeDuplicates();
    EXPECT_EQ(numbers.size(), 3 * each);
    EXPECT_EQ(CountRows("BILLING..tbCashAssessment"), 4 * each);
}

}  // namespace walkin_save_test
