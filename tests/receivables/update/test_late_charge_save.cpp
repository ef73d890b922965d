// "&Save" of Receivable Update: what each kind of late-charge line writes, the settled late charges and
// the printed slip; a fault at any step leaving nothing behind; the checks that stop a save first; and
// two workstations posting late charges at once.
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

#include "charges/dialogs/frmPSIReading.h"
#include "charges/posting/SlipPosting.h"
#include "charges/window/PostedChargesModel.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/DamagedText.h"
#include "tests/charges/ExpectRow.h"
#include "tests/receivables/update/ReceivableUpdateFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

class LateChargeSaveTest : public ReceivableUpdateTest {
protected:
    struct Typed {
        const char* dept;
        const char* item;
        const char* description;
        const char* quantity;
        const char* amount;
        const char* location = "";
        const char* package = "";
        const char* dosage = "";
        const char* oxygenFlag = "";  // "1": readings 120 and 20 on tank T-7
    };

    void SetUp() override
    {
        ReceivableUpdateTest::SetUp();
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"IsPrintChargeSlip", 1}, {"isMarkUp", 1}});
        Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET MedicareType = 'M' WHERE IDNum = ?", {visit});
        Pick(visit, visitHospNum);
    }

    // The lines in the grid from line 1, each complete as the look-ups leave it, and a blank last line.
    void Type(std::initializer_list<Typed> lines)
    {
        Grid().SetUpEntryGrid();
        itemgrid::ItemGridModel& grid = Grid().Grid();
        int row = 1;
        for (const Typed& t : lines) {
            if (row >= grid.Rows())
                grid.AddItem();
            const double quantity = QString::fromLatin1(t.quantity).toDouble();
            const double amount = QString::fromLatin1(t.amount).toDouble();
            const std::pair<int, QString> cells[] = {{col::Number, QStringLiteral(" %1").arg(row)},
                                                     {col::Department, QLatin1String(t.dept)},
                                                     {col::ItemCode, QLatin1String(t.item)},
                                                     {col::Description, QString::fromUtf8(t.description)},
                                                     {col::Quantity, QLatin1String(t.quantity)},
                                                     {col::UnitPrice, QString::number(quantity > 0 ? amount / quantity : 0)},
                                                     {col::Amount, QLatin1String(t.amount)},
                                                     {col::Location, QLatin1String(t.location)},
                                                     {col::PackageId, QLatin1String(t.package)},
                                                     {col::DosageId, QLatin1String(t.dosage)},
                                                     {col::OxygenFlag, QLatin1String(t.oxygenFlag)}};
            for (const auto& [column, text] : cells)
                grid.SetTextMatrix(row, column, text);
            if (QLatin1String(t.oxygenFlag) == QLatin1String("1")) {
                grid.SetTextMatrix(row, col::InitialReading, QStringLiteral("120"));
                grid.SetTextMatrix(row, col::LastReading, QStringLiteral("20"));
                grid.SetTextMatrix(row, col::TankNumber, QStringLiteral("T-7"));
            }
            ++row;
        }
        grid.AddItem();
    }
    // A drug with its dosage, a supply of a package, an ER service, oxygen by tank reading, an ER
    // procedure of the heart station whose name holds an apostrophe, and a doctor's fee.
    void TypeFullSlip()
    {
        Type({{"PH", "1400", "CEFUROXIME", "2", "90", "20", "", "BID"},
              {"CS", "5001", "IV CANNULA", "1", "95", "21", "IPK01"},
              {"ER", "E001", "SUTURING, SIMPLE", "1", "800"},
              {"OX", "OX02", "OXYGEN, TANK (PER 100 PSI)", "100", "40", "", "", "", "1"},
              {"ER", "E005", "ECG, O'NEILL READING", "1", "400"},
              {"MD", "D001", "VILLAREAL, ANTONIO", "1", "500"}});
    }
    // Proceed, the test user signs, and the paper when the slip is printed.
    void AnswerSave(std::optional<ui::Button> paper = ui::Button::Yes)
    {
        Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        if (paper)
            Ui().Answer(*paper);
    }
    void Save() { Form().Command1_Click(0); }
    int LateCharges() { return Db().Open("SELECT LateCharges FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {visit}).Int(0); }
    int Count(const QString& sql, const QVariantList& params) { return Db().Open(sql, params).Int(0); }
    // Rows of every table a save writes, the counter and the visit's late-charge mark.
    QList<int> SaveTables()
    {
        QList<int> counts;
        for (const char* table : {"INVENTORY..tbInvStockcard", "BILLING..tbBillOPDailyOut", "PATIENT_DATA..tbERChargePrint",
                                  "STATION..tbOxygenMonitoring", "STATION..tbCardioMasterfile"})
            counts << CountRows(QLatin1String(table));
        const db::Recordset counter = Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip");
        counts << (counter.Eof() ? -1 : counter.Int(0)) << LateCharges();
        return counts;
    }
};

TEST_F(LateChargeSaveTest, EachKindOfLineGoesWhereItBelongs)
{
    receivables::frmRecievable& form = Form();
    TypeFullSlip();
    AnswerSave();
    Save();

    const QString slip = QStringLiteral("C1234T");
    EXPECT_EQ(Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Int(0), 1235);
    EXPECT_EQ(LateCharges(), 0);
    const struct {
        const char* item;
        int stockLines, chargeLines, oxygen, cardio;
    } expected[] = {
        {"1400", 1, 0, 0, 0}, {"5001", 1, 0, 0, 0}, {"E001", 0, 1, 0, 0},
        {"OX02", 0, 1, 1, 0}, {"E005", 0, 1, 0, 1}, {"D001", 0, 1, 0, 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.item);
        const QVariantList key{visit, QLatin1String(e.item), slip};
        EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemId = ? AND RefNum = ?", key), e.stockLines);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = ? AND ItemID = ? AND RefNum = ?", key), e.chargeLines);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE Workstation = ? AND ItemID = ?",
                        {db::WorkstationName(), e.item}),
                  1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbOxygenMonitoring WHERE IDNum = ? AND ItemID = ? AND ChargeSlip = ?", key), e.oxygen);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbCardioMasterfile WHERE IDNum = ? AND ItemID = ? AND ChargeSlip = ?", key), e.cardio);
    }
    // No package tag on the supply's stock line, no doctor on the charge lines or the heart station's record.
    db::Recordset stock = Db().Open("SELECT ISNULL(PackageID, ''), RevenueID, DosageID, PatientType, UserID FROM INVENTORY..tbInvStockcard "
                                    "ORDER BY ItemId");
    EXPECT_EQ(stock.Text(1), "PH");
    EXPECT_EQ(stock.Text(2), "BID");
    EXPECT_EQ(stock.Text(3), "O");
    EXPECT_EQ(stock.Text(4), TestUser());
    stock.MoveNext();
    EXPECT_EQ(stock.Text(0), "");
    EXPECT_EQ(stock.Text(1), "CS");
    EXPECT_EQ(Db().Open("SELECT ISNULL(DoctorID, '') FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E005'").Text(0).trimmed(), "");
    EXPECT_EQ(Db().Open("SELECT ISNULL(DoctorID, '') FROM STATION..tbCardioMasterfile").Text(0), "");

    // The slip, printed after the reset: the account's membership and company as the header loaded them.
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.name.section('/', -1), "Charge_Slip_New.RPT");
    EXPECT_EQ(printed.caption, "Print ChargeSlip");
    const QString user = DialogResultsForTests().ValidatedEmployeeName;
    const QVariantList values{slip, "SANTOS, JUAN REYES", visitHospNum, "M / 46", "MEMBER", "PERSONAL", "ER/OPD", visit,
                              "12/14/2026 09:30:00 AM", "12/14/2026 09:30:00 AM", "DE GUZMAN, ROSALINDA SY", "",
                              user, QStringLiteral("(ERTEST) ") + user, user, "ORIGINAL COPY"};
    EXPECT_EQ(printed.values, values);
    const QString text = printed.report->Document().toPlainText();
    for (const char* line : {"CEFUROXIME", "IV CANNULA", "SUTURING, SIMPLE", "ECG, O'NEILL READING", "VILLAREAL, ANTONIO"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << qPrintable(text);

    // Ready for the next slip, which draws a number of its own; the list shows the lines posted.
    EXPECT_TRUE(receivables::Receivables().ReceivablePatient.IdNum.isEmpty());
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_TRUE(form.Command1[0]->isEnabled());
    EXPECT_EQ(form.postedCharges->rowCount(), 6);
    Type({{"ER", "E002", "WOUND DRESSING", "1", "300"}});
    AnswerSave(ui::Button::No);
    Save();
    EXPECT_EQ(Reports().Openings().size(), 2);
    EXPECT_EQ(Reports().Openings()[1].values.value(0), "C1235T");
    EXPECT_EQ(Reports().Openings()[1].name.section('/', -1), "Charge_Slip_BlankForm.RPT");
    EXPECT_EQ(Reports().Openings()[1].values.value(4), "MEMBER");
}

// Whatever step fails, nothing of the slip stays: no line, no used number, no buffer line, and the late
// charges still open. The grid keeps what was typed and Save is enabled; the same grid then posts whole.
TEST_F(LateChargeSaveTest, AFaultAtAnyStepLeavesNothingBehind)
{
    receivables::frmRecievable& form = Form();
    const char* const steps[] = {"tbERChargeSlip",         "tbERChargePrint",           "sp_ER_SaveChargePrint",
                                 "Nurse_AppendCharging",   "sp_Save_Oxygen_Monitoring", "sp_ER_InsertCardioMasterfile",
                                 "Set LateCharges"};
    TypeFullSlip();
    const QList<int> before = SaveTables();
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        AnswerSave(std::nullopt);
        Ui().Answer(ui::Button::Ok);
        {
            FailingStatements failing(Db(), QLatin1String(step), FailingStatements::Transactions::Pass);
            Save();
            EXPECT_GE(failing.Failures(), 1);
        }
        EXPECT_EQ(Ui().Boxes().last().title, "Warning");
        EXPECT_TRUE(Ui().Boxes().last().text.startsWith("Error while saving charges. ")) << qPrintable(Ui().Boxes().last().text);
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(Grid().Grid().TextMatrix(5, col::Description), "ECG, O'NEILL READING");
        EXPECT_TRUE(form.Command1[0]->isEnabled());
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
    AnswerSave();
    Save();
    EXPECT_EQ(Reports().Openings().value(0).values.value(0), "C1234T");
    EXPECT_EQ(CountRows("STATION..tbOxygenMonitoring"), 1);
    EXPECT_EQ(LateCharges(), 0);
}

// Each refusal before the transaction writes nothing and draws no number.
TEST_F(LateChargeSaveTest, TheChecksThatStopASaveWriteNothing)
{
    const QString important = QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the Department "
                                             "Code and the Item Code of the Procedure/Item.\n\rDo you want to proceed in saving this "
                                             "charge(s)?");
    const auto ok = [this] { Ui().Answer(ui::Button::Ok); };
    const auto service = [this] { Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}}); };
    struct Case {
        const char* what;
        std::function<void()> type;
        std::function<void()> answers;
        QString lastBox;
    };
    const Case cases[] = {
        {"only the blank line", [this] { Grid().SetUpEntryGrid(); }, ok, "Can't save a blank data! Please enter charges first."},
        {"a line without its quantity",
         [this] { Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}, {"ER", "E002", "WOUND DRESSING", "", ""}}); }, ok,
         "Please enter quantity to request for WOUND DRESSING."},
        {"the same item twice under two descriptions",
         [this] { Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}, {"ER", "E001", "SUTURING", "1", "800"}}); }, ok,
         "Please double-check list for duplicate items."},
        {"no to the important message", service, [this] { Ui().Answer(ui::Button::No); }, important},
        {"the validation given up", service,
         [this] {
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
             Ui().Answer(ui::Button::Yes);
             ScriptValidation(false);
             Ui().Answer(ui::Button::No);
         },
         "Selected charge(s) will not be saved. \r\nAre you sure you want to save this Charge(s)?"},
        {"a medicine without its dosage after a complete line, where entry asks for one",
         [this] {
             SetSwitch("ERShowDosagePostMedicines", "1");
             Type({{"ER", "E001", "SUTURING, SIMPLE", "1", "800"}, {"PH", "1400", "CEFUROXIME", "2", "90", "20"}});
         },
         [this] {
             AnswerSave(std::nullopt);
             Ui().Answer(ui::Button::Ok);
         },
         "DOSAGE ID for CEFUROXIME is empty. The system can't process the specified item."},
        {"no complete line", [this] { Type({{"MD", "D001", "VILLAREAL, ANTONIO", "1", "0"}}); },
         [this] {
             AnswerSave(std::nullopt);
             Ui().Answer(ui::Button::Ok);
         },
         "Can't save a blank data. Please enter charges first."},
        {"no counter row",
         [this, service] {
             service();
             Db().Execute("DELETE FROM PATIENT_DATA..tbERChargeSlip");
         },
         [this] {
             AnswerSave(std::nullopt);
             Ui().Answer(ui::Button::Ok);
         },
         {}},
    };
    receivables::frmRecievable& form = Form();
    const QList<int> before = SaveTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.type();
        c.answers();
        Save();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        ASSERT_FALSE(Ui().Boxes().isEmpty());
        if (!c.lastBox.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().last().text, c.lastBox);
        } else {
            EXPECT_EQ(Ui().Boxes().last().title, "Warning");
        }
        QList<int> now = SaveTables();
        if (QLatin1String(c.what) == QLatin1String("no counter row"))
            now[5] = before[5];  // the counter row itself was removed by the case
        EXPECT_EQ(now, before);
        EXPECT_TRUE(form.Command1[0]->isEnabled());
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// A tank number typed in the reading of an oxygen line that the oxygen monitoring cannot keep (longer than
// its column, or holding a damaged character) is named with what is wrong before anyone confirms or signs:
// nothing is written and the line keeps its reading for the correction.
TEST_F(LateChargeSaveTest, ATankNumberTheServerCannotKeepIsNamedBeforeAnyoneSigns)
{
    const int limit = Db().Open("SELECT COL_LENGTH('STATION..tbOxygenMonitoring', 'TankNo')").Int(0);
    const QString damaged = QStringLiteral("7") + QChar(0xD83D);
    const struct {
        const char* what;
        QString tank;
        QString said;
    } cases[] = {
        {"one character too many", QString(limit + 1, u'7'),
         QStringLiteral("Tank #: at most %1 characters.").arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(limit))},
        {"a damaged character", damaged, session::DamagedTextRefusal({{QStringLiteral("the tank #"), damaged}})},
    };
    receivables::frmRecievable& form = Form();
    const QList<int> before = SaveTables();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        Resolved(1, "OX", "OX02", "OXYGEN, TANK (PER 100 PSI)", "40");
        Ui().Answer(ui::Button::Yes);
        Ui().OnModal("frmPSIReading", [&c](QDialog& dialog) {
            auto& reading = static_cast<charges::frmPSIReading&>(dialog);
            reading.txtTank->setText(c.tank);
            reading.txtInitial->setText(QStringLiteral("1000"));
            reading.txtLast->setText(QStringLiteral("750"));
            reading.lblExit_Click(1);
        });
        Enter(1, col::Quantity, "9");
        ASSERT_EQ(Cell(1, col::TankNumber), c.tank);
        const qsizetype boxes = Ui().Boxes().size();
        const qsizetype modals = Ui().ModalsRun().size();
        Ui().Answer(ui::Button::Ok);
        Save();
        ASSERT_EQ(Ui().Boxes().size(), boxes + 1) << "no question before the refusal, none after";
        EXPECT_EQ(Ui().Boxes().last().text, c.said);
        EXPECT_EQ(Ui().ModalsRun().size(), modals) << "nobody is asked to sign";
        EXPECT_EQ(SaveTables(), before);
        EXPECT_EQ(Cell(1, col::TankNumber), c.tank);
        EXPECT_TRUE(form.Command1[0]->isEnabled());
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// What one line of each kind writes, column by column: the header's room and the station "ER" on the
// charging row and the stock card, the dosage picked at entry, the oxygen reading's quantity and amount
// each in its own column, the mark-up and AR code of a service, the heart station's record.
TEST_F(LateChargeSaveTest, EachWrittenColumnOfOneLineOfEachKind)
{
    Type({{"PH", "1400", "CEFUROXIME", "2", "90", "20", "", "BID"},
          {"CS", "5001", "IV CANNULA", "3", "285", "21", "IPK01"},
          {"ER", "E001", "SUTURING, SIMPLE", "2", "1650"},
          {"OX", "OX02", "OXYGEN, TANK (PER 100 PSI)", "100", "40", "", "", "", "1"},
          {"ER", "E005", "ECG, O'NEILL READING", "2", "800"}});
    Grid().Grid().SetTextMatrix(3, col::ARCode, QStringLiteral("1120-ER"));
    Grid().Grid().SetTextMatrix(3, col::MarkUp, QStringLiteral(" 10%"));
    AnswerSave();
    Save();
    const QString slip = QStringLiteral("C1234T");
    const QDateTime now = FixedNow();
    const QString room = QStringLiteral("ER/OPD");  // the header's room of a visit, not the station

    ExpectRow(Db(), "SELECT * FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E001'", {},
              {{"HospNum", visitHospNum}, {"IDNum", visit}, {"ItemID", "E001"}, {"Amount", 1650.0}, {"Quantity", 2.0},
               {"TransDate", now}, {"RevenueID", "ER"}, {"UserID", TestUser()}, {"Description", "SUTURING, SIMPLE"},
               {"PatientType", "O"}, {"RoomID", room}, {"StationID", "ER"}, {"DoctorID", ""}, {"RefNum", slip},
               {"ARCode", "1120-ER"}, {"PackageID", ""}, {"MarkUp", 10.0}});
    ExpectRow(Db(), "SELECT * FROM INVENTORY..tbInvStockcard WHERE ItemId = '1400'", {},
              {{"HospNum", visitHospNum}, {"IDNum", visit}, {"ItemId", "1400"}, {"TransDate", now}, {"RefNum", slip},
               {"Quantity", 2.0}, {"QuantityIssued", 0.0}, {"Amount", 90.0}, {"UserID", TestUser()}, {"DosageID", "BID"},
               {"DoctorID", ""}, {"LocationID", "20"}, {"RoomID", room}, {"RevenueID", "PH"}, {"DepartmentID", "PH"},
               {"TransType", ""}, {"PatientType", "O"}, {"PackageID", ""}});
    // A supply keeps no package tag on its stock line here.
    ExpectRow(Db(), "SELECT * FROM INVENTORY..tbInvStockcard WHERE ItemId = '5001'", {},
              {{"Quantity", 3.0}, {"Amount", 285.0}, {"DosageID", ""}, {"LocationID", "21"}, {"RoomID", room},
               {"RevenueID", "CS"}, {"DepartmentID", "CS"}, {"PackageID", ""}});
    ExpectRow(Db(), "SELECT * FROM PATIENT_DATA..tbERChargePrint WHERE ItemID = '1400' AND Workstation = ?", {db::WorkstationName()},
              {{"RevenueID", "PH"}, {"Description", "CEFUROXIME"}, {"Quantity", 2.0}, {"Amount", 90.0}});
    ExpectRow(Db(), "SELECT * FROM STATION..tbOxygenMonitoring", {},
              {{"IDNum", visit}, {"ChargeSlip", slip}, {"ItemID", "OX02"}, {"InitialReading", 120.0}, {"LastReading", 20.0},
               {"Quantity", 100.0}, {"Amount", 40.0}, {"TankNo", "T-7"}, {"UserID", TestUser()}, {"StationID", "ER"},
               {"TransDate", now}});
    ExpectRow(Db(), "SELECT * FROM STATION..tbCardioMasterfile", {},
              {{"HospNum", visitHospNum}, {"IDNum", visit}, {"ItemID", "E005"}, {"Amount", 800.0}, {"TransDate", now},
               {"DoctorID", ""}, {"UserID", TestUser()}, {"ChargeSlip", slip}, {"Quantity", 2.0}, {"PatientType", "O"}});
    EXPECT_EQ(LateCharges(), 0);
}

