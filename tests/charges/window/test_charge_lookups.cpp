// Enter on the item column of Post Charges, by department kind, and the quantity and unit price after
// it: what each look-up finds or refuses, and the amounts with the billing office's numbers.
#include <QLineEdit>
#include <QTableWidget>

#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmDoctorsFee.h"
#include "charges/dialogs/frmInputMarkUp.h"
#include "charges/dialogs/frmListPackage.h"
#include "charges/dialogs/frmMarkUp.h"
#include <QCheckBox>
#include "charges/dialogs/frmPSIReading.h"
#include "tests/charges/PostChargesFixture.h"
#include "session/settings/HospitalSettings.h"
#include "tests/charges/DoctorsFeeScript.h"
#include "tests/support/WithoutAssumedNames.h"
#include "platform/db/Catalogue.h"

namespace {

class ChargeLookupTest : public PostChargesTest {
protected:
    void SetUp() override
    {
        PostChargesTest::SetUp();
        Open();
    }
    void Settings(std::function<void(session::HospitalSettings&)> change) { change(session::SiteSettings()); }
    // The next fee list picks the fee of that row (by description); -1: closed without a pick.
    void PickFee(int feeRow)
    {
        ScriptFeePick(Ui(), feeRow);
    }
};

// Drugs and supplies: each case types a code on a fresh line 1 (a second line where the case needs one)
// and reads the message and the line.
TEST_F(ChargeLookupTest, DrugsAndSupplies)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* typed;
        const char* picked;  // from the item list; nullptr: typed as a code
        QList<ui::Button> answers;
        const char* message;  // nullptr: none
        const char* line;
    };
    const auto zeroOnHand = [this] { Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; }); };
    const auto pnf = [this](bool noByPass) {
        return [this, noByPass] {
            SetSwitch("CheckPNF", "1");
            SetSwitch("NoPNFByPass", noByPass ? "1" : "0");
            InsertRow("MEDICARE..tbAdmPHICTable", {{"PHICCode", "SC"}, {"PHICDescription", "SENIOR CITIZEN"}});
            Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET MedicareType = 'SC' WHERE IDNum = ?", {idNum});
        };
    };
    const Case cases[] = {
        {"a name opens the list", [] {}, "PARA", "M0001", {}, nullptr, "PH|M0001|PARACETAMOL|1|5|5"},
        {"the list closed without a choice", [] {}, "PARA", "", {}, nullptr, "PH|||||"},
        {"a number is searched as the code", [] {}, "1208", nullptr, {}, nullptr, "PH|1208|NORVASC|1|18|18"},
        {"unknown code", [] {}, "9999", nullptr, {ui::Button::Ok}, "Code does not exist.", "PH|||||"},
        {"inactive", [] {}, "1203", nullptr, {ui::Button::Ok}, "Record is inactive. Please check build file of items.", "PH|||||"},
        {"no stock, checked", zeroOnHand, "MULTI", "M0006", {ui::Button::Ok},
         "MULTIVITAMINS has no stocks left. The system can't process the specified item.", "PH|||||"},
        {"no stock, not checked", [] {}, "MULTI", "M0006", {}, nullptr, "PH|M0006|MULTIVITAMINS|1|18|18"},
        {"posted today, not repeated", [this] {
             InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", idNum}, {"RefNum", "C9T"}, {"RevenueID", "PH"}, {"ItemID", "1208"},
                                                     {"TransDate", FixedNow().addSecs(-3600)}});
         }, "1208", nullptr, {ui::Button::No}, "This Item has been POSTED TODAY AT 14 Dec 2026 08:30:00. Do you wish to REPEAT it ?",
         "PH|||||"},
        {"off the PNF list, refused", pnf(true), "1208", nullptr, {ui::Button::Ok}, "Item is not under PNF list.", "PH|||||"},
        {"off the PNF list, continued", pnf(false), "1208", nullptr, {ui::Button::Yes},
         "Item is not under PNF list. Would you like to continue?", "PH|1208|NORVASC|1|18|18"},
        {"off the PNF list, a central-supply item", pnf(true), "IV", "S0001", {}, nullptr, "CS|S0001|IV CANNULA|1|85|85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        Db().Execute("DELETE FROM BILLING..tbBillOPDailyOut");
        Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = false; });
        SetSwitch("CheckPNF", "0");
        c.arrange();
        const QString dept = QLatin1String(c.what).contains(QLatin1String("central")) ? QStringLiteral("CS") : QStringLiteral("PH");
        Enter(1, col::Department, dept);
        if (c.picked)
            Pick("frmDrugList", QLatin1String(c.picked));
        for (ui::Button answer : c.answers)
            Ui().Answer(answer);
        const qsizetype before = Ui().Boxes().size();
        Enter(1, col::ItemCode, QLatin1String(c.typed));
        if (c.message) {
            ASSERT_EQ(Ui().Boxes().size(), before + 1);
            EXPECT_EQ(Ui().Boxes().last().text, QLatin1String(c.message));
        } else {
            EXPECT_EQ(Ui().Boxes().size(), before);
        }
        EXPECT_EQ(Line(1), QLatin1String(c.line));
        Db().Execute("DELETE FROM MEDICARE..tbAdmPHICTable");
    }
}

