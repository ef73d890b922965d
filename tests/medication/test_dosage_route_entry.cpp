// The pharmacy windows with a frequency code and a typed dosage or the item's route: how they differ from
// the plain window, the look-up's refusals in order, the stock of a line's own item, the STAT preset and
// the notice of high-alert and refrigerated items.
#include "session/alerts/frmMessageAlert.h"
#include "tests/medication/DosageRouteColumns.h"
#include "tests/medication/WardRequestFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using namespace medication;
using Point = std::pair<int, int>;

class DosageRouteTest : public WardRequestTest {
protected:
    void SetUp() override
    {
        WardRequestTest::SetUp();
        Db().Execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Route = ? WHERE ItemID = ?"), {QStringLiteral("ORAL"), QStringLiteral("10001")});
    }
    std::function<WardRequestWindow&()> Opener(const QString& window)
    {
        if (window == QLatin1String("dosage"))
            return [this]() -> WardRequestWindow& { return OpenVariant<frmPHEntrywithDosage>(); };
        if (window == QLatin1String("route"))
            return [this]() -> WardRequestWindow& { return OpenVariant<frmPHEntrywithRouting>(); };
        return [this]() -> WardRequestWindow& { return OpenPH(); };
    }
    static void UnloadAll()
    {
        frmPHEntry::Unload();
        frmPHEntrywithDosage::Unload();
        frmPHEntrywithRouting::Unload();
    }
    static QString Heading(const WardRequestWindow& w, int column) { return w.Grid().TextMatrix(0, column).trimmed(); }
};

struct VariantCase {
    const char* window;
    const char* heading4;
    const char* lookedUp;    // the line as the code resolves it
    const char* afterFour;   // the line after "1 tab" typed in column 4 (the plain window's quantity)
    const char* zeroQuantity;  // the quantity cell after 0 was refused
    int remarksLimit;
    const char* remarksTyped;  // "don't" typed into the remarks
    bool f3FromBoxAsks;        // F3 in the edit box asks to delete the line
};

TEST_F(DosageRouteTest, ThePlainDosageAndRouteWindowsDifferOnlyWhereTheirKindsSay)
{
    const VariantCase cases[] = {
        {"plain", "Quantity", "10001|PARACETAMOL|PRN|1|6|||6|N", "10001|PARACETAMOL|TID|3|6|||6|N", "3", 30, "DONT", true},
        {"dosage", "Dosage", "10001|PARACETAMOL|PRN||1|6|||6|N", "10001|PARACETAMOL|TID|1 tab|3|6|||6|N", "1", 500, "DON`T", false},
        {"route", "Route", "10001|PARACETAMOL|PRN|ORAL|1|6|||6|N", "10001|PARACETAMOL|TID|ORAL|3|6|||6|N", "3", 30, "DON`T", false},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.window);
        UnloadAll();
        const int before = int(Ui().Boxes().size());
        WardRequestWindow& w = Opener(QString::fromLatin1(c.window))();
        EXPECT_EQ(w.windowTitle(), "Pharmacy Request Entry");
        EXPECT_EQ(Heading(w, 4), c.heading4);
        EXPECT_EQ(Heading(w, 3), c.window == std::string("plain") ? "Dosage" : "Freq.");
        Enter(w, "10001");
        EXPECT_EQ(Line(w, 1), c.lookedUp);
        EXPECT_EQ(Cell(w), Point(1, kDosage));
        Enter(w, "TID");
        EXPECT_EQ(Cell(w), Point(1, 4));
        if (c.window != std::string("plain")) {
            Enter(w, "1 tab");  // the dosage keeps its case; the route takes no typing
            EXPECT_EQ(Cell(w), Point(1, kQty));
        }
        EXPECT_EQ(Line(w, 1), c.afterFour);
        const int quantity = w.Kind().quantityColumn;
        Ok();
        Click(w, 1, quantity);
        Enter(w, "0");
        EXPECT_EQ(w.Grid().TextMatrix(1, quantity), c.zeroQuantity);
        Click(w, 1, w.Kind().remarksColumn);
        EXPECT_EQ(w.txtEntry->maxLength(), c.remarksLimit);
        Enter(w, "don't");
        EXPECT_EQ(w.Grid().TextMatrix(1, w.Kind().remarksColumn), c.remarksTyped);
        Click(w, 1, kCode);
        if (c.f3FromBoxAsks)
            Ui().Answer(ui::Button::No);
        Press(*w.txtEntry, Qt::Key_F3);
        EXPECT_EQ(int(Ui().Boxes().size()) - before, c.f3FromBoxAsks ? 2 : 1);
    }
}