// A medicine's dosage is required at the save only where entry asks for one (a cell of blanks holds none):
// with the switch off no dosage is ever asked, and the medicine posts without one.
TEST_F(LateChargeSaveTest, AMedicinesDosageIsRequiredOnlyWhereEntryAsksForIt)
{
    const struct {
        const char* what;
        bool asked;
        const char* dosage;
    } cases[] = {{"dosage asked, none", true, ""}, {"dosage asked, blanks", true, "   "}, {"dosage not asked", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool asked = c.asked;
        SetSwitch("ERShowDosagePostMedicines", asked ? "1" : "0");
        Type({{"ER", "E002", "WOUND DRESSING", "1", "300"}, {"PH", "1400", "CEFUROXIME", "1", "45", "20", "", c.dosage}});
        const QList<int> before = SaveTables();
        AnswerSave(asked ? std::nullopt : std::optional(ui::Button::Yes));
        if (asked)
            Ui().Answer(ui::Button::Ok);
        Save();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        if (asked) {
            EXPECT_EQ(Ui().Boxes().last().text, "DOSAGE ID for CEFUROXIME is empty. The system can't process the specified item.");
            EXPECT_EQ(SaveTables(), before);
            EXPECT_TRUE(Reports().Openings().isEmpty());
        } else {
            EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE ItemId = '1400' AND ISNULL(DosageID, '') = '' "
                            "AND RefNum = 'C1234T'",
                            {}),
                      1);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E002' AND RefNum = 'C1234T'", {}), 1);
            EXPECT_EQ(Reports().Openings().size(), 1);
        }
    }
}

