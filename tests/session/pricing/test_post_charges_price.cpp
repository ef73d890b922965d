// A Post Charges line priced by its item kind: the line letter of ER visits and admissions, the stock
// prices, the doctors' fees and the mark-ups, with the worked numbers the charge entry is known by.
#include <gtest/gtest.h>

#include "session/pricing/PostChargesPrice.h"
#include "tests/session/pricing/FakePriceLookups.h"

using namespace pricing;

namespace post_charges_price_test {

class PostChargesPriceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service.ratea = 100;
        service.RateB = 110;
        service.RateC = 120;
        service.RateH = 1000;
        service.RateI = 90;
        service.Fixrate = QStringLiteral("N");
        lookups.emergencyCases = {"2600001B"};
        lookups.hmoVisits = {"2600002B"};
        lookups.internationalVisits = {"2600003B"};
        lookups.roomClasses = {{"305", "C"}};
        lookups.vaMarkUps = {{FakePriceLookups::Key("O", "PRC", ""), 0.2}, {FakePriceLookups::Key("I", "PRC", ""), 0.2},
                             {FakePriceLookups::Key("O", "INV", "S0001"), 0.1},
                             {FakePriceLookups::Key("I", "INV", "S0001"), 0.1}};
    }

    ChargeLinePrice Price(const PricedVisit& visit, const ChargeItem& item) const
    {
        return PostChargesPrice(switches, lookups, visit, item);
    }
    ChargeItem Service(const char* dept = "XR") const
    {
        ChargeItem item;
        item.revenueId = QString::fromLatin1(dept);
        item.itemCode = QStringLiteral("P001");
        item.record = service;
        return item;
    }
    static ChargeItem Supply()
    {
        ChargeItem item;
        item.revenueId = QStringLiteral("CS");
        item.itemCode = QStringLiteral("S0001");
        item.hasInventoryLocation = true;
        item.locationId = QStringLiteral("21");
        item.sellingPriceIn = 85;
        item.sellingPriceOut = 95;
        return item;
    }

    CodeFinder::Rates service;
    FakePriceLookups lookups;
    PriceSwitches switches;
};

const PricedVisit emergency{"2600001B", "", "O", false};
const PricedVisit urgentCare{"2600004B", "", "O", false};
const PricedVisit hmo{"2600002B", "", "O", false};
const PricedVisit hmoVa{"2600002B", "", "O", true};
const PricedVisit foreign{"2600003B", "", "O", false};
const PricedVisit admission{"2650002", "305", "I", false};
const PricedVisit admissionVa{"2650002", "305", "I", true};

