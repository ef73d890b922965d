// "&Save" of Post Charges: which tables each kind of line reaches, a fault at any step leaving nothing
// behind, the checks that stop a save before anything is written, the printed slip, and two
// workstations posting at the same moment each printing its own lines.
#include <QTextDocument>

#include "charges/window/PostedChargesModel.h"
#include "charges/posting/SlipPosting.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/reports/Reports.h"
#include "tests/charges/SlipSaveFixture.h"
#include "tests/charges/DoctorsFeeScript.h"
#include "tests/charges/OwnSlipPrints.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using charges::frmCharge;

class SlipSave : public SlipSaveTest {
protected:
    // A drug, a supply of a package, an ER service, oxygen by tank reading, an ER procedure of the heart
    // station whose name holds an apostrophe, and a doctor's fee.
    void TypeFullSlip()
    {
        Type({{"PH", "M0001", "PARACETAMOL", "2", "12", "20", "", "DS01"},
              {"CS", "S0001", "IV CANNULA", "1", "95", "21", "IPK01"},
              {"ER", "E001", "SUTURING, SIMPLE", "1", "800"},
              {"OX", "OX01", "OXYGEN, PER HOUR", "100", "8000", "", "", "", "1"},
              {"ER", "E005", "ECG, O'NEILL READING", "1", "400"},
              {"MD", "D001", "VILLAREAL, ANTONIO", "1", "500"}});
    }
    int Count(const QString& sql, const QVariantList& params) { return Db().Open(sql, params).Int(0); }
};

