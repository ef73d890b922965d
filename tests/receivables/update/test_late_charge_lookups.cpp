// Enter in the item column of the late-charge grid: drugs and supplies from the inventory, services of
// the department, doctors' fees; the refusals of each look-up and the line each leaves.
#include <QTableWidget>

#include "charges/dialogs/frmDoctorsFee.h"
#include "components/frmPickList.h"
#include "tests/receivables/update/ReceivableUpdateFixture.h"
#include "tests/charges/DoctorsFeeScript.h"

namespace {

class LateChargeLookupTest : public ReceivableUpdateTest {
protected:
    void SetUp() override
    {
        ReceivableUpdateTest::SetUp();
        Pick(visit, visitHospNum);
    }
    // The fee list's next showing picks that row (by description), or is closed without a pick (-1).
    void PickFee(int feeRow)
    {
        ScriptFeePick(Ui(), feeRow);
    }
    // The next showing of that pick list picks the line whose first column holds the code, or is closed
    // without a pick (empty).
    void PickFrom(const char* window, const QString& code)
    {
        Ui().OnModal(QLatin1String(window), [code](QDialog& dialog) {
            auto& list = static_cast<components::frmPickList&>(dialog);
            if (code.isEmpty())
                return list.reject();
            ASSERT_TRUE(list.SelectRow(0, code));
            list.cmdOK_Click();
        });
    }
    void PickDosage(const QString& dosage) { PickFrom("frmCodeSearchList", dosage); }
};

TEST_F(LateChargeLookupTest, EachPathAndItsRefusals)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;  // after a fresh grid and fresh settings
        const char* dept;
        const char* typed;
        QString message;   // the last box; empty: none
        const char* line;  // columns 1 to 6 afterwards
        std::pair<int, int> cursor;
        const char* number = " 1";
    };
    const auto amountsShown = [this] {
        Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    };
    const QString contact = QStringLiteral("\r\nPlease contact EDP for further assistance.");
    const std::vector<Case> cases = {
        {"a drug typed as digits, at its selling price Out", nullptr, "PH", "1400", {}, "PH|1400|CEFUROXIME|1|45|45",
         {1, col::Quantity}},
        {"a supply", nullptr, "CS", "5001", {}, "CS|5001|IV CANNULA|1|95|95", {1, col::Quantity}},
        {"a code the location does not stock", nullptr, "PH", "9999", "Code does not exist.", "PH|||||", {1, col::ItemCode}},
        {"an inactive item", nullptr, "PH", "1203", "Record is inactive. Please check build file of items.", "PH|||||",
         {1, col::ItemCode}},
        {"no stock left",
         [this] { Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; }); }, "PH", "1500",
         "MULTIVITAMINS has no stocks left. The system can't process the specified item.", "PH|||||", {1, col::ItemCode}},
        {"a service at the visit's rate type", nullptr, "ER", "E001", {}, "ER|E001|SUTURING, SIMPLE|1|800|800", {1, col::Quantity}},
        {"a service without a rate, amounts hidden", nullptr, "ER", "E009",
         QStringLiteral("Record(s) indicate that the amount of the item is zero! ") + contact, "|||||", {1, col::Department}},
        {"a service without a rate, amounts shown", amountsShown, "ER", "E009", {}, "ER|E009|NO CHARGE SERVICE|1|0|0",
         {1, col::Quantity}},
        {"a doctor with fees", [this] { PickFee(1); }, "MD", "D001", {},
         "MD|D001|VILLAREAL, ANTONIO|1|1000|1000", {1, col::Quantity}},
        {"a doctor's fee list closed without a pick", [this] { PickFee(-1); }, "MD", "D001",
         QStringLiteral("Record(s) indicate that the amount of the item is zero! ") + contact, "|||||", {1, col::Department}},
        {"a doctor with rates only, amounts shown", amountsShown, "MD", "D003", {}, "MD|D003|TAN, BENJAMIN|1|700|700",
         {1, col::Quantity}},
        {"a doctor with rates only, amounts hidden", nullptr, "MD", "D003",
         QStringLiteral("No Record(s) found in the Doctor's Fee table! ") + contact, "|||||", {1, col::Department}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        Settings([](session::HospitalSettings& s) { s = session::HospitalSettings{}; });
        if (c.arrange)
            c.arrange();
        Enter(1, col::Department, QLatin1String(c.dept));
        if (!c.message.isEmpty())
            Ui().Answer(ui::Button::Ok);
        const auto before = Ui().Boxes().size();
        Enter(1, col::ItemCode, QLatin1String(c.typed));
        const auto shown = Ui().Boxes().mid(before);
        ASSERT_EQ(shown.size(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown.last().text, c.message);
        }
        EXPECT_EQ(Line(1), QLatin1String(c.line));
        EXPECT_EQ(Cell(1, col::Number), QLatin1String(c.number));
        EXPECT_EQ(std::pair(Grid().Row(), Grid().Col()), c.cursor);
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
    }
}

