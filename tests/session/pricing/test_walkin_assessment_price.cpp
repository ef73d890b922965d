// A walk-in assessment line priced: no visit, so drugs at their selling price Out, packages at rate A, no
// PhilHealth charging; services at rate I only with ERRateI, the ER mark-up over a base price that stays.
#include <gtest/gtest.h>

#include "session/pricing/WalkInAssessmentPrice.h"

using namespace pricing;

namespace walkin_assessment_price_test {

WalkInItem Item(const char* dept, const char* code, bool stock)
{
    WalkInItem in;
    in.item.revenueId = QString::fromLatin1(dept);
    in.item.itemCode = QString::fromLatin1(code);
    in.item.hasInventoryLocation = stock;
    in.item.sellingPriceIn = 18;
    in.item.sellingPriceOut = 20;
    in.item.record.ratea = 100;
    in.item.record.RateI = 90;
    in.packageRate = [](const QString& id, const QString& letter) {
        return id == QLatin1String("9001P") && letter == QLatin1String("A") ? QStringLiteral(" 520") : QString();
    };
    return in;
}

TEST(WalkInAssessmentPrice, EachKindByTheWalkInRules)
{
    struct Case {
        const char* what;
        WalkInItem in;
        std::function<void(PriceSwitches&, WalkInItem&)> arrange;
        double unitPrice, amount, basePrice;
        bool unpriced;
    } cases[] = {
        {"a drug at Out", Item("PH", "1208", true), nullptr, 20, 20, 20, false},
        {"a package at rate A", Item("PH", "9001P", true), nullptr, 520, 520, 520, false},
        {"a package without rate A", Item("PH", "9002P", true), nullptr, 0, 0, 0, true},
        {"a doctor at 0", Item("MD", "D001", false), nullptr, 0, 0, 0, false},
        {"a service at rate A", Item("OR", "O001", false), nullptr, 100, 100, 100, false},
        {"PhilHealth charging never applies", Item("OR", "O001", false), [](auto& s, auto&) { s.IsERPhicCharge = true; }, 100, 100,
         100, false},
        {"rate I with ERRateI", Item("OR", "O001", false), [](auto& s, auto&) { s.ERRateI = true; }, 90, 90, 90, false},
        {"the ER mark-up times 1.2", Item("ER", "E001", false),
         [](auto& s, auto& in) {
             s.UseNewERMarkUp = true;
             in.item.askMarkUp = [] { return MarkUpAnswer{0.2, 1}; };
         },
         120, 120, 100, false},
        {"the ER mark-up plus 20", Item("ER", "E001", false),
         [](auto& s, auto& in) {
             s.UseNewERMarkUp = true;
             in.item.askMarkUp = [] { return MarkUpAnswer{20, 2}; };
         },
         120, 120, 100, false},
        {"no mark-up on another department", Item("OR", "O001", false),
         [](auto& s, auto& in) {
             s.UseNewERMarkUp = true;
             in.item.askMarkUp = [] { return MarkUpAnswer{20, 2}; };
         },
         100, 100, 100, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        PriceSwitches switches;
        if (c.arrange)
            c.arrange(switches, c.in);
        const WalkInLinePrice priced = WalkInAssessmentPrice(switches, c.in);
        EXPECT_EQ(priced.line.unitPrice, c.unitPrice);
        EXPECT_EQ(priced.line.amount, c.amount);
        EXPECT_EQ(priced.line.basePrice, c.basePrice);
        EXPECT_EQ(priced.unpriced, c.unpriced);
    }
}

}  // namespace walkin_assessment_price_test