TEST_F(SlipSave, EachKindOfLineGoesWhereItBelongs)
{
    frmCharge& form = Open();
    form.txtDoctor2->setText(QStringLiteral("REYES, MARCO"));
    TypeFullSlip();
    AnswerSave(true);
    Save();

    const QString slip = QStringLiteral("C1234T");
    EXPECT_EQ(form.SlipNumber, slip);
    EXPECT_EQ(Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Int(0), 1235);
    const struct {
        const char* item;
        int stockLines;
        const char* package;  // the stock line's tag
        int chargeLines;
        int bufferLines;
        int oxygen;
        int cardio;
    } expected[] = {
        {"M0001", 1, "", 0, 1, 0, 0},      {"S0001", 1, "IPK01", 0, 1, 0, 0}, {"E001", 0, "", 1, 1, 0, 0},
        {"OX01", 0, "", 1, 1, 1, 0},       {"E005", 0, "", 1, 1, 0, 1},       {"D001", 0, "", 1, 1, 0, 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.item);
        const QVariantList key{idNum, QLatin1String(e.item), slip};
        EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemId = ? AND RefNum = ?", key), e.stockLines);
        if (e.stockLines) {
            EXPECT_EQ(Db().Open("SELECT ISNULL(PackageID, '') FROM INVENTORY..tbInvStockcard WHERE ItemId = ?", {e.item}).Text(0),
                      QLatin1String(e.package));
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ? AND ItemID = ? AND RefNum = ?", key), e.chargeLines);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ? AND ItemID = ?",
                        {db::WorkstationName(), e.item}),
                  e.bufferLines);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbOxygenMonitoring WHERE IDNum = ? AND ItemID = ? AND ChargeSlip = ?", key), e.oxygen);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbCardioMasterfile WHERE IDNum = ? AND ItemID = ? AND ChargeSlip = ?", key), e.cardio);
    }
    // What the lines carry: the signing user, the requesting doctor, the quantities and amounts, the readings.
    db::Recordset drug = Db().Open("SELECT Quantity, Amount, DosageID, RevenueID, UserID, RoomID, PatientType, TransDate "
                                   "FROM INVENTORY..tbInvStockcard WHERE ItemId = 'S0001' OR ItemId = 'M0001' ORDER BY ItemId");
    EXPECT_EQ(drug.Number(0), 2);
    EXPECT_EQ(drug.Number(1), 12);
    EXPECT_EQ(drug.Text(2), "DS01");
    EXPECT_EQ(drug.Text(3), "PH");
    EXPECT_EQ(drug.Text(4), TestUser());
    EXPECT_EQ(drug.Text(5), "ER");
    EXPECT_EQ(drug.Text(6), "O");
    EXPECT_EQ(drug.Date(QStringLiteral("TransDate")), FixedNow());
    drug.MoveNext();
    EXPECT_EQ(drug.Text(3), "CS");
    db::Recordset procedure = Db().Open("SELECT Description, DoctorID, UserID, Amount FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E005'");
    EXPECT_EQ(procedure.Text(0), "ECG, O'NEILL READING");
    EXPECT_EQ(procedure.Text(1), "D001");
    EXPECT_EQ(procedure.Text(2), TestUser());
    EXPECT_EQ(procedure.Number(3), 400);
    db::Recordset oxygen = Db().Open("SELECT InitialReading, LastReading, TankNo, Quantity, UserID FROM STATION..tbOxygenMonitoring");
    EXPECT_EQ(oxygen.Number(0), 120);
    EXPECT_EQ(oxygen.Number(1), 20);
    EXPECT_EQ(oxygen.Text(2), "T-7");
    EXPECT_EQ(oxygen.Number(3), 100);
    EXPECT_EQ(Db().Open("SELECT PatientType, DoctorID FROM STATION..tbCardioMasterfile").Text(0), "O");

    // The slip printed over this workstation's buffer, on the preprinted form.
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.name.section('/', -1), "Charge_Slip_New.RPT");
    EXPECT_EQ(printed.caption, "Print ChargeSlip");
    EXPECT_EQ(printed.zoom, 125);
    ASSERT_EQ(printed.values.size(), 16);
    const QString user = DialogResultsForTests().ValidatedEmployeeName;
    const QVariantList values{slip, "SANTOS, JUAN REYES", hospNum, " / ", "NON-MEMBER", "PERSONAL", "ER", idNum,
                              "12/14/2026 09:30:00 AM", "12/14/2026 09:30:00 AM", "REYES, MARCO", "EMERGENCY", user,
                              QStringLiteral("(ERTEST) ") + user, user, "ORIGINAL COPY"};
    EXPECT_EQ(printed.values, values);
    const QString text = printed.report->Document().toPlainText();
    for (const char* line : {"PARACETAMOL", "IV CANNULA", "SUTURING, SIMPLE", "ECG, O'NEILL READING", "VILLAREAL, ANTONIO", "9,807.00"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << qPrintable(text);

    // The window is ready for the next slip, which draws a number of its own.
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_TRUE(Grid().Grid().TextMatrix(1, col::ItemCode).isEmpty());
    EXPECT_TRUE(form.Command1[0]->isEnabled());
    EXPECT_EQ(form.postedCharges->rowCount(), 6);
    Type({{"ER", "E002", "WOUND DRESSING", "1", "300"}});
    AnswerSave(true);
    Save();
    EXPECT_EQ(form.SlipNumber, "C1235T");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ?", {db::WorkstationName()}), 1);
}

// A doctor's line whose fee list was closed without a pick is not posted: the save posts the other lines,
// names the one it left out and keeps it in the grid, where a fee picked later posts it on a slip of its own.
TEST_F(SlipSave, ALineLeftWithoutItsFeeIsNamedAndKeptForTheNextSlip)
{
    frmCharge& form = Open();
    Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}});
    Enter(2, col::Department, "MD");
    ScriptFeePick(Ui(), -1);
    Enter(2, col::ItemCode, "D001");
    ASSERT_EQ(Line(2), "MD|D001|VILLAREAL, ANTONIO|1||");
    // A fault while the complete line is posted: nothing is written, both lines stay as typed, nothing is
    // named as left out.
    const QList<int> before = SaveTables();
    AnswerSave(true, std::nullopt);
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("Nurse_AppendCharging"), FailingStatements::Transactions::Pass);
        Save();
        EXPECT_GE(failing.Failures(), 1);
    }
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith("Error while saving charges. ")) << qPrintable(Ui().Boxes().last().text);
    EXPECT_EQ(SaveTables(), before);
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    EXPECT_EQ(Line(2), "MD|D001|VILLAREAL, ANTONIO|1||");

    AnswerSave(true);
    Ui().Answer(ui::Button::Ok);
    Save();
    EXPECT_EQ(Ui().PendingAnswers(), 0);
    EXPECT_EQ(form.SlipNumber, "C1234T");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ? AND ItemID = ?", {idNum, "E001"}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ? AND ItemID = ?", {idNum, "D001"}), 0);
    const QString told = BoxTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(told.contains(QStringLiteral("not posted under slip C1234T"))) << qPrintable(told);
    EXPECT_TRUE(told.contains(QStringLiteral("MD VILLAREAL, ANTONIO"))) << qPrintable(told);
    ASSERT_EQ(Grid().Grid().Rows(), 3);
    EXPECT_EQ(Line(1), "MD|D001|VILLAREAL, ANTONIO|1||");
    EXPECT_EQ(Line(2), "|||||");

    ScriptFeePick(Ui(), 0);
    Enter(1, col::ItemCode, "D001");
    ASSERT_EQ(Line(1), "MD|D001|VILLAREAL, ANTONIO|1|500|500");
    AnswerSave(false);
    Save();
    EXPECT_EQ(Ui().PendingAnswers(), 0);
    EXPECT_EQ(form.SlipNumber, "C1235T");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ? AND ItemID = ? AND RefNum = ?",
                    {idNum, "D001", "C1235T"}), 1);
}