// The same item twice under one department is refused; under another department, or a doctor twice, it
// is taken.
TEST_F(LateChargeLookupTest, RepeatsAreRefusedWithinADepartment)
{
    Enter(1, col::Department, "PH");
    Enter(1, col::ItemCode, "1400");
    Enter(1, col::Quantity, "1");
    Enter(2, col::Department, "PH");
    Ui().Answer(ui::Button::Ok);
    Enter(2, col::ItemCode, "1400");
    EXPECT_EQ(BoxTexts().last(), "Can't charge the same Medicine/Supply.");
    EXPECT_EQ(Cell(2, col::Description), "");

    Grid().Grid().BlankLine(2, col::Department);
    Enter(2, col::Department, "ER");
    Enter(2, col::ItemCode, "E001");
    Enter(2, col::Quantity, "1");
    Enter(3, col::Department, "ER");
    Ui().Answer(ui::Button::Ok);
    Enter(3, col::ItemCode, "E001");
    EXPECT_EQ(BoxTexts().last(), "Can't charge the same Service.");

    Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; });
    Grid().Grid().BlankLine(3, col::Department);
    Enter(3, col::Department, "MD");
    Enter(3, col::ItemCode, "D003");
    Enter(3, col::Quantity, "1");
    Enter(4, col::Department, "MD");
    Enter(4, col::ItemCode, "D003");
    EXPECT_EQ(Line(4), "MD|D003|TAN, BENJAMIN|1|700|700");
}

// An admission is priced at its room's class; the emergency rule only names the patient's rate class.
TEST_F(LateChargeLookupTest, AnAdmissionAtItsRoomsClass)
{
    Pick(admission, admittedHospNum);
    Enter(1, col::Department, "ER");
    Enter(1, col::ItemCode, "E001");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|900|900");
    EXPECT_EQ(Cell(1, col::BasePrice), "900");
    EXPECT_EQ(Form().Stay.RoomClassID, "A");
    Enter(1, col::Quantity, "1");
    Enter(2, col::Department, "PH");
    Enter(2, col::ItemCode, "1400");
    EXPECT_EQ(Line(2), "PH|1400|CEFUROXIME|1|40|40");  // an admission pays the selling price In
    EXPECT_EQ(Cell(2, col::Location), "20");
}

