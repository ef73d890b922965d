// A cash assessment line priced: its item by the cash window's own rules (rate A or rate I only, selling
// prices, doctors' fees, the ER mark-up) and its quantity with the billing office's worked amounts.
#include <gtest/gtest.h>

#include "session/pricing/CashAssessmentPrice.h"
#include "tests/session/pricing/FakePriceLookups.h"

using namespace pricing;

namespace {

class CashAssessmentPriceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service.ratea = 250;
        service.RateB = 999;  // never a cash price
        service.RateI = 200;
        service.Fixrate = QStringLiteral("N");
        lookups.emergencyCases = {"2600001B"};
        lookups.opdRateTypes = {{"2600001B", "A"}, {"2600004B", "B"}};
        lookups.roomClasses = {{"305", "C"}};
        lookups.doctorRates = {{FakePriceLookups::Key("D003", "A"), 700}, {FakePriceLookups::Key("D003", "C"), 900}};
        lookups.doctorsWithFeeLists = {"D001"};
    }
    ChargeItem Service(const char* dept) const
    {
        ChargeItem item;
        item.revenueId = QString::fromLatin1(dept);
        item.itemCode = QStringLiteral("E001");
        item.record = service;
        return item;
    }

    CodeFinder::Rates service;
    FakePriceLookups lookups;
    PriceSwitches switches;
};

const PricedVisit emergency{"2600001B", "", "O", false};
const PricedVisit urgentCare{"2600004B", "", "O", false};
const PricedVisit admission{"2650002", "305", "I", false};

// Rate A or rate I only, whatever the room's class: the rate I switch, its cash exclusion, PhilHealth
// charging and urgent care decide between the two.
TEST_F(CashAssessmentPriceTest, ServicesTakeRateAOrRateIByTheEmergencyRule)
{
    struct Case {
        const char* what;
        bool ERRateI, exclude, phic, urgentCare;
        PricedVisit visit;
        double price;
    } cases[] = {
        {"no rate I, cash", false, false, false, false, emergency, 250},
        {"no rate I, PhilHealth", false, false, true, false, emergency, 200},
        {"rate I excluded for cash", true, true, false, false, emergency, 250},
        {"rate I", true, false, false, false, emergency, 200},
        {"rate I, urgent care of an emergency case", true, false, false, true, emergency, 250},
        {"rate I, urgent care of a case not urgent", true, false, false, true, urgentCare, 200},
        {"an admission is priced the same way", false, false, false, false, admission, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches.ERRateI = c.ERRateI;
        switches.ERExcludeCashInRateI = c.exclude;
        switches.IsERPhicCharge = c.phic;
        switches.ERRateAUrgentCare = c.urgentCare;
        const ChargeLinePrice line = CashAssessmentPrice(switches, lookups, c.visit, Service("HS"));
        EXPECT_EQ(line.unitPrice, c.price);
        EXPECT_EQ(line.basePrice, c.price);
        EXPECT_EQ(line.amount, c.price);
    }
}

TEST_F(CashAssessmentPriceTest, FlatMarkUpThenTheERMarkUpOnAServiceKeepingTheFirstPriceAsFloor)
{
    switches.isMarkUp = true;
    ChargeLinePrice line = CashAssessmentPrice(switches, lookups, emergency, Service("ER"));
    EXPECT_EQ(line.amount, 300);  // 250 + 50
    EXPECT_EQ(line.unitPrice, 250);
    EXPECT_EQ(line.fixRate, "Y");

    switches.UseNewERMarkUp = true;
    switches.UseBFileFixRate = true;
    ChargeItem item = Service("ER");
    int asked = 0;
    item.askMarkUp = [&] { return ++asked, MarkUpAnswer{100, 2}; };
    line = CashAssessmentPrice(switches, lookups, emergency, item);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(line.unitPrice, 350);
    EXPECT_EQ(line.amount, 350);  // the mark-up replaces the flat 50
    EXPECT_EQ(line.basePrice, 250);
    EXPECT_EQ(line.fixRate, "N");

    // Neither a heart-station exam nor another department is asked.
    item.revenueId = QStringLiteral("HS");
    CashAssessmentPrice(switches, lookups, emergency, item);
    item.revenueId = QStringLiteral("OR");
    CashAssessmentPrice(switches, lookups, emergency, item);
    EXPECT_EQ(asked, 1);
}

TEST_F(CashAssessmentPriceTest, DrugsAtTheirSellingPriceAndKorbysPharmacyAlwaysOut)
{
    ChargeItem drug;
    drug.revenueId = QStringLiteral("PH");
    drug.itemCode = QStringLiteral("M0001");
    drug.hasInventoryLocation = true;
    drug.sellingPriceIn = 5;
    drug.sellingPriceOut = 6;
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, emergency, drug).unitPrice, 6);  // OPD rate type "A"
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, urgentCare, drug).unitPrice, 5);
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, admission, drug).unitPrice, 5);
    switches.SiteCode = QStringLiteral("KORBY");
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, admission, drug).amount, 6);
    drug.revenueId = QStringLiteral("CS");
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, admission, drug).amount, 5);
}

