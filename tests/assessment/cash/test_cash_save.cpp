// "&Save" of the cash assessment: the lines and tank readings written under one number, the slip, the
// checks that stop a save before anything is written, a fault at any step leaving nothing behind, the
// number forms, and two workstations saving at the same moment each printing their own lines, also two
// programs on one host.
#include <QTextDocument>

#include "assessment/cash/OpenCashAssessment.h"
#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/reports/Reports.h"
#include "tests/assessment/CashSaveFixture.h"
#include "tests/charges/Printing.h"
#include "tests/charges/OwnSlipPrints.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

class CashSave : public CashSaveTest {
protected:
    // An ER service, a heart-station exam and oxygen priced from its tank reading.
    void TypeThreeLines(const char* tank = "7")
    {
        Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"},
              {"HS", "H001", "ECG, 12 LEADS", "1", "400"},
              {"OX", "OX02", "OXYGEN, TANK (PER 100 PSI)", "250", "500", "1", tank}});
    }
    int Count(const QString& sql, const QVariantList& params = {}) { return Db().Open(sql, params).Int(0); }
};

TEST_F(CashSave, LinesAndTankReadingGoUnderOneNumberAndTheSlipPrints)
{
    Open();
    InsertRow("PATIENT_DATA..tbERAssessPrint", {{"Workstation", "OTHER-WS"}, {"AssessNum", "ER400"}, {"ItemID", "X"}});
    TypeThreeLines();
    AnswerSave(true);
    Save();

    db::Recordset lines = Db().Open("SELECT AssessNum, ItemID, RevenueID, Quantity, Amount, UserID, DoctorID, DoctorName, PatientName, "
                                    "HospNum, Workstation, Description, TransDate FROM BILLING..tbCashAssessment WHERE IDNum = ? "
                                    "ORDER BY LineID",
                                    {idNum});
    ASSERT_EQ(lines.RecordCount(), 3);
    const char* items[] = {"E001", "H001", "OX02"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        EXPECT_EQ(lines.Text(0), "ER501");
        EXPECT_EQ(lines.Text(1), QLatin1String(item));
        EXPECT_EQ(lines.Text(5), TestUser());
        EXPECT_EQ(lines.Text(6), "D001");
        EXPECT_EQ(lines.Text(7), "VILLAREAL, ANTONIO");
        EXPECT_EQ(lines.Text(8), "SANTOS, JUAN REYES");
        EXPECT_EQ(lines.Text(10), db::WorkstationName());
        EXPECT_EQ(lines.Date(QStringLiteral("TransDate")), FixedNow());
        lines.MoveNext();
    }
    // Every column of every line: the visit's hospital number and admission number each in its own place.
    const QString hospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum}).Text(0);
    const SavedLines saved{hospNum, idNum, "SANTOS, JUAN REYES", "ER501", "D001", "VILLAREAL, ANTONIO"};
    EXPECT_EQ(SavedAssessmentLines(Db(), idNum), QStringList({saved.Line("E001", "1", "800", "ER", "800", "SUTURING, SIMPLE"),
                                                              saved.Line("H001", "1", "400", "HS", "400", "ECG, 12 LEADS"),
                                                              saved.Line("OX02", "250", "500", "OX", "2", "OXYGEN, TANK (PER 100 PSI)")}));
    EXPECT_NE(hospNum, idNum);
    EXPECT_EQ(Db().Open("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip").Int(0), 502);
    db::Recordset oxygen = Db().Open("SELECT ChargeSlip, ItemID, InitialReading, LastReading, Quantity, Amount, TankNo, UserID, "
                                     "IDNum, StationID, TransDate FROM STATION..tbOxygenMonitoring");
    ASSERT_EQ(oxygen.RecordCount(), 1);
    EXPECT_EQ(oxygen.Text(0), "ER501");
    EXPECT_EQ(oxygen.Text(1), "OX02");
    EXPECT_EQ(oxygen.Number(2), 500);
    EXPECT_EQ(oxygen.Number(3), 250);
    EXPECT_EQ(oxygen.Number(4), 250);
    EXPECT_EQ(oxygen.Number(5), 500);
    EXPECT_EQ(oxygen.Text(6), "7");
    EXPECT_EQ(oxygen.Text(7), TestUser());
    EXPECT_EQ(oxygen.Text(8), idNum);
    EXPECT_EQ(oxygen.Text(9), "ER");
    EXPECT_EQ(oxygen.Date(QStringLiteral("TransDate")), FixedNow());

    // The slip over this workstation's lines; another workstation's slip lines stay.
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.name.section('/', -1), "Assessment_Slip_BlankForm.rpt");
    EXPECT_EQ(printed.caption, "Print Assessment Slip");
    EXPECT_EQ(printed.zoom, 125);
    const QString user = DialogResultsForTests().ValidatedEmployeeName;
    const QVariantList values{"ER501", "SANTOS, JUAN REYES", Form().Header().txtPno, " / ", "NON-MEMBER", "PERSONAL", "ER", idNum,
                              "12/14/2026 09:30:00 AM", "12/14/2026 09:30:00 AM", "VILLAREAL, ANTONIO", "EMERGENCY", user,
                              QStringLiteral("(ERTEST) ") + user, user, "ORIGINAL COPY", ""};
    EXPECT_EQ(printed.values, values);
    const QString text = printed.report->Document().toPlainText();
    for (const char* line : {"SUTURING, SIMPLE", "ECG, 12 LEADS", "OXYGEN, TANK (PER 100 PSI)", "1,700.00"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << qPrintable(text);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE Workstation = 'OTHER-WS'"), 1);

    // Ready for the next assessment, the list showing the new lines.
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_TRUE(Cell(1, col::ItemCode).isEmpty());
    EXPECT_EQ(List().PostedRows(), 3);
    EXPECT_EQ(ListCell(0, assessment::list::Number), "ER501");
    EXPECT_EQ(ListCell(2, assessment::list::Status), "UNPAID");
    EXPECT_FALSE(Form().txtMessage->isVisibleTo(&Form()));

    // The next save draws a number of its own; no doctor is asked without an ER line, nor is the last one
    // carried over; no slip when off.
    PrintSlips(false);
    Type({{"HS", "H001", "ECG, 12 LEADS", "1", "400"}});
    AnswerSave(false);
    Save();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'ER502' AND ISNULL(DoctorID, '') = ''"), 1);
    EXPECT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(List().PostedRows(), 4);
}

// Oxygen priced by hand (the PSI question answered No: its mark "0", no readings) is an ordinary line: no
// tank number is asked for and no tank reading is written.
TEST_F(CashSave, OxygenPricedByHandSavesWithoutATankReading)
{
    Open();
    Type({{"OX", "OX02", "OXYGEN, TANK (PER 100 PSI)", "3", "240", "0", ""}});
    AnswerSave(false);
    Save();
    EXPECT_EQ(BoxTexts().filter(QStringLiteral("tank"), Qt::CaseInsensitive), QStringList());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE IDNum = ? AND ItemID = 'OX02' AND Quantity = 3 AND Amount = 240",
                    {idNum}),
              1);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbOxygenMonitoring")), 0);
}

