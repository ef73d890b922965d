// Enter on the item column of the cash assessment, by department kind: what each look-up finds or
// refuses, and the line it leaves.
#include "charges/dialogs/frmDoctorsFee.h"
#include "charges/dialogs/frmMarkUp.h"
#include "tests/assessment/CashAssessmentFixture.h"
#include "tests/charges/DoctorsFeeScript.h"

#include <QCheckBox>
#include <QTableWidget>

namespace {

class CashLookupTest : public CashAssessmentTest {
protected:
    void SetUp() override
    {
        CashAssessmentTest::SetUp();
        Open();
    }
    void PickFee(int feeRow)
    {
        ScriptFeePick(Ui(), feeRow);
    }
};

// Each case types its department and item on a fresh grid (after the lines of `before`) and reads the
// one box shown and the line left, and where the cursor went.
TEST_F(CashLookupTest, EachKindFoundOrRefused)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* dept;
        const char* typed;
        QString message;  // empty: none
        const char* line;
        int column;  // the cursor's column afterwards
    };
    const QString noFees = "No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.";
    const QString zero = "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.";
    const auto showAmounts = [this] { Settings([](session::HospitalSettings& s) { s.IsShowAmount = true; }); };
    const auto firstLine = [this](const char* dept, const char* item) {
        return [this, dept, item] {
            Item(1, dept, item);
            Grid().SetCurrentCell(2, col::Department);
        };
    };
    const std::vector<Case> cases = {
        {"a drug by its code, at the cash class's price Out", nullptr, "PH", "1208", {}, "PH|1208|NORVASC|1|20|20", col::Quantity},
        {"a name opens the drug list", [this] { Pick("frmDrugList", "M0001"); }, "PH", "PARA", {},
         "PH|M0001|PARACETAMOL|1|6|6", col::Quantity},
        {"the drug list closed", [this] { Pick("frmDrugList", ""); }, "PH", "PARA", {}, "PH|||||", col::ItemCode},
        {"an unknown code", nullptr, "PH", "9999", "Code does not exist.", "PH|||||", col::ItemCode},
        {"an inactive drug", nullptr, "PH", "1203", "Record is inactive. Please check build file of items.", "PH|||||", col::ItemCode},
        {"no stock while stock is checked", [this] {
             Settings([](session::HospitalSettings& s) { s.AllowZeroOnHand = true; });
             Pick("frmDrugList", "M0006");
         }, "PH", "MULTI", "MULTIVITAMINS has no stocks left. The system can't process the specified item.", "PH|||||", col::ItemCode},
        {"no stock, not checked", [this] { Pick("frmDrugList", "M0006"); }, "PH", "MULTI", {},
         "PH|M0006|MULTIVITAMINS|1|22|22", col::Quantity},
        {"the same drug twice", firstLine("PH", "1208"), "PH", "1208", "Can't charge the same Medicine/Supply.", "PH|||||",
         col::ItemCode},
        {"a heart-station exam", nullptr, "HS", "H001", {}, "HS|H001|ECG, 12 LEADS|1|400|400", col::Quantity},
        {"an exam posted today, not repeated", [this] {
             InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", idNum}, {"RefNum", "C9T"}, {"RevenueID", "HS"}, {"ItemID", "H001"},
                                                     {"TransDate", FixedNow().addSecs(-3600)}});
         }, "HS", "H001", "This Item has been POSTED TODAY AT 14 Dec 2026 08:30:00. Do you wish to REPEAT it ?", "HS|||||",
         col::ItemCode},
        {"the same exam twice", firstLine("HS", "H001"), "HS", "H001", "Can't charge the same service.", "HS|||||", col::ItemCode},
        {"a doctor's fee picked", [this] { PickFee(1); }, "MD", "D001", {}, "MD|D001|VILLAREAL, ANTONIO|1|1000|1000",
         col::Quantity},
        {"the fee list closed: unpriced", [this] { PickFee(-1); }, "MD", "D001", {}, "MD|D001|VILLAREAL, ANTONIO|1||",
         col::ItemCode},
        {"a doctor without fee rows", nullptr, "MD", "D003", noFees, "|||||", col::Department},
        {"a doctor by his rate where amounts show", showAmounts, "MD", "D003", {}, "MD|D003|DE GUZMAN, ROSALINDA|1|700|700",
         col::Quantity},
        {"an ER service", nullptr, "ER", "E001", {}, "ER|E001|SUTURING, SIMPLE|1|800|800", col::Quantity},
        {"a service of another department with the flat mark-up",
         [this] { Settings([](session::HospitalSettings& s) { s.isMarkUp = true; }); }, "OR", "O001", {},
         "OR|O001|INCISION AND DRAINAGE|1|2500|2550", col::Quantity},
        {"the same service twice", firstLine("ER", "E001"), "ER", "E001", "Can't charge the same service.", "ER|||||", col::ItemCode},
        {"a zero price while amounts are hidden", nullptr, "ER", "E009", zero, "|||||", col::Department},
        {"a zero price while amounts show", showAmounts, "ER", "E009", {}, "ER|E009|NO CHARGE SERVICE|1|0|0", col::Quantity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid().SetUpEntryGrid();
        Db().Execute("DELETE FROM BILLING..tbBillOPDailyOut");
        Settings([](session::HospitalSettings& s) { s = session::HospitalSettings{}; });
        const int row = c.arrange && QLatin1String(c.what).contains(QLatin1String("twice")) ? 2 : 1;
        if (c.arrange)
            c.arrange();
        if (!c.message.isEmpty())
            Ui().Answer(c.message.startsWith(QLatin1String("This Item")) ? ui::Button::No : ui::Button::Ok);
        const auto boxes = Ui().Boxes().size();
        Item(row, QLatin1String(c.dept), QLatin1String(c.typed));
        const auto shown = Ui().Boxes().mid(boxes);
        if (!c.message.isEmpty()) {
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(shown.last().text, c.message);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).text.toStdString();
        }
        EXPECT_EQ(Line(row), c.line);
        EXPECT_EQ(Grid().Col(), c.column);
        EXPECT_EQ(Grid().Row(), row);
    }
}