TEST_F(CashAssessmentPriceTest, DoctorsByRateWithoutAFeeListWhenAmountsShowElseByTheFeePicked)
{
    ChargeItem doctor;
    doctor.revenueId = QStringLiteral("MD");
    doctor.itemCode = QStringLiteral("D003");
    doctor.pickDoctorFee = [] { return 1500.0; };
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, emergency, doctor).unitPrice, 1500);
    switches.IsShowAmount = true;
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, emergency, doctor).unitPrice, 700);  // OPD rate type "A"
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, admission, doctor).unitPrice, 900);  // room class "C"
    doctor.itemCode = QStringLiteral("D001");
    EXPECT_EQ(CashAssessmentPrice(switches, lookups, emergency, doctor).amount, 1500);
    // "SN" is a service here, not a doctor.
    EXPECT_EQ(CashItemKind(QStringLiteral("SN"), false), ItemKind::OtherRevenue);
    EXPECT_EQ(CashItemKind(QStringLiteral("MD "), false), ItemKind::OtherRevenue);
}

// The amounts of the billing office's table when the quantity is confirmed: unit price 200 and quantity
// 3 unless the case says otherwise.
TEST(CashAssessmentQuantityPrice, TheWorkedAmounts)
{
    struct Case {
        const char* what;
        MarkUpSwitches sw;
        ChargeLineKind kind;
        double quantity, price;
        int reading;
        bool type9;
        std::optional<bool> stat;  // the answer; none: not asked
        double amount;
    };
    const MarkUpSwitches plain{};
    MarkUpSwitches markUp;
    markUp.isMarkUp = true;
    MarkUpSwitches stat;
    stat.isstat = true;
    stat.CashStatRate = 25;
    MarkUpSwitches statMarkUp = stat;
    statMarkUp.isMarkUp = true;
    MarkUpSwitches byProduct;
    byProduct.PSIOxygenComputationType = 1;
    using K = ChargeLineKind;
    const Case cases[] = {
        {"no mark-up, no stat", plain, K::Service, 3, 200, 0, false, {}, 600},
        {"flat mark-up", markUp, K::Service, 3, 200, 0, false, {}, 750},
        {"flat mark-up, a drug without admission-type mark-up", markUp, K::Stock, 3, 200, 0, false, {}, 750},
        {"admission-type mark-up 10 on a drug", markUp, K::Stock, 3, 200, 0, true, {}, 660},
        {"admission type on a service takes the flat mark-up", markUp, K::Service, 3, 200, 0, true, {}, 750},
        {"stat Yes, 25 percent once a line", stat, K::Service, 3, 200, 0, false, true, 650},
        {"stat No drops the flat mark-up", statMarkUp, K::Service, 3, 200, 0, false, false, 600},
        {"stat Yes drops the flat mark-up too", statMarkUp, K::Service, 3, 200, 0, false, true, 650},
        {"oxygen by hand, flat mark-up", markUp, K::OxygenByHand, 3, 200, 0, false, {}, 750},
        {"PSI 150 at 2 by the hundred", plain, K::OxygenByReading, 150, 2, 150, false, {}, 3},
        {"PSI 80 at 2: one unit price", plain, K::OxygenByReading, 80, 2, 80, false, {}, 2},
        {"PSI 150 at 2 by the product", byProduct, K::OxygenByReading, 150, 2, 150, false, {}, 300},
        {"PSI dialog left by Exit", plain, K::OxygenByReading, 1, 2, 0, false, {}, 2},
        // Stat on a line priced from its tank reading starts from the reading's amount, never 150 units.
        {"PSI 150 at 2, stat No", stat, K::OxygenByReading, 150, 2, 150, false, false, 3},
        {"PSI 150 at 2, stat Yes", stat, K::OxygenByReading, 150, 2, 150, false, true, 3.5},
        {"PSI dialog left by Exit, stat No", stat, K::OxygenByReading, 1, 2, 0, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChargeLineToMark line;
        line.kind = c.kind;
        line.quantity = c.quantity;
        line.unitPrice = c.price;
        line.psiReading = c.reading;
        line.admissionType = {c.type9, QStringLiteral("10")};
        int asked = 0;
        const AssessmentQuantityPrice priced =
            CashAssessmentQuantityPrice(c.sw, line, [&] { return ++asked, c.stat.value_or(false); });
        EXPECT_EQ(priced.amount, c.amount);
        EXPECT_EQ(asked, c.stat ? 1 : 0);
        EXPECT_EQ(priced.statHoliday, c.stat);
    }
}

}  // namespace