// Package lines left out of the client's buffer lines: the server fills the buffer after the lines, the
// package as one line of its own; the blank paper is chosen without a question, with the requesting doctor.
TEST_F(SlipSave, OnlyThePackageOnTheSlipAndTheBlankPaper)
{
    SetSwitch(QStringLiteral("OnlyShowPackageCSlip"), QStringLiteral("1"));
    Settings(true, false, true);
    frmCharge& form = Open();
    form.txtDoctor2->setText(QStringLiteral("REYES, MARCO"));
    Type({{"CS", "S0001", "IV CANNULA", "1", "95", "21", "IPK01"},
          {"PH", "M0001", "PARACETAMOL", "2", "12", "20", "IPK01", "DS01"},
          {"ER", "E002", "WOUND DRESSING", "1", "300"}});
    AnswerSave(true, std::nullopt);
    Save();
    db::Recordset buffer = Db().Open("SELECT ItemID, Description, Amount FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ? "
                                     "ORDER BY ItemID", {db::WorkstationName()});
    EXPECT_EQ(buffer.Text(0), "E002");
    buffer.MoveNext();
    EXPECT_EQ(buffer.Text(0), "IPK01");
    EXPECT_EQ(buffer.Text(1), "IV INSERTION PACKAGE");
    EXPECT_EQ(buffer.Number(2), 107);
    buffer.MoveNext();
    EXPECT_TRUE(buffer.Eof());

    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.name.section('/', -1), "Charge_Slip_BlankForm.RPT");
    ASSERT_EQ(printed.values.size(), 19);
    EXPECT_EQ(printed.values[10], "VILLAREAL, ANTONIO");
    EXPECT_EQ(printed.values[15], "ORIGINAL COPY");
    EXPECT_EQ(printed.values[16], "");
    EXPECT_EQ(printed.values[17], "PAY PATIENT");
    EXPECT_TRUE(printed.report->Document().toPlainText().contains("IV INSERTION PACKAGE"));
}