// The stock items of a package department's package fill a package-items grid: the first into its empty
// first row, each later one into a new last row; items without a location, other packages and other
// departments add nothing; the codes are matched as values, whatever they hold.
TEST_F(LateChargeSaveTest, CheckIfPackageFillsThePackageItemsGrid)
{
    Db().Execute("CREATE TABLE BUILD_FILE..tbCoPackageItems (PackageID VARCHAR(20), RevenueID VARCHAR(5), SummaryCode VARCHAR(20), "
                 "ItemID VARCHAR(20), Quantity FLOAT, Amount FLOAT, LocationID VARCHAR(5))");
    InsertRow("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PK"}, {"ItemName", "ER PACKAGES"}, {"isPackage", 1}});
    const struct {
        const char *package, *dept, *summary, *item;
        double quantity;
        QVariant amount;
        const char* location;
    } items[] = {{"ERPK1", "PH", "MED", "1400", 2, 90.5, "20"},  {"ERPK1", "ER", "PRC", "E001", 1, 800, nullptr},
                 {"ERPK1", "CS", "SUP", "5001", 3, QVariant(), "21"}, {"ERPK2", "PH", "MED", "1300", 1, 22, "20"},
                 {"O'PK", "CS", "SUP", "5001", 5, 475, "21"}};
    for (const auto& i : items)
        InsertRow("BUILD_FILE..tbCoPackageItems", {{"PackageID", i.package}, {"RevenueID", i.dept}, {"SummaryCode", i.summary},
                                                   {"ItemID", i.item}, {"Quantity", i.quantity}, {"Amount", i.amount},
                                                   {"LocationID", i.location ? QVariant(i.location) : QVariant()}});
    QTableWidget grid;
    const auto rows = [&grid] {
        QStringList lines;
        for (int row = 0; row < grid.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 8; ++column)
                cells << (grid.item(row, column) ? grid.item(row, column)->text() : QString());
            lines << cells.join(u'|');
        }
        return lines;
    };
    receivables::frmRecievable& form = Form();
    form.Check_If_Package("ER", "ERPK1", grid);  // not a department of packages
    EXPECT_EQ(grid.rowCount(), 0);
    form.Check_If_Package(" PK ", " ERPK1 ", grid);
    EXPECT_EQ(rows(), QStringList({"|PH|MED|1400|2|90.5|20|ERPK1", "|CS|SUP|5001|3|0|21|ERPK1"}));
    form.Check_If_Package("PK", "ERPK2", grid);
    form.Check_If_Package("PK", "NOPK", grid);
    form.Check_If_Package("PK", "O'PK", grid);
    EXPECT_EQ(rows(), QStringList({"|PH|MED|1400|2|90.5|20|ERPK1", "|CS|SUP|5001|3|0|21|ERPK1", "|PH|MED|1300|1|22|20|ERPK2",
                                   "|CS|SUP|5001|5|475|21|O'PK"}));

    // A grid whose first row holds no department takes the first item there, as the window's own grid.
    QTableWidget& own = *form.mshflexPackageItems;
    own.setColumnCount(8);
    own.setRowCount(1);
    form.Check_If_Package("PK", "ERPK2", own);
    ASSERT_EQ(own.rowCount(), 1);
    EXPECT_EQ(own.item(0, 3)->text(), "1300");
}

