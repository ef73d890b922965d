// The quantity checks of a Post Charges line.
#include <gtest/gtest.h>

#include "charges/rules/ChargeLineRules.h"

namespace {

using charges::LineSwitches;

TEST(ChargeLineRulesTest, QuantityRefusals)
{
    const QString notAbove0 = QStringLiteral("Quantity should be greater than zero(0).");
    const QString notWhole = QStringLiteral("You are only allowed to enter whole number for quantity.");
    const struct {
        const char* typed;
        bool decimals;
        QString refusal;
    } cases[] = {{"0", false, notAbove0}, {"", false, notAbove0}, {"2.5", false, notWhole}, {"2.5", true, {}},
                 {"3", false, {}},         {"1/2", false, notWhole}, {".", true, notAbove0},
                 // Decimals allowed, a quantity is still one number: the key filter lets "/" and "," through.
                 {"2/3", true, notWhole},  {"1.2.5", true, notWhole}, {"1,5", true, notWhole}, {"0.5", true, {}}};
    for (const auto& c : cases) {
        LineSwitches sw;
        sw.ERAllowDecimalQty = c.decimals;
        EXPECT_EQ(charges::QuantityRefusal(sw, QLatin1String(c.typed)), c.refusal) << c.typed << " " << c.decimals;
    }
}

}  // namespace