// A line read by its tank and then given another oxygen item carries no reading of the earlier tank: the save
// writes the new item alone, with no tank reading.
TEST_F(CashSave, AnotherOxygenItemOverAReadLineSavesNoTankReading)
{
    InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OX03"}, {"OtherRevenue", "OXYGEN, CYLINDER (PER 100 PSI)"},
                                               {"OtherSectionID", "OX"}, {"SectionID", "PRC"}, {"Unrestricted", 1}, {"FixRate", "Y"},
                                               {"RateA", 3}, {"RateI", 3}});
    Open();
    Item(1, "OX", "OX02");
    Ui().Answer(ui::Button::Yes);
    ScriptTankReading(QStringLiteral("2000"), QStringLiteral("1500"));
    Enter(1, col::Quantity, QStringLiteral("1"));
    ASSERT_EQ(Cell(1, col::OxygenFlag), "1");
    Enter(1, col::ItemCode, QStringLiteral("OX03"));
    EXPECT_EQ(Line(1), "OX|OX03|OXYGEN, CYLINDER (PER 100 PSI)|1|3|3");
    EXPECT_EQ(Cell(1, col::OxygenFlag) + Cell(1, col::InitialReading) + Cell(1, col::LastReading) + Cell(1, col::TankNumber), "");
    AnswerSave(false);
    Save();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE IDNum = ? AND ItemID = 'OX03'", {idNum}), 1);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbOxygenMonitoring")), 0);
}

