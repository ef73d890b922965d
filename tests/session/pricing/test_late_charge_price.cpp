// A late-charge line priced by its own variant: the service letter of the stay (room class or OPD rate
// type, the charity programme, HMO, VA), the international rate and the ER mark-up on top, the drug's
// selling price, and the doctor's rate; the emergency rule only names the patient's rate class.
#include <gtest/gtest.h>

#include "session/pricing/LateChargePrice.h"
#include "tests/session/pricing/FakePriceLookups.h"

using namespace pricing;

namespace late_charge_price_test {

class LateChargePriceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service.ratea = 200;
        service.RateB = 110;
        service.RateC = 120;
        service.RateF = 60;
        service.RateH = 1000;
        service.RateI = 90;
        lookups.emergencyCases = {"2600001B"};
        lookups.hmoVisits = {"2600002B", "2650003"};
        lookups.internationalVisits = {"2600003B"};
        lookups.roomClasses = {{"305", "C"}};
        lookups.opdRateTypes = {{"2600001B", "A"}, {"2600002B", "A"}, {"2600003B", "A"}};
        lookups.rates = {{FakePriceLookups::Key("ER", "E001", "I"), 75}, {FakePriceLookups::Key("ER", "E001", "A"), 70}};
        lookups.vaMarkUps = {{FakePriceLookups::Key("O", "PRC", ""), 0.2}, {FakePriceLookups::Key("I", "PRC", ""), 0.2},
                             {FakePriceLookups::Key("O", "INV", "S0001"), 0.1}};
        lookups.doctorRates = {{FakePriceLookups::Key("D003", "A"), 700}, {FakePriceLookups::Key("D003", "C"), 900}};
    }

    ChargeItem Service() const
    {
        ChargeItem item;
        item.revenueId = QStringLiteral("ER");
        item.itemCode = QStringLiteral("E001");
        item.record = service;
        return item;
    }

    CodeFinder::Rates service;
    FakePriceLookups lookups;
    PriceSwitches switches;
};

const PricedVisit rateA{"2600001B", "", "O", false};
const PricedVisit noClass{"2600009B", "", "O", false};
const PricedVisit hmoVisit{"2600002B", "", "O", false};
const PricedVisit hmoVa{"2600002B", "", "O", true};
const PricedVisit foreign{"2600003B", "", "O", false};
const PricedVisit roomC{"2650002", "305", "I", false};
const PricedVisit hmoAdmission{"2650003", "305", "I", false};