TEST_F(DosageRouteTest, TheItemDescriptionStaysOpenUntilACodeIsTypedAndTheDosageCellKeepsWhatTheBoxHeld)
{
    frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
    Enter(w, "00");
    EXPECT_EQ(Cell(w), Point(1, kDescription)) << "nothing looked up; the description is open";
    Click(w, 1, kCode);
    Enter(w, "10001");
    EXPECT_TRUE(w.Entry->ExcemptCol(kDescription)) << "closed once a code was typed";

    // Leaving the dosage cell by a click keeps the typed text; an empty dosage is asked for and kept empty.
    Click(w, 1, kDetail);
    Type(*w.txtEntry, "Half Tab");
    w.mshflexEntry->setCurrentIndex(w.Grid().index(0, kQty));  // a click on the quantity: the cell is left
    EXPECT_EQ(w.Grid().TextMatrix(1, kDetail), "Half Tab");
    Click(w, 1, kDetail);
    Ok();
    Enter(w, "");
    EXPECT_EQ(BoxTexts(), QStringList{"Dosage is required."});
    EXPECT_EQ(w.Grid().TextMatrix(1, kDetail), "");
    EXPECT_EQ(Cell(w), Point(1, kQty));
}

struct RefusalCase {
    const char* typed;
    const char* message;  // empty: taken
    bool lineEmptied;     // the refusal emptied the line and the box; else the typed text stays to correct
};

// A CF4 patient, the formulary checked with no by-pass, the stock checked. 10006 is inactive, off the
// formulary and out of stock; 10007 is off the formulary and out of stock. The non-PNDF tag of the plain
// window is not a rule here.
TEST_F(DosageRouteTest, ACodeIsRefusedByTheFirstCheckItFailsInTheWindowsOrder)
{
    item("10006", "OLD VITAMINS", "TABLET", "20", 0, 1, 1, 1, "0");
    item("10007", "HERBAL SYRUP", "60 ML", "20", 0, 80, 90, 0, "0");
    InsertRow(QStringLiteral("MEDICARE..tbAdmPHICTable"), {{"PHICCode", "EM"}});
    idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .MedicareType = "EM"}});
    SetSwitch("CheckPNF", "1");
    SetSwitch("NoPNFByPass", "1");
    SetSwitch("NurseCheckPNF", "1");
    SetHospital("AllowZeroOnHand", 1);
    const RefusalCase cases[] = {
        {"99999", "Code does not exist.", false},
        {"10006", "Item is inactive. Please check build file of items.", true},
        {"10007", "Item is not under PNF list.", false},
        {"10005", "Item is not under PNF list.", false},
        {"10004", "There is no stock left for CEFTRIAXONE. The system can't process the specified item.", true},
        {"10001", "", false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.typed);
        frmPHEntrywithRouting::Unload();
        const int before = int(Ui().Boxes().size());
        frmPHEntrywithRouting& w = OpenVariant<frmPHEntrywithRouting>();
        if (*c.message)
            Ok();
        Enter(w, c.typed);
        EXPECT_EQ(BoxTexts().mid(before), *c.message ? QStringList{c.message} : QStringList{});
        if (!*c.message) {
            EXPECT_EQ(Line(w, 1), "10001|PARACETAMOL|PRN|ORAL|1|6|||6|N");
            continue;
        }
        EXPECT_EQ(Line(w, 1), "|||||||||");
        EXPECT_EQ(Cell(w), Point(1, kCode));
        EXPECT_EQ(w.txtEntry->text(), c.lineEmptied ? QString() : QString::fromLatin1(c.typed));
    }
}