// The number's form follows the switches and the kind of visit, and every line carries it.
TEST_F(CashSave, TheNumberFollowsTheSwitchesAndTheVisitKind)
{
    const QString admission = build::AddAdmission(Db(), {});
    const struct {
        modGlobals::SlipFormats formats;
        bool erVisit;
        const char* number;
    } cases[] = {
        {{}, true, "ER501"},
        {{QStringLiteral("0000000"), false, QStringLiteral("00000")}, true, "ER501"},
        {{QStringLiteral("0000000"), true, QStringLiteral("00000")}, true, "ER100042"},
        {{QStringLiteral("0000000"), true, QStringLiteral("00000")}, false, "ER200009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Db().Execute("UPDATE PATIENT_DATA..tbERChargeSlip SET AssessNum = 501, IChargeSlip = 9, OChargeSlip = 42");
        assessment::AssessmentSaveInput in;
        in.idNum = c.erVisit ? idNum : admission;
        in.user = TestUser();
        in.formats = c.formats;
        in.workstation = db::WorkstationName();
        in.now = FixedNow();
        in.lines = {{.row = 1, .department = "ER", .itemCode = "E001", .description = "SUTURING", .quantity = "1", .amount = "800"},
                    {.row = 2, .department = "ER", .itemCode = "E002", .description = "SPLINT", .quantity = "1", .amount = "300"}};
        EXPECT_EQ(assessment::SaveAssessment(Db(), in), QLatin1String(c.number));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = ?", {c.number}), 2);
        Db().Execute("DELETE FROM BILLING..tbCashAssessment");
    }
}

// Each refusal writes nothing, draws no number and prints nothing; the typed lines stay.
TEST_F(CashSave, TheChecksThatStopASaveWriteNothing)
{
    const auto ok = [this] { Ui().Answer(ui::Button::Ok); };
    const auto service = [this] { Type({{"HS", "H001", "ECG, 12 LEADS", "1", "400"}}); };
    const QString verify = QStringLiteral("Please verify that items entered are true and correct especially the Department Code and "
                                          "the Item Code.\n\r\r\nDo you want to proceed in saving these charges?");
    struct Case {
        const char* what;
        std::function<void()> type;
        std::function<void()> answers;
        QString lastBox;  // starts with
    };
    const Case cases[] = {
        {"one line without a department", [] {}, ok, "Can't save a blank charge. Please enter a charge first."},
        {"a described line without its quantity",
         [this] { Type({{"HS", "H001", "ECG, 12 LEADS", "1", "400"}, {"ER", "E002", "SPLINT APPLICATION", "", ""}}); }, ok,
         "Please enter quantity to request for SPLINT APPLICATION."},
        {"departments without descriptions", [this] { Type({{"ER", "", "", "", ""}, {"HS", "", "", "", ""}}); }, ok,
         "Can't save a blank data. Please enter charges first."},
        {"an item without its price", [this] { Type({{"HS", "H001", "ECG, 12 LEADS", "1", "400"}, {"ER", "E009", "NO CHARGE", "1", "0"}}); },
         ok, "Line 2 (NO CHARGE) is not complete: it needs its quantity, unit price and amount before it can be saved."},
        {"no to the confirmation", service, [this] { Ui().Answer(ui::Button::No); }, verify},
        {"the validation given up", service,
         [this] {
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
             Ui().Answer(ui::Button::No);
         },
         "Selected charge(s) will not be saved. \r\n\r\nAre you sure you want to save these charges?"},
        {"the requesting doctor's window closed without a doctor", [this] { Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}}); },
         [this] {
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(true);
             Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { dialog.reject(); });
         },
         verify},
        {"the visit no longer assessed in cash",
         [this, service] {
             service();
             Db().Execute("UPDATE PATIENT_DATA..tbERMaster SET PatientClassification = 'C' WHERE IDNum = ?", {idNum});
         },
         [this] {
             AnswerSave(false);
             Ui().Answer(ui::Button::Ok);
         },
         "The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post Charges Option to enter charges."},
        {"a tank number that is no number", [this] { Type({{"OX", "OX02", "OXYGEN, TANK", "250", "500", "1", "T-7"}}); },
         [this] {
             AnswerSave(false);
             Ui().Answer(ui::Button::Ok);
         },
         "Error while saving the assessment. Line 1 (OXYGEN, TANK) could not be saved: The tank number \"T-7\" is not a number."},
        {"no counter row",
         [this, service] {
             service();
             Db().Execute("DELETE FROM PATIENT_DATA..tbERChargeSlip");
         },
         [this] {
             AnswerSave(false);
             Ui().Answer(ui::Button::Ok);
         },
         "Error while saving the assessment. The charge-slip counter (PATIENT_DATA..tbERChargeSlip) has no row"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        c.type();
        const QList<int> before = SaveTables();
        const QString firstLine = Line(1);
        c.answers();
        Save();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        ASSERT_FALSE(Ui().Boxes().isEmpty());
        EXPECT_TRUE(Ui().Boxes().last().text.startsWith(c.lastBox)) << qPrintable(Ui().Boxes().last().text);
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(Line(1), firstLine);
        Db().Execute("UPDATE PATIENT_DATA..tbERMaster SET PatientClassification = 'W' WHERE IDNum = ?", {idNum});
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// Whatever step fails, nothing of the assessment stays: no line, no tank reading, no used number, and
// this workstation's earlier slip lines are still there. The grid keeps what was typed, and the same
// grid then saves whole.
TEST_F(CashSave, AFaultAtAnyStepLeavesNothingBehind)
{
    Open();
    InsertRow("PATIENT_DATA..tbERAssessPrint", {{"Workstation", db::WorkstationName()}, {"AssessNum", "ER400"}, {"ItemID", "X"}});
    const struct {
        const char* fragment;
        int passFirst;  // statements of that text that still succeed: a failure half-way
    } steps[] = {{"sp_Get_OPD_Classification", 0}, {"tbERChargeSlip", 0}, {"tbERAssessPrint", 0},
                 {"sp_ER_AssessmentEntry", 0},     {"sp_ER_AssessmentEntry", 2},      {"sp_Save_Oxygen_Monitoring", 0}};
    TypeThreeLines();
    const QList<int> before = SaveTables();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.fragment);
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
        EXPECT_TRUE(Ui().Boxes().last().text.endsWith(FailingStatements::Text())) << qPrintable(Ui().Boxes().last().text);
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(Cell(3, col::Description), "OXYGEN, TANK (PER 100 PSI)");
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
    EXPECT_TRUE(Ui().Boxes().last().text.contains("Line 3 (OXYGEN, TANK (PER 100 PSI))")) << qPrintable(Ui().Boxes().last().text);
    EXPECT_TRUE(Reports().Openings().isEmpty());

    AnswerSave(true);
    Save();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'ER501'"), 3);
    EXPECT_EQ(CountRows("STATION..tbOxygenMonitoring"), 1);
}