TEST_F(ChargeLookupTest, TheSameItemTwiceIsRefusedExceptDoctors)
{
    Pick("frmDrugList", "M0001");
    Item(1, "PH", "PARA");
    Item(2, "ER", "E001");
    Item(3, "HS", "H001");
    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });  // D003 is priced by rate, without the fee list
    Item(4, "MD", "D003");
    ASSERT_EQ(Grid().Grid().Rows(), 6);
    struct Case {
        const char* dept;
        const char* item;
        const char* message;
    } cases[] = {{"PH", "PARA", "Can't charge the same medicine or supply."},
                 {"ER", "E001", "Can't charge the same Service."},
                 {"HS", "H001", "Can't charge the same service."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Enter(5, col::Department, QLatin1String(c.dept));
        if (QLatin1String(c.dept) == "PH")
            Pick("frmDrugList", "M0001");
        Ui().Answer(ui::Button::Ok);
        Enter(5, col::ItemCode, QLatin1String(c.item));
        EXPECT_EQ(Ui().Boxes().last().text, QLatin1String(c.message));
        EXPECT_EQ(Grid().Grid().TextMatrix(5, col::ItemCode), "");
    }
    Enter(5, col::Department, "MD");
    Enter(5, col::ItemCode, "D003");
    EXPECT_EQ(Line(5), "MD|D003|DE GUZMAN, ROSALINDA|1|700|700");
    EXPECT_EQ(Line(1), "PH|M0001|PARACETAMOL|1|5|5");
}

// Doctors' fees: the fee list, or the doctor's rate where amounts are shown and the doctor has no fees;
// "SN" is charged as "MD"; a fee list closed without a pick never leaves an earlier pick on the line.
TEST_F(ChargeLookupTest, DoctorsFees)
{
    const QString noFees = QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.");
    PickFee(1);  // by description: ER CONSULTATION, then SUTURING, PROFESSIONAL FEE
    Item(1, "MD", "D001");
    EXPECT_EQ(Line(1), "MD|D001|VILLAREAL, ANTONIO|1|1000|1000");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::BasePrice), "1000");
    EXPECT_EQ(Form().findChild<QDialog*>("frmDoctorsFee"), nullptr);

    // Closed without a pick: no earlier fee, no zero-amount refusal; the line waits on its doctor.
    PickFee(-1);
    const auto boxes = Ui().Boxes().size();
    Item(2, "SN", "D001");
    EXPECT_EQ(Ui().Boxes().size(), boxes);
    EXPECT_EQ(Line(2), "SN|D001|VILLAREAL, ANTONIO|1||");
    EXPECT_EQ(Grid().Col(), col::ItemCode);

    Ui().Answer(ui::Button::Yes);  // the doctor waiting on the line gives way
    Ui().Answer(ui::Button::Ok);
    Item(2, "MD", "D003");
    EXPECT_EQ(Ui().Boxes().last().text, noFees);
    EXPECT_EQ(Line(2), "|||||");
    EXPECT_FALSE(Grid().Grid().TextMatrix(2, col::Number).trimmed().isEmpty());  // emptied from the department on

    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    Item(2, "MD", "D003");
    EXPECT_EQ(Line(2), "MD|D003|DE GUZMAN, ROSALINDA|1|700|700");
}