// Whatever step fails, nothing of the slip stays: no line, no used number, no buffer line, no approval
// number. The user is told which line failed, the grid keeps what was typed, and Save is enabled again;
// the same grid then posts whole, its oxygen and heart-station records once.
TEST_F(SlipSave, AFaultAtAnyStepLeavesNothingBehind)
{
    SetSwitch(QStringLiteral("ShowApprovalNo"), QStringLiteral("1"));
    frmCharge& form = Open();
    // The number's draw, the buffer's emptying, the look-up and tag of a package's stock line, the buffer
    // line, the charge line, the oxygen and heart-station records, the approval number and its log line.
    const char* const steps[] = {"tbERChargeSlip",
                                 "tbERChargePrint",
                                 "Select SequenceNumber",
                                 "Set PackageID",
                                 "sp_ER_SaveChargePrint",
                                 "Nurse_AppendCharging",
                                 "sp_Save_Oxygen_Monitoring",
                                 "sp_ER_InsertCardioMasterfile",
                                 "UPDATE Patient_Data..tbOutPatient",
                                 "tbStationLogs"};
    TypeFullSlip();
    const QList<int> before = SaveTables();
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        AnswerSave(true, std::nullopt);
        Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
            box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QStringLiteral("AP-'77"));
            box.accept();
        });
        Ui().Answer(ui::Button::Ok);
        {
            FailingStatements failing(Db(), QLatin1String(step), FailingStatements::Transactions::Pass);
            Save();
            EXPECT_GE(failing.Failures(), 1);
        }
        EXPECT_EQ(Ui().Boxes().last().title, "Warning");
        EXPECT_TRUE(Ui().Boxes().last().text.startsWith("Error while saving charges. ")) << qPrintable(Ui().Boxes().last().text);
        EXPECT_TRUE(Ui().Boxes().last().text.endsWith(FailingStatements::Text())) << qPrintable(Ui().Boxes().last().text);
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(ApprovalNumberOfVisit(), "");
        EXPECT_EQ(Grid().Grid().TextMatrix(5, col::Description), "ECG, O'NEILL READING");
        EXPECT_TRUE(form.Command1[0]->isEnabled());
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());

    AnswerSave(true);
    Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
        box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QStringLiteral("AP-'77"));
        box.accept();
    });
    Save();
    EXPECT_EQ(form.SlipNumber, "C1234T");
    EXPECT_EQ(CountRows("STATION..tbOxygenMonitoring"), 1);
    EXPECT_EQ(CountRows("STATION..tbCardioMasterfile"), 1);
    EXPECT_EQ(ApprovalNumberOfVisit(), "AP-'77");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = ?", {"Update HMO ApprovalNum:AP-'77"}), 1);
}

TEST_F(SlipSave, AFailingLineIsNamed)
{
    frmCharge& form = Open();
    TypeFullSlip();
    AnswerSave(true, std::nullopt);
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_ER_InsertCardioMasterfile"), FailingStatements::Transactions::Pass);
        Save();
    }
    EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Error while saving charges. Line 5 (ECG, O'NEILL READING) could not be posted: ") +
                                            FailingStatements::Text());
    EXPECT_EQ(form.SlipNumber, "");
}

// Each refusal before the transaction writes nothing and draws no number, and Save stays usable.
TEST_F(SlipSave, TheChecksThatStopASaveWriteNothing)
{
    AddUser(QStringLiteral("AIDE01"), QStringLiteral("REYES"), QStringLiteral("ANA"), QString(), QStringLiteral("aide-code"));
    const QString important = QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the Department "
                                             "Code and the Item Code of the Procedure/Item.\n\rDo you want to proceed in saving these "
                                             "charges?");
    const auto ok = [this] { Ui().Answer(ui::Button::Ok); };
    const auto service = [this] { Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}}); };
    struct Case {
        const char* what;
        std::function<void()> type;
        std::function<void()> answers;
        QString lastBox;
    };
    const Case cases[] = {
        {"only the blank line", [] {}, ok, "Can't save a blank data. Please enter charges first."},
        {"a line without its quantity",
         [this] { Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}, {"ER", "E002", "WOUND DRESSING", "", ""}}); }, ok,
         "Please enter quantity to request for WOUND DRESSING."},
        {"the same item twice under two descriptions",
         [this] { Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}, {"ER", "E001", "SUTURING", "1", "800"}}); }, ok,
         "Please double-check list for duplicate items."},
        {"no to the important message", service, [this] { Ui().Answer(ui::Button::No); }, important},
        {"the validation given up twice", service,
         [this] {
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
             Ui().Answer(ui::Button::No);
         },
         "Selected charges will not be saved. \r\nAre you sure you want to save these charges?"},
        {"a signer without the right to post", service,
         [this] {
             Ui().Answer(ui::Button::Yes);
             ScriptValidationAs(QStringLiteral("AIDE01"), QStringLiteral("aide-code"));
             Ui().Answer(ui::Button::Ok);
         },
         "Sorry, you don't have access right to Post Charges."},
        {"the requesting doctor's window closed without a doctor", service,
         [this] {
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(true);
             Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { dialog.reject(); });
         },
         important},
        {"a medicine without its dosage after a complete line, where the grid asks for one",
         [this] {
             SetSwitch("ERShowDosagePostMedicines", "1");
             Type({{"MD", "D001", "VILLAREAL, ANTONIO", "1", "500"}, {"PH", "M0001", "PARACETAMOL", "2", "12", "20"}});
         },
         [this] {
             AnswerSave(false, std::nullopt);
             Ui().Answer(ui::Button::Ok);
         },
         "DOSAGE ID for PARACETAMOL is empty. The system can't process the specified item."},
        {"no complete line",
         [this] {
             SetSwitch("ERShowDosagePostMedicines", "0");
             Type({{"MD", "D001", "VILLAREAL, ANTONIO", "1", "0"}});
         },
         ok, "Can't save a blank data. Please enter charges first."},
    };
    frmCharge& form = Open();
    const QList<int> before = SaveTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        c.type();
        c.answers();
        Save();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        ASSERT_FALSE(Ui().Boxes().isEmpty());
        EXPECT_EQ(Ui().Boxes().last().text, c.lastBox);
        EXPECT_EQ(SaveTables(), before);
        EXPECT_TRUE(form.Command1[0]->isEnabled());
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// A visit without an attending doctor yet: the slip names the requesting doctor the nurse confirmed.
TEST_F(SlipSave, ASlipOfAVisitWithoutAttendingDoctorNamesTheRequestingDoctor)
{
    frmCharge& form = Open();
    form.txtDoctor2->clear();
    Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}});
    AnswerSave(true);
    Save();
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    ASSERT_EQ(printed.values.size(), 16);
    EXPECT_EQ(printed.values[10], "VILLAREAL, ANTONIO");
    EXPECT_TRUE(printed.report->Document().toPlainText().contains(QStringLiteral("VILLAREAL, ANTONIO")));
}