// A print that fails is told as such; the assessment stays saved and listed.
TEST_F(CashSave, AFailedPrintLeavesTheAssessmentSaved)
{
    Open();
    Type({{"HS", "H001", "ECG, 12 LEADS", "1", "400"}});
    AnswerSave(false);
    Ui().Answer(ui::Button::Ok);
    const QString folder = session::App().frame.ProgramFolder;
    session::App().frame.ProgramFolder = folder + QStringLiteral("/elsewhere");
    Save();
    session::App().frame.ProgramFolder = folder;
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith("The assessment was saved under number ER501, but its slip could not be printed. "))
        << qPrintable(Ui().Boxes().last().text);
    EXPECT_EQ(CountRows("BILLING..tbCashAssessment"), 1);
    EXPECT_EQ(List().PostedRows(), 1);
}

// (file, workstation, item, saves, HospNum, IdNum[, "clinical"]): saves that many two-line assessments
// (cash, or the clinical departments' with remarks) on a workstation of its own, each followed by its slip
// lines, saying the number and the items of its own slip lines.
int SaveAssessments(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    db::SetWorkstationName(args.value(1));
    if (!SayReadyAndWaitForGo())
        return 1;
    for (int i = 0; i < args.value(3).toInt(); ++i) {
        assessment::AssessmentSaveInput in;
        in.hospNum = args.value(4);
        in.idNum = args.value(5);
        in.name = QStringLiteral("SANTOS, JUAN");
        in.user = QStringLiteral("ERTEST");
        in.workstation = args.value(1);
        in.now = QDateTime::currentDateTime();
        if (args.value(6) == QLatin1String("clinical")) {
            in.caller = modGlobals::SlipCaller::ClinicalAssessment;
            in.withRemarks = true;
        } else {
            in.guard = assessment::CashAssessmentGuard(in.idNum);
        }
        assessment::AssessmentLine service{.row = 1, .department = "ER", .itemCode = args.value(2), .description = "SERVICE",
                                           .quantity = "1", .amount = "100"};
        assessment::AssessmentLine oxygen{.row = 2, .department = "OX", .itemCode = "OX02", .description = "OXYGEN",
                                          .quantity = "200", .amount = "400", .oxygenReading = true, .initialReading = "900",
                                          .lastReading = "700", .tankNumber = "7"};
        in.lines = {service, oxygen};
        const QString number = assessment::SaveAssessment(*conn, in);
        assessment::data::PrintAssessment(*conn, number);
        Say(number + QLatin1Char(' ') + PrintedItems(*conn, args.value(1)));
    }
    return 0;
}
const ChildRoutineRegistration kSaveAssessments("save-cash-assessments", SaveAssessments);

