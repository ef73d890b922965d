// The pharmacy request window's grid: a medicine typed by code, its dosage, quantity, remarks and STAT,
// generic-name requests, the STAT preset, and the refusals of the look-up and of the stock.
#include "tests/medication/WardRequestFixture.h"

namespace {

using namespace medication;
using Point = std::pair<int, int>;

TEST_F(WardRequestTest, AMedicineTypedByCodeIsPricedAndEachEnterMovesToTheNextCellItTakes)
{
    frmPHEntry& w = OpenPH();
    EXPECT_EQ(w.windowTitle(), "Pharmacy Request Entry");
    EXPECT_EQ(w.cmdMedOption[0]->text(), "&Save");
    EXPECT_EQ(w.lblMessage->text(), "Type Item Code or first four(4) letters of Item Name then press <Enter>.");

    // Columns: code, description, dosage, quantity, amount, remarks, generic mark, unit price, STAT. An ER
    // visit pays the price "out".
    Enter(w, "10001");
    EXPECT_EQ(Line(w, 1), "10001|PARACETAMOL|PRN|1|6|||6|N");
    EXPECT_EQ(Cell(w), Point(1, kDosage));
    EXPECT_EQ(w.Grid().Rows(), 3) << "a complete line gets the next blank one";

    // The dosage sets the quantity to its frequency; the amount waits for the quantity.
    Enter(w, "tid");
    EXPECT_EQ(Line(w, 1), "10001|PARACETAMOL|TID|3|6|||6|N");
    EXPECT_EQ(Cell(w), Point(1, kQuantity));
    Enter(w, "2");
    EXPECT_EQ(Line(w, 1), "10001|PARACETAMOL|TID|2|12|||6|N");
    EXPECT_EQ(Cell(w), Point(1, kRemarks));
    Enter(w, "after meals");
    EXPECT_EQ(Cell(w), Point(1, 9));
    Enter(w, "y");
    EXPECT_EQ(Line(w, 1), "10001|PARACETAMOL|TID|2|12|AFTER MEALS||6|Y");
    EXPECT_EQ(Cell(w), Point(2, kCode));
    EXPECT_EQ(w.Grid().TextMatrix(2, kNumber), "2");
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

struct CodeRefusal {
    const char* typed;
    const char* message;
    bool lineKept;  // the typed text stays in the box on the code cell
};

TEST_F(WardRequestTest, ACodeIsRefusedWhenUnknownInactiveOutOfStockOrOffTheFormulary)
{
    SetHospital("AllowZeroOnHand", 1);
    SetSwitch("NurseCheckPNF", "1");
    const CodeRefusal cases[] = {
        {"99999", "Code does not exist.", true},
        {"10003", "Item is inactive. Please check build file of items.", false},
        {"10004", "There is no stock left for CEFTRIAXONE. The system can't process the specified item.", false},
        {"10005", "Item cannot be requested because it is tagged as Non-PNDF.", false},
    };
    for (const CodeRefusal& c : cases) {
        SCOPED_TRACE(c.typed);
        frmPHEntry::Unload();
        const int before = int(Ui().Boxes().size());
        frmPHEntry& w = OpenPH();
        Ok();
        Enter(w, c.typed);
        EXPECT_EQ(BoxTexts().mid(before), QStringList{c.message});
        EXPECT_EQ(Line(w, 1), "||||||||");
        EXPECT_EQ(w.Grid().Rows(), 2);
        EXPECT_EQ(Cell(w), Point(1, kCode));
        EXPECT_EQ(w.txtEntry->text(), c.lineKept ? QString::fromLatin1(c.typed) : QString());
    }
}

// The stock a dosage or a quantity is held against is the line's own item, not the item another line
// looked up last.
TEST_F(WardRequestTest, TheStockChecksOfALineReadItsOwnItemAfterAnotherLinesLookUp)
{
    SetHospital("AllowZeroOnHand", 1);
    frmPHEntry& w = OpenPH();
    Enter(w, "10002");  // 2 in stock
    Click(w, 2, kCode);
    Enter(w, "10001");  // 100 in stock, looked up last

    Click(w, 1, kQuantity);
    Ok(3);
    Enter(w, "5");
    EXPECT_EQ(BoxTexts().value(0), "Stock is not enough for the quantity entered. Remaining stock is: 2");
    EXPECT_EQ(w.Grid().TextMatrix(1, kQuantity), "");
    EXPECT_EQ(Cell(w), Point(1, kQuantity));

    Click(w, 1, kDosage);
    Enter(w, "Q2");  // twelve a day
    EXPECT_EQ(BoxTexts().value(1),
              "There is no enough stock left for AMOXICILLIN. Remaining stock is 2. The system can't process the specified item.");
    EXPECT_EQ(Line(w, 1), "10002|AMOXICILLIN|||14|||14|N");
    EXPECT_EQ(Cell(w), Point(1, kDosage));

    // Within the stock the same line takes them.
    Enter(w, "TID");
    EXPECT_EQ(BoxTexts().size(), 3) << "three a day is still above the two in stock";
    Click(w, 2, kQuantity);
    Enter(w, "50");
    EXPECT_EQ(BoxTexts().size(), 3);
    EXPECT_EQ(w.Grid().TextMatrix(2, kAmount), "300");
}

TEST_F(WardRequestTest, AQuantityMustBeAWholeNumberAboveZeroUnlessDecimalsAreAllowed)
{
    frmPHEntry& w = OpenPH();
    Enter(w, "10001");
    Ok(3);
    for (const char* typed : {"0", "", "1.5"}) {
        Click(w, 1, kQuantity);
        Enter(w, typed);
    }
    EXPECT_EQ(BoxTexts(), (QStringList{"Quantity should be greater than zero(0).", "Quantity should be greater than zero(0).",
                                       "You are only allowed to enter whole number for quantity."}));
    EXPECT_EQ(w.Grid().TextMatrix(1, kQuantity), "1");
    SetSwitch("ERAllowDecimalQty", "1");
    Click(w, 1, kQuantity);
    Enter(w, "1.5");
    EXPECT_EQ(w.Grid().TextMatrix(1, kAmount), "9");
}

TEST_F(WardRequestTest, AGenericNameIsRequestedAtNoPriceAndNeedsItsDosageAndQuantity)
{
    SetHospital("Bygeneric", 1);
    frmPHEntry& w = OpenPH();
    Enter(w, "901");
    EXPECT_EQ(Line(w, 1), "901|IBUPROFEN(ANALGESICS)|||0||1|0|N");
    EXPECT_EQ(w.Grid().Rows(), 2) << "not complete yet";
    EXPECT_EQ(Cell(w), Point(1, kDosage));
    Enter(w, "TID");
    EXPECT_EQ(Line(w, 1), "901|IBUPROFEN(ANALGESICS)|TID|3|0||1|0|N");
    EXPECT_EQ(w.Grid().Rows(), 3);
    // A generic name is no item: another line may ask for it again, and an item is compared with items only.
    Click(w, 2, kCode);
    Enter(w, "901");
    EXPECT_EQ(w.Grid().TextMatrix(2, kDescription), "IBUPROFEN(ANALGESICS)");
    EXPECT_TRUE(BoxTexts().isEmpty());
}

// Every other line is compared, the grid's last one too: a line left incomplete at the bottom keeps its item.
TEST_F(WardRequestTest, TheSameMedicineIsRefusedWhicheverLineHoldsIt)
{
    frmPHEntry& w = OpenPH();
    Enter(w, "10001");
    Click(w, 2, kCode);
    Enter(w, "10002");
    w.Grid().RemoveItem(3);  // the line below it was never added: the last line holds amoxicillin
    Click(w, 1, kCode);
    Ok();
    Enter(w, "10002");
    EXPECT_EQ(BoxTexts(), QStringList{"Can't request the same medicine. Please check previous requests."});
    SetHospital("Bygeneric", 1);
    frmPHEntry::Unload();
    frmPHEntry& again = OpenPH();
    Enter(again, "10001");
    Click(again, 2, kCode);
    Ok();
    Enter(again, "10001");
    EXPECT_EQ(BoxTexts().value(1), "Can't request the same medicine! Please check previous requests.");
    EXPECT_EQ(again.Grid().Rows(), 3);
    EXPECT_EQ(Line(again, 2), "||||||||");
}

TEST_F(WardRequestTest, TheStatPresetMarksEveryNewLineAndLocksItsStatCell)
{
    SetStation("ERClinicalDFSTAT", 1);
    SetStation("ERAutoRemarks", "GIVE NOW");
    frmPHEntry& w = OpenPH();
    Enter(w, "10001");
    EXPECT_EQ(Line(w, 1), "10001|PARACETAMOL|PRN|1|6|GIVE NOW||6|Y");
    EXPECT_TRUE(w.StatLocked());
    Click(w, 1, kRemarks);
    Enter(w, "GIVE NOW");
    EXPECT_EQ(Cell(w), Point(2, kCode)) << "Remarks ends the line";

    // Hidden, the STAT column still gets the presets; without the preset it reads "N".
    frmPHEntry::Unload();
    SetStation("ERClinicalDFSTAT", 0);
    SetSwitch("ERHidePHCSSTATCol", "1");
    frmPHEntry& hidden = OpenPH();
    EXPECT_TRUE(hidden.mshflexEntry->isColumnHidden(9));
    Enter(hidden, "10001");
    EXPECT_EQ(Line(hidden, 1), "10001|PARACETAMOL|PRN|1|6|||6|N");
    Click(hidden, 1, kRemarks);
    Enter(hidden, "");
    EXPECT_EQ(Cell(hidden), Point(2, kCode));
}

// A patient on the Z-benefit package is reminded of it, with the date of the patient's last PD transaction,
// when a case-rate item is requested; the line goes on.
TEST_F(WardRequestTest, ACaseRateItemForAZPackagePatientShowsTheNoticeAndIsRequested)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoADmPackage"), {{"PackageID", "PKGZ1"}, {"Package", "Z-BENEFIT"}, {"isZPackage", 1}});
    item("10007", "PD SOLUTION", "1.5%, 2 L", "20", 24, 650, 720);
    InsertRow(QStringLiteral("CAPD..tbcapdware_Invent"), {{"ItemID", "10007"}, {"TransType", "ZPACKAGE AND CASERATE"}, {"Quantity", 8}});
    const QString earlier = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .PackageID = "PKGZ1"}});
    InsertRow(QStringLiteral("STATION..tbNurseCommunicationFile"),
              {{"IDNum", earlier}, {"HospNum", hospNum}, {"RevenueID", "PH"}, {"ItemID", "10007"},
               {"RequestDate", QDateTime(QDate(2026, 12, 1), QTime(9, 15))}, {"RecordStatus", ""}});
    idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .PackageID = "PKGZ1"}});
    frmPHEntry& without = OpenPH();
    Enter(without, "10007");
    EXPECT_TRUE(BoxTexts().isEmpty()) << "the switch is off";
    frmPHEntry::Unload();

    SetSwitch("NurseCheckZPDFirstPackage", "1");
    frmPHEntry& w = OpenPH();
    EXPECT_TRUE(w.ZPackagePatient);
    Ok();
    Enter(w, "10007");
    EXPECT_EQ(BoxTexts(), QStringList{"This patient is under PD First Package Z-Package and receives 3x bags per day from Philhealth.\r\n"
                                      "Note: Patient Last Transaction: 12/1/2026 9:15:00 AM"});
    EXPECT_EQ(w.Grid().TextMatrix(1, kDescription), "PD SOLUTION");
}