// The hidden columns a found item brings: location, receivable code, the first price and the marker.
TEST_F(CashLookupTest, HiddenColumnsOfAFoundItem)
{
    InsertRow("BILLING..tbBillARCodes", {{"RevenueID", "PH"}, {"ModuleCode", "ERM"}, {"TransType", "1"}, {"ARCode", "1201-PH"}});
    SetSwitch("ERUseBFileFixRate", "1");
    Item(1, "PH", "1208");
    Item(2, "ER", "E002");
    Item(3, "HS", "H001");
    const auto hidden = [this](int row) {
        return QStringList{Cell(row, col::Location), Cell(row, col::ARCode), Cell(row, col::BasePrice), Cell(row, col::FixedRate)}
            .join(u'|');
    };
    EXPECT_EQ(hidden(1), "20|1201-PH|20|");
    EXPECT_EQ(hidden(2), "||300|N");
    EXPECT_EQ(hidden(3), "||400|Y");
}

// A mark-up taken on an "ER" service raises the price; the first price stays the floor.
TEST_F(CashLookupTest, TheERMarkUpKeepsTheFirstPriceAsFloor)
{
    SetSwitch("UseNewERMarkUp", "1");
    InsertRow("STATION..tbERMarkUp", {{"Description", "NIGHT DIFFERENTIAL"}, {"MarkUp", 100}, {"Operation", "+"}, {"Status", "A"}});
    Ui().OnModal("frmMarkUp", [](QDialog& dialog) {
        auto& markUp = static_cast<charges::frmMarkUp&>(dialog);
        markUp.chkMarkUp->setChecked(true);
        markUp.grdMarkUp->selectRow(0);
        markUp.cmdOK_Click();
    });
    Item(1, "ER", "E002");
    EXPECT_EQ(Line(1), "ER|E002|SPLINT APPLICATION|1|400|400");
    EXPECT_EQ(Cell(1, col::BasePrice), "300");
}

// A department typed with a trailing blank is kept trimmed, so its item is looked up; an unknown one is
// refused with the window's own words.
TEST_F(CashLookupTest, DepartmentsAreKeptTrimmedAndUnknownOnesRefused)
{
    Item(1, "ER ", "E001");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    Ui().Answer(ui::Button::Ok);
    Enter(2, col::Department, "ZZ");
    EXPECT_EQ(Ui().Boxes().last().text, "Department code does not exist! Please refer to the list of department codes.");
    EXPECT_EQ(Cell(2, col::Department), "");
}

}  // namespace