// Without the dosage column nothing can fill a line's dosage: a medicine, alone or from a package, is
// posted without one.
TEST_F(SlipSave, MedicinesArePostedWithoutADosageWhereTheGridHasNoDosageColumn)
{
    frmCharge& form = Open();
    Type({{"PH", "M0001", "PARACETAMOL", "2", "12", "20"}, {"PH", "1208", "NORVASC", "1", "20", "20", "IPK01"}});
    AnswerSave(false);
    Save();
    EXPECT_EQ(BoxTexts().filter(QStringLiteral("DOSAGE ID")), QStringList());
    EXPECT_EQ(form.SlipNumber, "C1234T");
    // Ordered by item: the package's medicine first, then the one typed alone.
    db::Recordset card = Db().Open("SELECT ItemId, ISNULL(DosageID, ''), ISNULL(PackageID, '') FROM INVENTORY..tbInvStockcard "
                                   "WHERE IDNum = ? AND RefNum = ? ORDER BY ItemId",
                                   {idNum, form.SlipNumber});
    for (const auto& [item, package] : {std::pair{"1208", "IPK01"}, std::pair{"M0001", ""}}) {
        ASSERT_FALSE(card.Eof()) << item;
        EXPECT_EQ(card.Text(0), item);
        EXPECT_EQ(card.Text(1), "");
        EXPECT_EQ(card.Text(2), package);
        card.MoveNext();
    }
}

// A print that fails (here the slip's template is missing) is told as such; the slip stays posted and
// the window is ready for the next one.
TEST_F(SlipSave, AFailedPrintLeavesTheSlipPosted)
{
    frmCharge& form = Open();
    Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}});
    AnswerSave(true);
    Ui().Answer(ui::Button::Ok);
    const QString folder = session::App().frame.ProgramFolder;
    session::App().frame.ProgramFolder = folder + QStringLiteral("/elsewhere");
    Save();
    session::App().frame.ProgramFolder = folder;
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith("The charges were posted under slip C1234T, but the slip could not be printed. "))
        << qPrintable(Ui().Boxes().last().text);
    EXPECT_EQ(Ui().Boxes().last().title, "Warning");
    EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), 1);
    EXPECT_EQ(form.SlipNumber, "C1234T");
    EXPECT_TRUE(form.Command1[0]->isEnabled());
    EXPECT_EQ(form.postedCharges->Text(0, 2), "E001");
}