TEST_F(LateChargePriceTest, ServiceLines)
{
    struct Case {
        const char* what;
        PricedVisit visit;
        bool tesnova, hmoRate, international, rateI;
        std::optional<MarkUpAnswer> markUp;  // none: the dialog is not shown (UseNewERMarkUp off)
        double unitPrice, basePrice;
        const char* markUpText;
        const char* rateClass;
    };
    const Case cases[] = {
        {"a visit of OPD rate type A", rateA, false, false, false, false, {}, 200, 200, "", "A"},
        {"its emergency rule gives I, the line stays at A", rateA, false, false, false, true, {}, 200, 200, "", "I"},
        {"a visit without OPD classification: the rate by class", noClass, false, false, false, false, {}, 70, 70, "", "A"},
        {"an admission in a room of class C", roomC, false, false, false, false, {}, 120, 120, "", "A"},
        {"an admission, the charity programme", roomC, true, false, false, false, {}, 60, 60, "", "A"},
        {"a visit, the charity programme", rateA, true, false, false, false, {}, 110, 110, "", "A"},
        {"an HMO visit", hmoVisit, false, true, false, false, {}, 1000, 1000, "", "A"},
        {"an HMO admission, over the charity programme", hmoAdmission, true, true, false, false, {}, 1000, 1000, "", "A"},
        {"an HMO account without the HMO switch", hmoVisit, false, false, false, false, {}, 200, 200, "", "A"},
        {"a VA patient, though an HMO account too", hmoVa, false, true, false, false, {}, 1200, 1200, "", "A"},
        {"an international patient", foreign, false, false, true, false, {}, 220, 220, "", "A"},
        {"an international patient, the switch off", foreign, false, false, false, false, {}, 200, 200, "", "A"},
        {"mark-up 10%", rateA, false, false, false, false, MarkUpAnswer{0.1, 1}, 220, 200, " 10%", "A"},
        {"mark-up of 25 added", rateA, false, false, false, false, MarkUpAnswer{25, 2}, 225, 200, "25", "A"},
        {"mark-up dialog cancelled", rateA, false, false, false, false, MarkUpAnswer{0, 0}, 200, 200, "", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches = {};
        switches.IsTesnova = c.tesnova;
        switches.EnableERHMORate = c.hmoRate;
        switches.AllowInternationalRate = c.international;
        switches.ERRateI = c.rateI;
        switches.UseNewERMarkUp = c.markUp.has_value();
        ChargeItem item = Service();
        int asked = 0;
        item.askMarkUp = [&] {
            ++asked;
            return c.markUp.value_or(MarkUpAnswer{});
        };
        const LateChargeLinePrice price = LateChargePrice(switches, lookups, c.visit, item);
        EXPECT_DOUBLE_EQ(price.line.unitPrice, c.unitPrice);
        EXPECT_DOUBLE_EQ(price.line.basePrice, c.basePrice);
        EXPECT_DOUBLE_EQ(price.line.amount, c.unitPrice);
        EXPECT_EQ(price.line.markUpText, QLatin1String(c.markUpText));
        EXPECT_EQ(price.patientRateClass, QLatin1String(c.rateClass));
        EXPECT_EQ(asked, c.markUp ? 1 : 0);
    }
    // Another department never opens the ER mark-up.
    switches = {};
    switches.UseNewERMarkUp = true;
    ChargeItem other = Service();
    other.revenueId = QStringLiteral("XR");
    other.askMarkUp = [] { return MarkUpAnswer{0.5, 1}; };
    EXPECT_DOUBLE_EQ(LateChargePrice(switches, lookups, rateA, other).line.unitPrice, 200);
}

TEST_F(LateChargePriceTest, DrugsAndDoctors)
{
    ChargeItem supply;
    supply.revenueId = QStringLiteral("CS");
    supply.itemCode = QStringLiteral("S0001");
    supply.hasInventoryLocation = true;
    supply.sellingPriceIn = 85;
    supply.sellingPriceOut = 95;
    supply.locationId = QStringLiteral("21");
    // The supply has a company price, and the rate-type A visit and the admission are company accounts.
    lookups.companyAccounts = {"2600001B", "2650002"};
    lookups.companyPrices.insert(FakePriceLookups::Key("S0001", "21"), 60);
    struct Case {
        const char* what;
        PricedVisit visit;
        bool sellingPriceIn, companyPrice;
        double unitPrice;
    };
    const Case cases[] = {
        {"a visit of OPD rate type A: Out", rateA, false, false, 95},
        {"the same with ERSuppliesSellingPriceIn: In", rateA, true, false, 85},
        {"a visit without a rate type: In", noClass, false, false, 85},
        {"an admission: In", roomC, false, false, 85},
        {"a VA visit: Out plus its mark-up", {"2600009B", "", "O", true}, false, false, 104.5},
        // Company prices are Post Charges' own: a late charge keeps the selling price.
        {"a company account's visit with company prices on: still Out", rateA, false, true, 95},
        {"a company account's admission with company prices on: still In", roomC, false, true, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches = {};
        switches.ERSuppliesSellingPriceIn = c.sellingPriceIn;
        switches.isCompanyPrice = c.companyPrice;
        const ChargeLinePrice line = LateChargePrice(switches, lookups, c.visit, supply).line;
        EXPECT_DOUBLE_EQ(line.unitPrice, c.unitPrice);
        EXPECT_DOUBLE_EQ(line.basePrice, c.unitPrice);
        EXPECT_TRUE(LateChargePrice(switches, lookups, c.visit, supply).patientRateClass.isEmpty());
    }

    ChargeItem doctor;
    doctor.revenueId = QStringLiteral("MD");
    doctor.itemCode = QStringLiteral("D003");
    doctor.pickDoctorFee = [] { return 1500.0; };
    switches = {};
    switches.IsShowAmount = true;
    EXPECT_DOUBLE_EQ(LateChargePrice(switches, lookups, rateA, doctor).line.unitPrice, 700);  // rate at the OPD type
    EXPECT_DOUBLE_EQ(LateChargePrice(switches, lookups, roomC, doctor).line.unitPrice, 900);  // at the room's class
    lookups.doctorsWithFeeLists = {"D003"};
    EXPECT_DOUBLE_EQ(LateChargePrice(switches, lookups, rateA, doctor).line.unitPrice, 1500);
    lookups.doctorsWithFeeLists.clear();
    switches.IsShowAmount = false;  // amounts hidden: the fee list, whatever the rates
    EXPECT_DOUBLE_EQ(LateChargePrice(switches, lookups, rateA, doctor).line.amount, 1500);
}

TEST(LateChargeSteps, NoStatFlatOrFixedRateStep)
{
    for (const LateKindSteps& row : LateChargeSteps()) {
        EXPECT_EQ(row.steps.count(LatePriceStep::Amount), 1);
        // The steps are those every charge line shares; this variant takes none of the flat, company or
        // fixed-rate ones.
        for (const LatePriceStep other : {LatePriceStep::FlatMarkUp, LatePriceStep::CompanyPrice, LatePriceStep::FixedRate})
            EXPECT_FALSE(row.steps.contains(other));
    }
    EXPECT_EQ(LateChargeKind(QStringLiteral("SN"), false), ItemKind::OtherRevenue);
    EXPECT_EQ(LateChargeKind(QStringLiteral("MD "), false), ItemKind::Doctor);
    EXPECT_EQ(LateChargeKind(QStringLiteral("MD"), true), ItemKind::Stock);
}

}  // namespace late_charge_price_test