// A look-up that cannot be made is not an answer: the item is not taken as outside the formulary, nor as
// having no route; the error shows and the line waits, and the window goes on.
TEST_F(DosageRouteTest, AFailedFormularyOrRouteLookUpShowsTheErrorAndStopsTheLine)
{
    InsertRow(QStringLiteral("MEDICARE..tbAdmPHICTable"), {{"PHICCode", "EM"}});
    idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .MedicareType = "EM"}});
    SetSwitch("CheckPNF", "1");
    frmPHEntrywithRouting& w = OpenVariant<frmPHEntrywithRouting>();
    for (const char* fragment : {"CheckIfPNF", "SELECT Route FROM"}) {
        SCOPED_TRACE(fragment);
        const int before = int(Ui().Boxes().size());
        {
            FailingStatements failing(Db(), QString::fromLatin1(fragment));
            Ok();
            Enter(w, "10001");
            EXPECT_GT(failing.Failures(), 0);
        }
        ASSERT_EQ(BoxTexts().mid(before).size(), 1);
        EXPECT_TRUE(BoxTexts().mid(before).value(0).contains(FailingStatements::Text()));
        EXPECT_EQ(Line(w, 1), "|||||||||");
    }
    Click(w, 1, kCode);
    Enter(w, "10001");
    EXPECT_EQ(Line(w, 1), "10001|PARACETAMOL|PRN|ORAL|1|6|||6|N");
}

// The stock a quantity or a frequency code is held against is the line's own item, not the one another
// line looked up last.
TEST_F(DosageRouteTest, AnEarlierLinesQuantityIsHeldAgainstItsOwnStockAfterAnotherLookUp)
{
    SetHospital("AllowZeroOnHand", 1);
    frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
    Enter(w, "10002");  // 2 in stock
    Click(w, 2, kCode);
    Enter(w, "10001");  // 100 in stock, looked up last
    Click(w, 1, kQty);
    Ok();
    Enter(w, "5");
    EXPECT_EQ(BoxTexts(), QStringList{"Stock is not enough for the quantity entered. Remaining stock is: 2"});
    EXPECT_EQ(w.Grid().TextMatrix(1, kQty), "");
    Click(w, 1, kDosage);
    Ok();
    Enter(w, "TID");
    EXPECT_EQ(BoxTexts().value(1),
              "There is no enough stock left for AMOXICILLIN. Remaining stock is 2. The system can't process the specified item.");
    Click(w, 2, kQty);
    Enter(w, "50");
    EXPECT_EQ(BoxTexts().size(), 2);
    EXPECT_EQ(w.Grid().TextMatrix(2, kAmt), "300");
}

// A frequency that takes exactly the stock left is still served; one more is refused.
TEST_F(DosageRouteTest, AFrequencyEqualToTheStockLeftIsAccepted)
{
    SetHospital("AllowZeroOnHand", 1);
    InsertRow(QStringLiteral("BUILD_FILE..tbCoDosage"), {{"DosageID", "BID"}, {"Dosage", "TWICE A DAY"}, {"Frequency", 2}});
    frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
    Enter(w, "10002");  // 2 in stock
    Click(w, 1, kDosage);
    Enter(w, "BID");
    EXPECT_EQ(BoxTexts(), QStringList());
    EXPECT_EQ(w.Grid().TextMatrix(1, kDosage), "BID");
    EXPECT_EQ(w.Grid().TextMatrix(1, kQty), "2");
    Click(w, 1, kDosage);
    Ok();
    Enter(w, "TID");
    EXPECT_EQ(BoxTexts(), QStringList{"There is no enough stock left for AMOXICILLIN. Remaining stock is 2. The system can't process the specified item."});
}