// Another doctor typed over a priced doctor's line never takes the first doctor's fee: with his fee list
// closed without a pick the line has no fee and is not complete, so the save posts nothing of it.
TEST_F(ChargeLookupTest, AnotherDoctorOverAPricedLineTakesNoneOfTheFirstDoctorsFee)
{
    build::AddDoctor(Db(), {.DoctorID = "D004", .LastName = "RAMOS", .FirstName = "LUIS"});
    InsertRow("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D004"}, {"Description", "ER CONSULTATION"}, {"Amount", 600}, {"Status", 1}});
    PickFee(1);
    Item(1, "MD", "D001");
    ASSERT_EQ(Line(1), "MD|D001|VILLAREAL, ANTONIO|1|1000|1000");
    PickFee(-1);
    Enter(1, col::ItemCode, "D004");
    EXPECT_EQ(Line(1), "MD|D004|RAMOS, LUIS|1||");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::BasePrice), "");
    EXPECT_FALSE(Grid().CompleteRow(1));
    PickFee(0);
    Enter(1, col::ItemCode, "D004");
    EXPECT_EQ(Line(1), "MD|D004|RAMOS, LUIS|1|600|600");
}

TEST_F(ChargeLookupTest, ServicesHeartStationAndZeroPrices)
{
    const QString zero = QStringLiteral("Record(s) indicate that the amount of the item is zero(0)! \r\nPlease contact EDP for further assistance.");
    Item(1, "ER", "E001");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::FixedRate), "Y");
    Item(2, "HS", "H001");
    EXPECT_EQ(Line(2), "HS|H001|ECG, 12 LEADS|1|400|400");
    Item(3, "OX", "OX01");
    EXPECT_EQ(Line(3), "OX|OX01|OXYGEN, PER HOUR|1|80|80");
    Ui().Answer(ui::Button::Ok);
    Item(4, "ER", "E009");
    ASSERT_FALSE(Ui().Boxes().isEmpty()) << "no box for the zero price";
    EXPECT_EQ(Ui().Boxes().last().text, zero);
    EXPECT_EQ(Line(4), "|||||");
    EXPECT_TRUE(Grid().Grid().TextMatrix(4, col::Number).isEmpty());  // its number too
    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    Item(4, "ER", "E009");
    EXPECT_EQ(Line(4), "ER|E009|NO CHARGE SERVICE|1|0|0");
}