// A pharmacy line asks its dosage only where the switch asks for it. The dosage's frequency becomes the
// quantity while the amount stays at quantity 1 times the price (BID on a 45.00 drug: 45.00, not 90.00);
// a frequency that takes the whole stock is served, one beyond it empties the line, and a line without a
// dosage is refused unless it holds one.
TEST_F(LateChargeLookupTest, TheDosageOfAPharmacyLine)
{
    for (const auto& [id, name, frequency] : {std::tuple{"BID", "TWICE A DAY", 2}, std::tuple{"Q4H", "EVERY 4 HOURS", 6},
                                                std::tuple{"5X", "FIVE TIMES A DAY", 5}})
        InsertRow("BUILD_FILE..tbCoDosage", {{"DosageID", id}, {"Dosage", name}, {"Frequency", frequency}});
    const QString noDosage = QStringLiteral("DOSAGE ID for CEFUROXIME is empty. The system can't process the specified item.");
    struct Case {
        const char* what;
        const char* dosageSwitch;
        const char* item;
        const char* picked;        // nullptr: no list expected; "": closed without a pick
        const char* heldDosage;    // the line's dosage before the look-up
        QString message;           // the last box; empty: none
        const char* line;          // columns 1 to 6 afterwards
        const char* dosage;        // column 17 afterwards
        std::pair<int, int> cursor;
    };
    const Case cases[] = {
        {"switch off: no dosage asked", "0", "1400", nullptr, "", {}, "PH|1400|CEFUROXIME|1|45|45", "", {1, col::Quantity}},
        {"BID on a 45.00 drug", "1", "1400", "BID", "", {}, "PH|1400|CEFUROXIME|2|45|45", "BID", {1, col::Quantity}},
        {"the list closed on a new line", "1", "1400", "", "", noDosage, "PH|1400|CEFUROXIME|1|45|45", "", {1, col::ItemCode}},
        {"the list closed on a line that holds a dosage", "1", "1400", "", "BID", {}, "PH|1400|CEFUROXIME|1|45|45", "BID",
         {1, col::Quantity}},
        {"a frequency equal to the stock (5 of NORVASC)", "1", "1208", "5X", "", {}, "PH|1208|NORVASC|5|20|20", "5X", {1, col::Quantity}},
        {"a frequency beyond the stock", "1", "1208", "Q4H", "", "There is no stock left for NORVASC. The system can't process the specified item.",
         "PH|||||", "", {1, col::ItemCode}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        Settings([](session::HospitalSettings& s) {
            s = session::HospitalSettings{};
            s.AllowZeroOnHand = true;
        });
        SetSwitch("ERShowDosagePostMedicines", QLatin1String(c.dosageSwitch));
        Enter(1, col::Department, "PH");
        Grid().Grid().SetTextMatrix(1, col::DosageId, QLatin1String(c.heldDosage));
        if (c.picked)
            PickDosage(QLatin1String(c.picked));
        if (!c.message.isEmpty())
            Ui().Answer(ui::Button::Ok);
        const auto before = Ui().Boxes().size();
        Enter(1, col::ItemCode, QLatin1String(c.item));
        const auto shown = Ui().Boxes().mid(before);
        ASSERT_EQ(shown.size(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown.last().text, c.message);
        }
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        EXPECT_EQ(Line(1), QLatin1String(c.line));
        EXPECT_EQ(Cell(1, col::DosageId), QLatin1String(c.dosage));
        EXPECT_EQ(std::pair(Grid().Row(), Grid().Col()), c.cursor);
    }
}

// A drug named by letters is picked from the location's list; the list closed without a pick leaves an
// empty code, which is looked up all the same and refused as one that does not exist.
TEST_F(LateChargeLookupTest, TheDrugListForAName)
{
    const struct {
        const char* picked;
        QString message;
        const char* line;
    } cases[] = {{"1400", {}, "PH|1400|CEFUROXIME|1|45|45"}, {"", QStringLiteral("Code does not exist."), "PH|||||"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        Grid().SetUpEntryGrid();
        Enter(1, col::Department, "PH");
        PickFrom("frmDrugList", QLatin1String(c.picked));
        if (!c.message.isEmpty())
            Ui().Answer(ui::Button::Ok);
        const auto before = Ui().Boxes().size();
        Enter(1, col::ItemCode, "CEF");
        EXPECT_EQ(BoxTexts().mid(before), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
        EXPECT_EQ(Line(1), QLatin1String(c.line));
    }
}

}  // namespace
