// The unit price of a requested medicine or supply, the pharmacy's and central supply's variants: the
// selling price by the kind of stay, the urgent-care rule, the company price and the VA mark-up, as a table.
#include <gtest/gtest.h>

#include "session/pricing/WardRequestPrice.h"
#include "tests/session/pricing/FakePriceLookups.h"

using namespace pricing;

namespace {

// The item sells at 100 in and 120 out; its company price is 90 at the pharmacy and 80 at central supply.
// 2600001B is an ER visit, 2600002B an emergency ER visit, 2650001 an admission; VA mark-ups are a fifth
// for admissions and a tenth for visits.
class WardRequestPriceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lookups.emergencyCases = {"2600002B"};
        lookups.companyPrices = {{FakePriceLookups::Key("10001", "20"), 90}, {FakePriceLookups::Key("10001", "21"), 80}};
        lookups.vaMarkUps = {{FakePriceLookups::Key("I", "INV", "10001"), 0.2}, {FakePriceLookups::Key("O", "INV", "10001"), 0.1}};
    }
    FakePriceLookups lookups;
};

struct PriceCase {
    const char* what;
    const char* IdNum;
    bool urgentCareRule;  // ERRateAUrgentCare
    bool sellingPriceIn;  // ERSuppliesSellingPriceIn
    bool companyAccount;  // the window's account test, with isCompanyPrice on
    bool va;
    double pharmacy;
    double supply;
};

TEST_F(WardRequestPriceTest, EachStepReplacesThePriceOfTheOneBefore)
{
    const PriceCase cases[] = {
        {"an ER visit pays out", "2600001B", false, false, false, false, 120, 120},
        {"with ERSuppliesSellingPriceIn an ER visit pays in", "2600001B", false, true, false, false, 100, 100},
        {"an admission pays in", "2650001", false, false, false, false, 100, 100},
        {"an emergency under the urgent-care rule pays out", "2600002B", true, true, false, false, 120, 120},
        {"an emergency without the rule keeps the visit's price", "2600002B", false, true, false, false, 100, 100},
        {"an admission is no emergency case", "2650001", true, false, false, false, 100, 100},
        {"a company account pays the location's company price", "2650001", false, false, true, false, 90, 80},
        {"the company price wins over the urgent-care price", "2600002B", true, false, true, false, 90, 80},
        {"a VA admission adds its mark-up", "2650001", false, false, false, true, 120, 120},
        {"a VA visit's mark-up goes on the company price", "2600001B", false, false, true, true, 99, 88},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        PriceSwitches switches;
        switches.isCompanyPrice = true;
        switches.ERRateAUrgentCare = c.urgentCareRule;
        switches.ERSuppliesSellingPriceIn = c.sellingPriceIn;
        const QString type = QString::fromLatin1(c.IdNum).endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
        const RequestedItem item{{QString::fromLatin1(c.IdNum), QString(), type, c.va}, QStringLiteral("10001"), 100, 120};
        const auto account = [&c] { return c.companyAccount; };
        EXPECT_DOUBLE_EQ(PharmacyRequestPrice(switches, lookups, item, account), c.pharmacy);
        EXPECT_DOUBLE_EQ(SupplyRequestPrice(switches, lookups, item, account), c.supply);
    }
}

TEST_F(WardRequestPriceTest, TheAccountIsAskedOnlyWithCompanyPricesOnAndAnItemWithoutOneKeepsItsPrice)
{
    int asked = 0;
    const auto account = [&asked] {
        ++asked;
        return true;
    };
    PriceSwitches switches;
    RequestedItem item{{QStringLiteral("2650001"), QString(), QStringLiteral("I"), false}, QStringLiteral("10001"), 100, 120};
    EXPECT_DOUBLE_EQ(PharmacyRequestPrice(switches, lookups, item, account), 100);
    EXPECT_EQ(asked, 0);
    switches.isCompanyPrice = true;
    item.itemCode = QStringLiteral("10002");
    EXPECT_DOUBLE_EQ(SupplyRequestPrice(switches, lookups, item, account), 100);
    EXPECT_EQ(asked, 1);
}

// The windows with a typed dosage or the route: no urgent-care rule, the company price only where the item
// has one (never another item's), the VA mark-up last. 2600001B is an emergency here.
struct DosageRoutePriceCase {
    const char* IdNum;
    bool sellingPriceIn;  // ERSuppliesSellingPriceIn
    bool companyAccount;
    const char* item;  // 10001 has a company price at the pharmacy, 10002 none
    bool va;
    double price;
};

TEST_F(WardRequestPriceTest, TheDosageAndRouteWindowsPriceByTheKindOfStayTheCompanyPriceAndTheVAMarkUp)
{
    lookups.emergencyCases = {"2600001B"};
    lookups.vaMarkUps.insert(FakePriceLookups::Key("O", "INV", "10002"), 0.1);
    const DosageRoutePriceCase cases[] = {
        {"2600001B", false, false, "10001", false, 120},  // an ER visit pays out, the urgent-care rule aside
        {"2600001B", true, false, "10001", false, 100},
        {"2600001B", false, true, "10001", false, 90},
        {"2600001B", false, true, "10002", false, 120},  // no company price: the selling price stays
        {"2600001B", false, false, "10002", true, 132},
        {"2600001B", true, true, "10001", true, 99},
        {"2650001", false, false, "10002", false, 100},  // an admission pays in
        {"2650001", true, false, "10002", false, 100},
        {"2650001", false, true, "10001", true, 108},
        {"2650001", false, true, "10002", true, 100},  // no mark-up kept for the item
    };
    for (const DosageRoutePriceCase& c : cases) {
        SCOPED_TRACE(std::string(c.IdNum) + (c.sellingPriceIn ? " in " : " out ") + (c.companyAccount ? "company " : "") + c.item +
                     (c.va ? " VA" : ""));
        PriceSwitches switches;
        switches.isCompanyPrice = true;
        switches.ERRateAUrgentCare = true;
        switches.ERSuppliesSellingPriceIn = c.sellingPriceIn;
        const QString type = QString::fromLatin1(c.IdNum).endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
        const RequestedItem item{{QString::fromLatin1(c.IdNum), QString(), type, c.va}, QString::fromLatin1(c.item), 100, 120};
        EXPECT_DOUBLE_EQ(DosageRouteRequestPrice(switches, lookups, item, [&c] { return c.companyAccount; }), c.price);
    }
}

}  // namespace