// Two workstations saving at the same moment (cash on one, the clinical departments' on the other, or
// cash on both) get distinct numbers, and each one's slip lines are exactly the lines of its own last
// assessment.
TEST_F(CashSave, TwoWorkstationsSavingAtOncePrintTheirOwnLines)
{
    for (const char* secondKind : {"cash", "clinical"}) {
        SCOPED_TRACE(secondKind);
        Db().Execute("DELETE FROM BILLING..tbCashAssessment");
        Db().Execute("DELETE FROM STATION..tbOxygenMonitoring");
        Db().Execute("UPDATE PATIENT_DATA..tbERChargeSlip SET AssessNum = 501");
        const int each = 10;
        const QString hospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum}).Text(0);
        auto first = StartChild("save-cash-assessments", {HospitalPath(), "WS-A", "E001", QString::number(each), hospNum, idNum});
        auto second =
            StartChild("save-cash-assessments", {HospitalPath(), "WS-B", "E002", QString::number(each), hospNum, idNum, secondKind});
        ASSERT_TRUE(GoTogether({first.get(), second.get()}));
        const QStringList one = FinishChild(*first), two = FinishChild(*second);
        ASSERT_EQ(one.size(), each) << qPrintable(one.join('\n'));
        ASSERT_EQ(two.size(), each) << qPrintable(two.join('\n'));
        QStringList numbers;
        for (const QString& line : one + two)
            numbers << line.section(' ', 0, 0);
        numbers.removeDuplicates();
        EXPECT_EQ(numbers.size(), 2 * each);
        for (const auto& [lines, item] : {std::pair{one, QStringLiteral("E001")}, std::pair{two, QStringLiteral("E002")}}) {
            for (const QString& line : lines) {
                const QString number = line.section(' ', 0, 0);
                EXPECT_EQ(line.section(' ', 1), QStringLiteral("%1:%2,%1:OX02").arg(number, item));
            }
        }
        EXPECT_EQ(Db().Open("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip").Int(0), 501 + 2 * each);
        EXPECT_EQ(CountRows("BILLING..tbCashAssessment"), 4 * each);
        EXPECT_EQ(CountRows("STATION..tbOxygenMonitoring"), 2 * each);
    }
}

// Two programs on one host (a terminal server, two sign-ins of one machine) go by one workstation name.
// Their saves and prints take turns, and each print, the slip's own report over the lines the save filled
// in, reads back its own last assessment: not the other program's, though that one saved since, nor its
// own earlier one.
TEST_F(CashSave, TwoProgramsOnOneHostEachPrintTheirOwnSlip)
{
    auto first = OpenSecondWorkstation();
    auto second = OpenSecondWorkstation();
    const QString hospNum = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {idNum}).Text(0);
    const auto save = [&](db::Connection& conn, const char* item, const char* amount) {
        assessment::AssessmentSaveInput in;
        in.hospNum = hospNum;
        in.idNum = idNum;
        in.name = QStringLiteral("SANTOS, JUAN");
        in.user = QStringLiteral("ERTEST");
        in.workstation = db::WorkstationName();
        in.now = FixedNow();
        in.guard = assessment::CashAssessmentGuard(in.idNum);
        in.lines = {{.row = 1, .department = "ER", .itemCode = item, .description = "SERVICE", .quantity = "1", .amount = amount}};
        const QString number = assessment::SaveAssessment(conn, in);
        // The slip's lines, as the window fills them in before its print.
        assessment::data::PrintAssessment(conn, number);
        return number;
    };
    slip_prints::ExpectEachProgramPrintsItsOwnSlip(*first, *second, assessment::kAssessmentSlip, save, {"ER501", "ER502", "ER503"});
}

}  // namespace