// (file, workstation, item, slips, hospital number, visit): posts that many late-charge slips of one
// service and one supply, saying after each the slip's number and the items its buffer holds.
int PostLateSlips(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    db::SetWorkstationName(args.value(1));
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("workstation"), conn.get());
    drug.InitConnect(QStringLiteral("workstation"));
    for (int i = 0; i < args.value(3).toInt(); ++i) {
        charges::SlipPostingInput in;
        in.caller = modGlobals::SlipCaller::ReceivableUpdate;
        in.hospNum = args.value(4);
        in.idNum = args.value(5);
        in.lateChargesIdNum = args.value(5);
        in.room = QStringLiteral("ER/OPD");
        in.station = QStringLiteral("ER");
        in.patientType = QStringLiteral("O");
        in.user = QStringLiteral("ERTEST");
        in.doctorCode = QStringLiteral(" ");
        in.workstation = args.value(1);
        in.tagPackageStockLines = false;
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
const ChildRoutineRegistration kPostLateSlips("post-late-charge-slips", PostLateSlips);

TEST_F(LateChargeSaveTest, TwoWorkstationsPostingAtOnceDrawDistinctNumbersAndPrintTheirOwnLines)
{
    const int each = 10;
    auto first = StartChild("post-late-charge-slips", {HospitalPath(), "WS-A", "E001", QString::number(each), visitHospNum, visit});
    auto second = StartChild("post-late-charge-slips", {HospitalPath(), "WS-B", "E002", QString::number(each), visitHospNum, visit});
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
    EXPECT_EQ(LateCharges(), 0);
}

}  // namespace