// The code search reads columns of the catalogues the hospital's documents do not give (rates, status): on a
// server without one, typing an item says once which column it lacks, never the server's raw words, and the
// line stays empty.
TEST_F(ChargeLookupTest, ACatalogueColumnTheServerLacksIsNamedWhenAnItemIsTyped)
{
    const struct {
        const char *table, *column, *dept, *item;
    } cases[] = {
        {"BUILD_FILE..tbCoOtherRevenue", "RateB", "ER", "E001"},
        {"BUILD_FILE..tbCoHSExam", "Status", "HS", "H001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        charges::frmCharge::Unload();
        Open();
        build::DropColumn(Db(), QLatin1String(c.table), QLatin1String(c.column));
        const qsizetype before = BoxTexts().size();
        Ui().Answer(ui::Button::Ok);
        Item(1, QLatin1String(c.dept), QLatin1String(c.item));
        const QStringList said = BoxTexts().mid(before);
        EXPECT_TRUE(build::RawNameFailures(said).isEmpty()) << said.join(u'\n').toStdString();
        ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
        EXPECT_TRUE(said[0].startsWith(db::LacksColumnText(QLatin1String(c.table), QLatin1String(c.column)))) << said[0].toStdString();
        EXPECT_EQ(Line(1).section(u'|', 1), "||||");
    }
}

TEST_F(ChargeLookupTest, QuantitiesAgainstTheLinesOwnStock)
{
    Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; });
    Pick("frmDrugList", "M0001");
    Item(1, "PH", "PARA");
    Pick("frmDrugList", "S0001");
    Item(2, "CS", "IV");
    // The cannula (3 left) was looked up last; the paracetamol line is held to its own 100.
    Enter(1, col::Quantity, "50");
    EXPECT_EQ(Line(1), "PH|M0001|PARACETAMOL|50|5|250");
    Ui().Answer(ui::Button::Ok);
    Enter(2, col::Quantity, "4");
    EXPECT_EQ(Ui().Boxes().last().text, "Stock is not enough for the quantity entered. Remaining stock is: 3");
    EXPECT_EQ(Grid().Grid().TextMatrix(2, col::Quantity), "");
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), col::Quantity);
    Enter(2, col::Quantity, "3");
    EXPECT_EQ(Line(2), "CS|S0001|IV CANNULA|3|85|255");
    const QString notAbove0 = QStringLiteral("Quantity should be greater than zero(0).");
    const QString notWhole = QStringLiteral("You are only allowed to enter whole number for quantity.");
    for (const auto& [typed, message] : {std::pair{"0", notAbove0}, std::pair{"2.5", notWhole}}) {
        Ui().Answer(ui::Button::Ok);
        Enter(2, col::Quantity, QLatin1String(typed));
        EXPECT_EQ(Ui().Boxes().last().text, message);
        EXPECT_EQ(Line(2), "CS|S0001|IV CANNULA|3|85|255");
    }
}

// The typed mark-up is added once: entering the quantity again starts from the price before it.
TEST_F(ChargeLookupTest, ATypedMarkUpIsNotCompoundedByAnotherQuantity)
{
    SetSwitch("ERInputMarkUpPostCharge", "1");
    Item(1, "ER", "E002");
    for (int entry = 0; entry < 2; ++entry) {
        Ui().OnModal("frmInputMarkUp", [](QDialog& dialog) {
            auto& box = static_cast<charges::frmInputMarkUp&>(dialog);
            box.txtMarkup->setText("25");
            box.cmdOK_Click();
        });
        Enter(1, col::Quantity, "2");
        EXPECT_EQ(Line(1), "ER|E002|WOUND DRESSING|2|312.5|625") << entry;  // 25 once, its half on the unit price
    }
}

TEST_F(ChargeLookupTest, StatOrHolidayFollowsTheQuantity)
{
    Settings([](session::HospitalSettings& s) {
        s.isstat = true;
        s.CashStatRate = 30;
    });
    Item(1, "ER", "E001");
    Ui().Answer(ui::Button::Yes);
    Enter(1, col::Quantity, "2");
    EXPECT_EQ(Ui().Boxes().last().text, "Is it Stat/Holiday?");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|2|800|1840");
    Ui().Answer(ui::Button::No);
    Enter(1, col::Quantity, "2");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|2|800|1600");
}