// (file, workstation, item, slips): posts that many slips of one service and one supply on a workstation
// of its own, saying after each the slip's number and the items its buffer holds.
int PostSlips(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    db::SetWorkstationName(args.value(1));
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("workstation"), conn.get());
    drug.InitConnect(QStringLiteral("workstation"));
    for (int i = 0; i < args.value(3).toInt(); ++i) {
        charges::SlipPostingInput in;
        in.hospNum = args.value(4);
        in.idNum = args.value(5);
        in.room = QStringLiteral("ER");
        in.station = QStringLiteral("ER");
        in.patientType = QStringLiteral("O");
        in.user = QStringLiteral("ERTEST");
        in.workstation = args.value(1);
        charges::SlipLine service;
        service.row = 1;
        service.department = QStringLiteral("ER");
        service.itemCode = args.value(2);
        service.description = QStringLiteral("SERVICE ") + args.value(2);
        service.quantity = QStringLiteral("1");
        service.amount = QStringLiteral("100");
        charges::SlipLine supply = service;
        supply.row = 2;
        supply.department = QStringLiteral("CS");
        supply.itemCode = QStringLiteral("S") + args.value(2);
        supply.location = QStringLiteral("21");
        supply.stockRevenue = QStringLiteral("CS");
        in.lines = {service, supply};
        in.appendStockCard = [&drug](const QVariantList& values) { drug.Drug.AppendStockCard(values); };
        const charges::SlipPostingResult posted = charges::PostChargeSlip(*conn, in);
        QStringList items;
        for (db::Recordset rs = conn->Open("SELECT ItemID FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ? ORDER BY ItemID",
                                           {args.value(1)});
             !rs.Eof(); rs.MoveNext())
            items << rs.Text(0);
        Say(posted.slipNumber + QLatin1Char(' ') + items.join(QLatin1Char(',')));
    }
    components::WithdrawConnection(&drug);
    return 0;
}
const ChildRoutineRegistration kPostSlips("post-charge-slips", PostSlips);

// Two workstations posting slips at the same moment draw distinct numbers, and after every slip each
// one's buffer holds exactly its own two lines.
TEST_F(SlipSave, TwoWorkstationsPostingAtOnceEachPrintTheirOwnLines)
{
    const int each = 12;
    auto first = StartChild("post-charge-slips", {HospitalPath(), "WS-A", "E001", QString::number(each), hospNum, idNum});
    auto second = StartChild("post-charge-slips", {HospitalPath(), "WS-B", "E002", QString::number(each), hospNum, idNum});
    const QStringList one = FinishChild(*first), two = FinishChild(*second);
    ASSERT_EQ(one.size(), each) << qPrintable(one.join('\n'));
    ASSERT_EQ(two.size(), each) << qPrintable(two.join('\n'));
    QStringList numbers;
    for (const QString& line : one + two)
        numbers << line.section(' ', 0, 0);
    numbers.removeDuplicates();
    EXPECT_EQ(numbers.size(), 2 * each);
    for (const QString& line : one)
        EXPECT_EQ(line.section(' ', 1), "E001,SE001");
    for (const QString& line : two)
        EXPECT_EQ(line.section(' ', 1), "E002,SE002");
    EXPECT_EQ(Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Int(0), 1234 + 2 * each);
    EXPECT_EQ(CountRows("INVENTORY..tbInvStockcard"), 2 * each);
}

// Two programs on one host (a terminal server, two sign-ins of one machine) go by one workstation name.
// Their saves and prints take turns, and each print, the slip's own report, reads back the lines of its
// own last slip: not the other program's, though that one drew a number since, nor its own earlier slip's.
TEST_F(SlipSave, TwoProgramsOnOneHostEachPrintTheirOwnSlip)
{
    auto first = OpenSecondWorkstation();
    auto second = OpenSecondWorkstation();
    const auto post = [&](db::Connection& conn, const char* item, const char* amount) {
        charges::SlipPostingInput in;
        in.hospNum = hospNum;
        in.idNum = idNum;
        in.room = in.station = QStringLiteral("ER");
        in.patientType = QStringLiteral("O");
        in.user = QStringLiteral("ERTEST");
        in.workstation = db::WorkstationName();
        charges::SlipLine line;
        line.row = 1;
        line.department = QStringLiteral("ER");
        line.itemCode = QLatin1String(item);
        line.description = QStringLiteral("SERVICE ") + QLatin1String(item);
        line.quantity = QStringLiteral("1");
        line.amount = QLatin1String(amount);
        in.lines = {line};
        return charges::PostChargeSlip(conn, in).slipNumber;
    };
    slip_prints::ExpectEachProgramPrintsItsOwnSlip(*first, *second, QStringLiteral("Charge_Slip_New.RPT"), post, {"C1234T", "C1235T", "C1236T"});
}

}  // namespace