TEST_F(DosageRouteTest, AnItemTheLastLineHoldsIsRefusedOnAnEarlierLine)
{
    frmPHEntrywithRouting& w = OpenVariant<frmPHEntrywithRouting>();
    Enter(w, "10001");
    Click(w, 2, kCode);
    Enter(w, "10002");
    w.Grid().RemoveItem(3);  // no blank line below: the grid's last line holds amoxicillin
    Click(w, 1, kCode);
    Ok();
    Enter(w, "10002");
    EXPECT_EQ(BoxTexts(), QStringList{"Can't request the same medicine. Please check previous requests."});
    // The line re-entered goes, as every refused line does; amoxicillin's line stays, now the first.
    EXPECT_EQ(w.Grid().TextMatrix(1, kCode), "10002");
    EXPECT_EQ(w.Grid().TextMatrix(2, kCode), "");
}

struct StatCase {
    const char* site;
    const char* patientType;
    bool hidden;  // HidePHCSSTATCol
    const char* remarks;
    const char* stat;
    Point afterRemarks;  // where Enter in the remarks goes
};

TEST_F(DosageRouteTest, TheStatPresetFollowsTheSiteThePatientTypeAndTheHiddenColumn)
{
    SetStation("ERClinicalDFSTAT", 1);
    SetStation("ERAutoRemarks", "GIVE NOW");
    // The patient type is the stay's: an admission's number for "I", the ER visit's for "O".
    const QString visit = idNum;
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum});
    const StatCase cases[] = {
        {"TEST HOSPITAL", "I", false, "GIVE NOW", "Y", {2, kCode}},
        {"PEVLO", "O", false, "GIVE NOW", "Y", {2, kCode}},
        {"PEVLO", "I", false, "", "N", {1, kStat}},
        {"PEVLO", "I", true, "", "N", {2, kCode}},
        {"TEST HOSPITAL", "O", true, "GIVE NOW", "Y", {2, kCode}},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.patientType + (c.hidden ? " hidden" : ""));
        frmPHEntrywithDosage::Unload();
        SetHospital("ClientName", c.site);
        SetSwitch("ERHidePHCSSTATCol", c.hidden ? "1" : "0");
        idNum = QLatin1String(c.patientType) == QLatin1String("I") ? admission : visit;
        frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
        EXPECT_EQ(w.mshflexEntry->isColumnHidden(kStat), c.hidden);
        Enter(w, "10001");
        EXPECT_EQ(w.Grid().TextMatrix(1, kRem), c.remarks);
        EXPECT_EQ(w.Grid().TextMatrix(1, kStat), c.stat);
        Click(w, 1, kRem);
        Enter(w, c.remarks);
        EXPECT_EQ(Cell(w), c.afterRemarks);
    }
}

// The notice of items needing care shows only where the site turns it on, after the item is taken.
TEST_F(DosageRouteTest, AHighAlertOrRefrigeratedItemIsToldOfOnlyUnderItsSwitch)
{
    Db().Execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET HighAlert = 1, Refrigerated = 1 WHERE ItemID = ?"), {QStringLiteral("10001")});
    Db().Execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Refrigerated = 1 WHERE ItemID = ?"), {QStringLiteral("10002")});
    frmPHEntrywithDosage& off = OpenVariant<frmPHEntrywithDosage>();
    Enter(off, "10001");
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
    frmPHEntrywithDosage::Unload();

    SetSwitch("ERHighAlertRefrigeratedNotice", "1");
    QStringList shown;
    const auto read = [&shown](QDialog& dialog) {
        auto& alert = static_cast<session::frmMessageAlert&>(dialog);
        shown << alert.lblMessage->text() + u'|' + alert.cmdOption[1]->text() + u'|' + (alert.cmdOption[0]->isHidden() ? "one" : "two");
        alert.cmdOption_Click(1);
    };
    Ui().OnModal(QStringLiteral("frmMessageAlert"), read);
    Ui().OnModal(QStringLiteral("frmMessageAlert"), read);
    frmPHEntrywithRouting& w = OpenVariant<frmPHEntrywithRouting>();
    Enter(w, "10001");
    Click(w, 2, kCode);
    Enter(w, "10002");
    Click(w, 3, kCode);
    Enter(w, "10005");  // no tag
    EXPECT_EQ(shown, (QStringList{"ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED.|OK|one", "ITEM IS TAGGED AS REFRIGERATED.|OK|one"}));
    EXPECT_EQ(w.Grid().TextMatrix(2, kCode), "10002");
}

}  // namespace