TEST_F(ChargeLookupTest, OxygenByHandOrByTankReading)
{
    Item(1, "OX", "OX01");
    Ui().Answer(ui::Button::No);
    Ui().Answer(ui::Button::Ok);
    Enter(1, col::Quantity, "0");  // typed by hand, an oxygen quantity is checked too
    EXPECT_EQ(Ui().Boxes().last().text, "Quantity should be greater than zero(0).");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|1|80|80");
    Ui().Answer(ui::Button::No);
    Enter(1, col::Quantity, "3");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|3|80|240");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::OxygenFlag), "0");

    const auto reading = [this](const char* initial, const char* last) {
        Ui().Answer(ui::Button::Yes);
        Ui().OnModal("frmPSIReading", [initial, last](QDialog& dialog) {
            auto& form = static_cast<charges::frmPSIReading&>(dialog);
            if (!initial)
                return form.lblExit_Click(0);
            form.txtInitial->setText(QLatin1String(initial));
            form.txtLast->setText(QLatin1String(last));
            form.txtTank->setText("T-7");
            form.lblExit_Click(1);
        });
        Enter(1, col::Quantity, "1");
    };
    reading("2000", "1850");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|150|80|120");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::OxygenFlag), "1");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::TankNumber), "T-7");
    reading("100", "60");
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|40|80|80");
    reading(nullptr, nullptr);
    EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|1|80|80");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::OxygenFlag), "0");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::TankNumber), "");
}

TEST_F(ChargeLookupTest, TheReadingsAreCheckedBeforeTheyAreTaken)
{
    Item(1, "OX", "OX02");  // not in this hospital's catalogue: the search offers nothing
    EXPECT_EQ(Line(1), "OX|||||");
    Item(1, "OX", "OX01");
    const struct {
        const char *initial, *last, *message;
    } cases[] = {{"0", "0", "INVALID Initial Reading! It should be > 0"},
                 {"50", "60", "INVALID Initial Reading! It should be > Last Reading"},
                 {"50", "-5", "INVALID Last Reading! It should be >= 0"}};
    for (const auto& c : cases) {
        Ui().Answer(ui::Button::Yes);
        Ui().OnModal("frmPSIReading", [&c, this](QDialog& dialog) {
            auto& form = static_cast<charges::frmPSIReading&>(dialog);
            form.txtInitial->setText(QLatin1String(c.initial));
            form.txtLast->setText(QLatin1String(c.last));
            Ui().Answer(ui::Button::Ok);
            form.lblExit_Click(1);
            EXPECT_EQ(Ui().Boxes().last().text, QLatin1String(c.message));
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
            form.lblExit_Click(0);
        });
        Enter(1, col::Quantity, "1");
        EXPECT_EQ(Line(1), "OX|OX01|OXYGEN, PER HOUR|1|80|80");
    }
}

TEST_F(ChargeLookupTest, ATypedUnitPriceMayRiseButNotFall)
{
    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    Item(1, "MD", "D003");
    Enter(1, col::Quantity, "2");
    EXPECT_EQ(Line(1), "MD|D003|DE GUZMAN, ROSALINDA|2|700|1400");
    Ui().Answer(ui::Button::Ok);
    Enter(1, col::UnitPrice, "650");
    EXPECT_EQ(Ui().Boxes().last().text, "Unit Price should be greater >= 700");
    EXPECT_EQ(Box().text(), "700");
    EXPECT_EQ(Line(1), "MD|D003|DE GUZMAN, ROSALINDA|2|700|1400");
    Enter(1, col::UnitPrice, "700");
    EXPECT_EQ(Line(1), "MD|D003|DE GUZMAN, ROSALINDA|2|700|1400");
    Enter(1, col::UnitPrice, "900");
    EXPECT_EQ(Line(1), "MD|D003|DE GUZMAN, ROSALINDA|2|900|1800");
}

}  // namespace