TEST_F(PostChargesPriceTest, ServiceLinesPriceAtTheLineLetter)
{
    struct Case {
        const char* what;
        PricedVisit visit;
        bool rateI, urgentCareAtA, phicCharge, hmoRate, hmoByRoom, international;
        double unitPrice;
    };
    const Case cases[] = {
        {"rate I without urgent care at A, even for an emergency case", emergency, true, false, false, false, false, false, 90},
        {"rate I, urgent care at A, emergency case", emergency, true, true, false, false, false, false, 100},
        {"rate I, urgent care at A, no emergency case", urgentCare, true, true, false, false, false, false, 90},
        {"no rate I, PhilHealth charge", urgentCare, false, false, true, false, false, false, 90},
        {"no rate I, no PhilHealth charge", urgentCare, false, false, false, false, false, false, 100},
        {"HMO account", hmo, false, false, false, true, false, false, 1000},
        {"HMO account by room class without a rate row", hmo, false, false, false, true, true, false, 0},
        {"HMO account with the VA flag: V wins", hmoVa, false, false, false, true, true, false, 1200},
        {"international patient", foreign, false, false, false, false, false, true, 110},
        // An admission takes its room's class, as the chart header prices it.
        {"admission in a room of class C", admission, true, true, true, false, false, false, 120},
        {"admission with the VA flag", admissionVa, false, false, false, false, false, false, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches.ERRateI = c.rateI;
        switches.ERRateAUrgentCare = c.urgentCareAtA;
        switches.IsERPhicCharge = c.phicCharge;
        switches.EnableERHMORate = c.hmoRate;
        switches.ERHMORateByRoomClass = c.hmoByRoom;
        switches.AllowInternationalRate = c.international;
        for (const char* dept : {"XR", "HS"}) {
            const ChargeLinePrice line = Price(c.visit, Service(dept));
            EXPECT_DOUBLE_EQ(line.unitPrice, c.unitPrice) << dept;
            EXPECT_DOUBLE_EQ(line.basePrice, c.unitPrice) << dept;
            EXPECT_DOUBLE_EQ(line.amount, c.unitPrice) << dept;
            EXPECT_EQ(line.quantity, 1);
        }
    }
}

TEST_F(PostChargesPriceTest, MarkUpsOfServiceLines)
{
    struct Case {
        const char* what;
        const char* dept;
        bool flatMarkUp, newERMarkUp;
        MarkUpAnswer answer;
        double unitPrice, amount;
        const char* markUpText;
    };
    const Case cases[] = {
        {"flat mark-up on the amount", "XR", true, false, {}, 100, 150, ""},
        {"a heart-station line takes no flat mark-up", "HS", true, false, {}, 100, 100, ""},
        {"added mark-up drops the flat one", "ER", true, true, {20, 2}, 120, 120, "20"},
        {"multiplied mark-up", "ER", true, true, {0.1, 1}, 110, 110, " 10%"},
        {"operation none with a value keeps the price, recomputes the amount", "ER", true, true, {0.1, 0}, 100, 100, ""},
        {"no value changes nothing", "ER", true, true, {0, 2}, 100, 150, ""},
        {"the dialog is for ER lines only", "XR", false, true, {20, 2}, 100, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches.isMarkUp = c.flatMarkUp;
        switches.UseNewERMarkUp = c.newERMarkUp;
        ChargeItem item = Service(c.dept);
        item.askMarkUp = [&] { return c.answer; };
        const ChargeLinePrice line = Price(urgentCare, item);
        EXPECT_DOUBLE_EQ(line.unitPrice, c.unitPrice);
        EXPECT_DOUBLE_EQ(line.amount, c.amount);
        EXPECT_DOUBLE_EQ(line.basePrice, 100);  // the price before the mark-up
        EXPECT_EQ(line.markUpText, c.markUpText);
    }
}

TEST_F(PostChargesPriceTest, StockLinesTakeSellingCompanyAndVAPrices)
{
    lookups.opdRateTypes = {{"2600001B", "A"}};
    lookups.companyAccounts = {"2600001B", "2600004B", "2650002"};
    struct Case {
        const char* what;
        PricedVisit visit;
        bool suppliesIn, baseOnType, companyPrice;
        double company;  // 0: none kept
        double unitPrice;
    };
    const PricedVisit vaVisit{"2600001B", "", "O", true};
    const Case cases[] = {
        {"ER visit of OPD rate type A: price out", emergency, false, false, false, 0, 95},
        {"ER visit of another type: price in", urgentCare, false, false, false, 0, 85},
        {"supply rate by patient type: price out", urgentCare, false, true, false, 0, 95},
        {"ER supplies at price in", emergency, true, true, false, 0, 85},
        {"admission: price in", admission, false, true, false, 0, 85},
        {"company account with a company price", urgentCare, false, false, true, 90, 90},
        {"company account without a company price keeps the selling price", urgentCare, false, false, true, 0, 85},
        {"company price off", urgentCare, false, false, false, 90, 85},
        {"VA mark-up on the selling price replaces the company price", vaVisit, false, false, true, 90, 104.5},
        {"VA admission: mark-up on price in", admissionVa, false, false, true, 90, 93.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches.ERSuppliesSellingPriceIn = c.suppliesIn;
        switches.SupplyRateBasePType = c.baseOnType;
        switches.isCompanyPrice = c.companyPrice;
        switches.AllowInternationalRate = true;  // never on stock
        lookups.internationalVisits = {"2600001B", "2600004B", "2650002"};
        lookups.companyPrices.clear();
        if (c.company > 0)
            lookups.companyPrices.insert(FakePriceLookups::Key("S0001", "21"), c.company);
        const ChargeLinePrice line = Price(c.visit, Supply());
        EXPECT_DOUBLE_EQ(line.unitPrice, c.unitPrice);
        EXPECT_DOUBLE_EQ(line.amount, c.unitPrice);
        EXPECT_FALSE(line.fixRateSet);
    }
}

TEST(PriceDrugByVisit, InventorySwitch89AtJXPTheRoomClassSwitchElsewhere)
{
    struct Case {
        const char* site;
        bool roomClassRate, switch89, byVisit;
    };
    for (const Case& c : {Case{"JXP", false, true, true}, Case{"JXP", true, false, false}, Case{"DEMO", true, false, true},
                          Case{"DEMO", false, true, false}}) {
        SCOPED_TRACE(c.site);
        PriceSwitches switches;
        switches.SiteCode = QString::fromLatin1(c.site);
        switches.InventoryRoomClassRate = c.roomClassRate;
        EXPECT_EQ(PriceDrugByVisit(switches, c.switch89), c.byVisit);
    }
}

TEST_F(PostChargesPriceTest, DoctorsWithoutAFeeListTakeTheirRateOnlyWhenAmountsShow)
{
    lookups.doctorsWithFeeLists = {"D002"};
    lookups.opdRateTypes = {{"2600001B", "A"}};
    lookups.doctorRates = {{FakePriceLookups::Key("D001", "A"), 500}, {FakePriceLookups::Key("D001", "C"), 800}};
    ChargeItem fee;
    fee.revenueId = QStringLiteral("MD");
    fee.pickDoctorFee = [] { return 1500.0; };
    struct Case {
        const char* what;
        const char* doctor;
        PricedVisit visit;
        bool showAmount;
        double unitPrice;
    };
    for (const Case& c : {Case{"ER visit at its OPD rate type", "D001", emergency, true, 500},
                          Case{"admission at its room's class", "D001", admission, true, 800},
                          Case{"amounts hidden: the fee list", "D001", emergency, false, 1500},
                          Case{"a doctor with a fee list", "D002", emergency, true, 1500}}) {
        SCOPED_TRACE(c.what);
        switches.IsShowAmount = c.showAmount;
        fee.itemCode = QString::fromLatin1(c.doctor);
        const ChargeLinePrice line = Price(c.visit, fee);
        EXPECT_DOUBLE_EQ(line.unitPrice, c.unitPrice);
        EXPECT_DOUBLE_EQ(line.amount, c.unitPrice);
        EXPECT_DOUBLE_EQ(line.basePrice, c.unitPrice);
    }
}

TEST_F(PostChargesPriceTest, FixedRateFlagOfServiceLines)
{
    EXPECT_EQ(Price(urgentCare, Service()).fixRate, "Y");
    switches.UseBFileFixRate = true;
    EXPECT_EQ(Price(urgentCare, Service("HS")).fixRate, "N");
    EXPECT_TRUE(Price(urgentCare, Service()).fixRateSet);
}

// Site DUV: the admission-type mark-up is read afresh for every item, so a visit of another type, or one
// without its row, never inherits the previous visit's.
TEST_F(PostChargesPriceTest, AdmissionTypeMarkUpAtDUVStartsAfreshPerItem)
{
    switches.SiteCode = QStringLiteral("DUV");
    switches.IsListCost = true;
    lookups.admissionTypes = {{"2650002", "9"}, {"2650003", "1"}};
    lookups.admissionTypeMarkUp = QStringLiteral("10");

    const AdmissionTypeMarkUp type9 = Price(admission, Supply()).admissionType;
    EXPECT_DOUBLE_EQ(QuantityAmount(switches, type9, true, 2, 100), 220);
    EXPECT_DOUBLE_EQ(QuantityAmount(switches, type9, false, 2, 100), 200);  // a service line
    switches.IsListCost = false;
    EXPECT_DOUBLE_EQ(QuantityAmount(switches, type9, true, 2, 100), 200);
    switches.IsListCost = true;

    for (const char* other : {"2650003", "2650009"}) {
        SCOPED_TRACE(other);
        const AdmissionTypeMarkUp next = Price({other, "305", "I", false}, Supply()).admissionType;
        EXPECT_FALSE(next.type9);
        EXPECT_DOUBLE_EQ(QuantityAmount(switches, next, true, 2, 100), 200);
    }
    switches.SiteCode = QStringLiteral("DEMO");
    EXPECT_FALSE(Price(admission, Supply()).admissionType.type9);
}

TEST(PostChargesSteps, EveryItemKindHasItsStepsOnce)
{
    for (const ItemKind kind : {ItemKind::Stock, ItemKind::Doctor, ItemKind::HeartStation, ItemKind::OtherRevenue})
        EXPECT_EQ(std::count_if(PostChargesSteps().cbegin(), PostChargesSteps().cend(),
                                [&](const KindSteps& row) { return row.kind == kind && !row.steps.isEmpty(); }),
                  1);
    EXPECT_EQ(KindOfDepartment(" MD ", false), ItemKind::Doctor);
    EXPECT_EQ(KindOfDepartment("SN", false), ItemKind::Doctor);
    EXPECT_EQ(KindOfDepartment("HS", false), ItemKind::HeartStation);
    EXPECT_EQ(KindOfDepartment("PH", true), ItemKind::Stock);
    EXPECT_EQ(KindOfDepartment("ER", false), ItemKind::OtherRevenue);
}

}  // namespace post_charges_price_test
