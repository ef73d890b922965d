// The central-supply window as the grid engine's second policy: where it differs from the pharmacy
// window, its look-up at the supply location, its account test, and a failure while a key is handled.
#include "components/frmPickList.h"
#include "tests/medication/WardRequestFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using namespace medication;
using Point = std::pair<int, int>;

// One grid line each, as the nurse types it, side by side.
TEST_F(WardRequestTest, TheTwoWindowsDifferWhereTheirPoliciesSay)
{
    frmPHEntry& ph = OpenPH();
    frmCSREntry& cs = OpenCS();
    struct Difference {
        const char* what;
        QVariant pharmacy;
        QVariant supply;
        std::function<QVariant(WardRequestWindow&)> read;
    };
    const Difference points[] = {
        {"caption", "Pharmacy Request Entry", "Central Supply Request Entry", [](WardRequestWindow& w) -> QVariant { return w.windowTitle(); }},
        {"columns", 10, 9, [](WardRequestWindow& w) -> QVariant { return w.Grid().Cols(); }},
        {"number column shown", false, true, [](WardRequestWindow& w) -> QVariant { return !w.mshflexEntry->isColumnHidden(kNumber); }},
        {"dosage column shown", true, false, [](WardRequestWindow& w) -> QVariant { return !w.mshflexEntry->isColumnHidden(kDosage); }},
        {"STAT heading", "STAT", "STAT", [](WardRequestWindow& w) -> QVariant { return w.Grid().TextMatrix(0, w.Kind().statColumn); }},
        {"prompt", "Type Item Code or first four(4) letters of Item Name then press <Enter>.",
         "Type Item Code or first four letters of Item Name then Press <Enter>.", [](WardRequestWindow& w) -> QVariant { return w.lblMessage->text(); }},
    };
    for (const Difference& p : points) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.read(ph), p.pharmacy);
        EXPECT_EQ(p.read(cs), p.supply);
    }
    EXPECT_TRUE(ph.Label1->text().contains("and Pharmacy department will be notified."));
    EXPECT_TRUE(cs.Label1->text().contains("and Central Supplies department will be notified."));

    // Each looks up at its own location; a supply line is complete without a dosage and ends at STAT.
    Ok();
    Enter(ph, "20001");
    EXPECT_EQ(BoxTexts(), QStringList{"Code does not exist."});
    Enter(cs, "20001");
    EXPECT_EQ(Line(cs, 1), "20001|IV CANNULA||1|95||95|N");
    EXPECT_EQ(cs.Grid().Rows(), 3);
    EXPECT_EQ(Cell(cs), Point(1, kQuantity)) << "the hidden dosage is passed over";
    EXPECT_EQ(cs.Grid().TextMatrix(2, kNumber), "2");

    // Home and End jump between the columns that take input; the pharmacy's box keeps them for its text.
    Press(*cs.txtEntry, Qt::Key_Home);
    EXPECT_EQ(Cell(cs), Point(1, kCode));
    Press(*cs.txtEntry, Qt::Key_End);
    EXPECT_EQ(Cell(cs), Point(1, kQuantity));
    Click(ph, 1, kCode);
    Press(*ph.txtEntry, Qt::Key_End);
    EXPECT_EQ(Cell(ph), Point(1, kCode));
}

TEST_F(WardRequestTest, ASupplyLineIsPricedByQuantityAndItsStockIsItsOwn)
{
    SetHospital("AllowZeroOnHand", 1);
    frmCSREntry& w = OpenCS();
    Enter(w, "20002");  // 3 in stock
    Click(w, 2, kCode);
    Enter(w, "20001");  // 50 in stock, looked up last
    Click(w, 1, kQuantity);
    Ok();
    Enter(w, "4");
    EXPECT_EQ(BoxTexts(), QStringList{"Stock is not enough for the quantity entered. Remaining stock is: 3"});
    Click(w, 1, kQuantity);
    Enter(w, "3");
    EXPECT_EQ(Line(w, 1), "20002|STERILE GAUZE||3|210||70|N");
    EXPECT_EQ(Cell(w), Point(1, kRemarks));
    Enter(w, "for dressing");
    Enter(w, "n");
    EXPECT_EQ(Cell(w), Point(2, kCode));
    EXPECT_EQ(w.Grid().TextMatrix(1, 8), "N");
}

// Central supply also prices a visit charged to a company account; the pharmacy reads admissions only.
TEST_F(WardRequestTest, ACompanyAccountVisitGetsTheCompanyPriceOfSuppliesOnly)
{
    SetHospital("isCompanyPrice", 1);
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'C-0042' WHERE IDNum = ?"), {idNum});
    InsertRow(QStringLiteral("INVENTORY..tbInvCompanyPrice"), {{"ItemID", "20001"}, {"LocationID", "21"}, {"CompanyPrice", 90}});
    InsertRow(QStringLiteral("INVENTORY..tbInvCompanyPrice"), {{"ItemID", "10001"}, {"LocationID", "20"}, {"CompanyPrice", 4}});
    frmCSREntry& cs = OpenCS();
    Enter(cs, "20001");
    EXPECT_EQ(cs.Grid().TextMatrix(1, kAmount), "90");
    frmPHEntry& ph = OpenPH();
    Enter(ph, "10001");
    EXPECT_EQ(ph.Grid().TextMatrix(1, kAmount), "6");
}

TEST_F(WardRequestTest, AFailureWhileAKeyIsHandledIsToldAndTheSupplyWindowKeepsItsLines)
{
    SetHospital("isCompanyPrice", 1);
    frmCSREntry& w = OpenCS();
    Enter(w, "20001");
    Click(w, 2, kCode);
    {
        FailingStatements fault(Db(), QStringLiteral("tboutpatient"));
        Ok();
        Enter(w, "20002");
    }
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Error While Selecting Supply.  ") + FailingStatements::Text()});
    EXPECT_EQ(Ui().Boxes().last().title, "Notification");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Line(w, 1), "20001|IV CANNULA||1|95||95|N");
    Enter(w, "20002");
    EXPECT_EQ(w.Grid().TextMatrix(2, kDescription), "STERILE GAUZE");
}

TEST_F(WardRequestTest, AnInactiveSupplyIsToldApartByHowItWasFound)
{
    item("20009", "OLD SYRINGE", "3 ML", "21", 10, 5, 6, 1);
    frmCSREntry& w = OpenCS();
    Ok();
    Enter(w, "20009");
    Ui().OnModal(QStringLiteral("frmDrugList"), [](QDialog& dialog) {
        auto& list = static_cast<components::frmPickList&>(dialog);
        list.reject();
    });
    EXPECT_EQ(BoxTexts(), QStringList{"Record is inactive. Please check build of items."});
    EXPECT_EQ(Line(w, 1), "|||||||");
    Enter(w, "gau");
    EXPECT_EQ(Line(w, 1), "GAU|||||||") << "the list closed without a pick changes nothing more";
    EXPECT_EQ(BoxTexts().size(), 1);
}

}  // namespace