TEST_F(WardRequestTest, AStatOtherThanYOrNIsRefusedAndTheCellGoesBackToItsPreset)
{
    frmPHEntry& w = OpenPH();
    Enter(w, "10001");
    Click(w, 1, 9);
    Ok();
    Enter(w, "X");
    EXPECT_EQ(BoxTexts(), QStringList{"Invalid entry. Please enter <Y> STAT and <N> Non STAT."});
    EXPECT_EQ(w.Grid().TextMatrix(1, 9), "N");
    EXPECT_EQ(Cell(w), Point(1, 9));
}

TEST_F(WardRequestTest, DeleteBlanksTheOnlyLineAndRemovesAnotherAfterNamingIt)
{
    frmPHEntry& w = OpenPH();
    Ok();
    w.cmdMedOption_Click(2);
    EXPECT_EQ(BoxTexts(), QStringList{"Row cannot be deleted because there are no entries yet."});
    Enter(w, "10001");
    Click(w, 2, kCode);
    Enter(w, "10002");
    Click(w, 1, kCode);
    Ui().Answer(ui::Button::Yes);
    Press(w, Qt::Key_F3);
    EXPECT_EQ(BoxTexts().value(1), "Are you sure to delete PARACETAMOL?");
    EXPECT_EQ(Line(w, 1), "10002|AMOXICILLIN|PRN|1|14|||14|N");
    EXPECT_EQ(w.Grid().TextMatrix(2, kNumber), "2");
    EXPECT_EQ(w.Grid().Rows(), 3);
}

}  // namespace