namespace {

class ChargeDialogsTest : public ChargeLookupTest {};

TEST_F(ChargeDialogsTest, APackageAddsItsLinesAfterTheTypedOnes)
{
    InsertRow("INVENTORY..tbInvPackage", {{"PackageID", "IPK01"}, {"Description", "IV THERAPY STARTER PACKAGE"}});
    InsertRow("INVENTORY..tbInvPackageItems", {{"PackageID", "IPK01"}, {"RevenueID", "CS"}, {"ItemID", "S0001"},
                                               {"Description", "IV CANNULA"}, {"Quantity", 2}, {"Amount", 190}});
    InsertRow("INVENTORY..tbInvPackageItems", {{"PackageID", "IPK01"}, {"RevenueID", "PH"}, {"ItemID", "M0001"},
                                               {"Description", "PARACETAMOL"}, {"Quantity", 4}, {"Amount", 22}});
    Item(1, "ER", "E001");
    Ui().OnModal("frmListPackage", [](QDialog& dialog) {
        auto& list = static_cast<charges::frmListPackage&>(dialog);
        list.mshflexPackage_Click(0);
        list.cmdOption_Click(1);
    });
    Form().Command1_Click(1);
    // After the last line, the empty one the typed line left included.
    EXPECT_EQ(Line(2), "|||||");
    EXPECT_EQ(Line(3), "CS|S0001|IV CANNULA|2|95|190");
    EXPECT_EQ(Line(4), "PH|M0001|PARACETAMOL|4|5.5|22");
    EXPECT_EQ(Grid().Grid().TextMatrix(4, col::PackageId), "IPK01");
    EXPECT_EQ(Grid().Grid().TextMatrix(4, col::BasePrice), "5.5");
    QStringList numbers;
    for (int row = 1; row < Grid().Grid().Rows(); ++row)
        numbers << Grid().Grid().TextMatrix(row, col::Number);
    EXPECT_EQ(numbers, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Grid().RowCounter(), 4);
}

TEST_F(ChargeDialogsTest, TheERMarkUpOfAnERService)
{
    SetSwitch("UseNewERMarkUp", "1");
    InsertRow("STATION..tbERMarkUp", {{"Description", "NIGHT DIFFERENTIAL"}, {"MarkUp", 0.2}, {"Operation", "*"}, {"Status", "A"}});
    InsertRow("STATION..tbERMarkUp", {{"Description", "OLD RATE"}, {"MarkUp", 50}, {"Operation", "+"}, {"Status", "I"}});
    Ui().OnModal("frmMarkUp", [](QDialog& dialog) {
        auto& markUp = static_cast<charges::frmMarkUp&>(dialog);
        EXPECT_EQ(markUp.grdMarkUp->rowCount(), 1);  // the active ones only
        markUp.chkMarkUp->setChecked(true);
        markUp.grdMarkUp->selectRow(0);
        markUp.cmdOK_Click();
    });
    Item(1, "ER", "E002");
    EXPECT_EQ(Line(1), "ER|E002|WOUND DRESSING|1|360|360");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::MarkUp), " 20%");
    EXPECT_EQ(Grid().Grid().TextMatrix(1, col::BasePrice), "300");
    Ui().OnModal("frmMarkUp", [](QDialog& dialog) { static_cast<charges::frmMarkUp&>(dialog).cmdCancel_Click(); });
    Item(2, "ER", "E001");
    EXPECT_EQ(Line(2), "ER|E001|SUTURING, SIMPLE|1|800|800");
}

}  // namespace

namespace {

// At JXP an own-account visit is not charged items restricted to cash payers; a heart-station exam is
// tested before the duplicate test, so a refused one never shows the duplicate message.
TEST_F(ChargeDialogsTest, ItemsRestrictedForOwnAccountsAtJXP)
{
    session::App().site.SiteCode = QStringLiteral("JXP");
    SetSwitch("ERUnrestrictedCharging", "1");
    Db().Execute("UPDATE BUILD_FILE..tbCoOtherRevenue SET Unrestricted = 0 WHERE OtherRevenueID = 'E002'");
    Db().Execute("UPDATE INVENTORY..tbInvMaster SET Unrestricted = 0 WHERE ItemID = '1208'");
    const QString restricted = QStringLiteral("This ITEM/SERVICE/EXAM is restricted for cash basis patients.");
    for (const auto& [dept, item] : {std::pair{"ER", "E002"}, std::pair{"PH", "1208"}}) {
        Ui().Answer(ui::Button::Ok);
        Item(1, dept, item);
        EXPECT_EQ(Ui().Boxes().last().text, restricted) << item;
        EXPECT_EQ(Line(1), QLatin1String(dept) + "|||||") << item;
    }
    Item(1, "ER", "E001");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
}

}  // namespace
