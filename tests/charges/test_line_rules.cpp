// The amount rules of a Post Charges line, with the worked numbers the billing office gave.
#include <gtest/gtest.h>

#include "charges/ChargeLineRules.h"

namespace {

using charges::LineSwitches;

TEST(ChargeLineRulesTest, QuantityAmounts)
{
    const pricing::AdmissionTypeMarkUp type9{true, QStringLiteral("10")};
    const pricing::AdmissionTypeMarkUp other{};
    struct Case {
        const char* what;
        bool listCost, markUp, stock;
        pricing::AdmissionTypeMarkUp admission;
        double amount;
    };
    const Case cases[] = {
        {"drug, list cost, admission type 9", true, false, true, type9, 220},
        {"drug, list cost, another visit", true, false, true, other, 200},
        {"drug, list cost and flat mark-up: no flat mark-up on stock", true, true, true, other, 200},
        {"service, list cost and flat mark-up", true, true, false, other, 300},
        {"service, flat mark-up without list cost", false, true, false, other, 200},
        {"service, plain", false, false, false, other, 200},
    };
    for (const Case& c : cases) {
        LineSwitches sw;
        sw.IsListCost = c.listCost;
        sw.isMarkUp = c.markUp;
        EXPECT_DOUBLE_EQ(charges::QuantityAmount(sw, c.admission, c.stock, 2, 100), c.amount) << c.what;
    }
}

TEST(ChargeLineRulesTest, StatOrHoliday)
{
    LineSwitches sw;
    sw.isstat = true;
    sw.CashStatRate = 30;
    EXPECT_DOUBLE_EQ(charges::StatAmount(sw, true, 2, 2, 100), 230);  // the surcharge once per line
    EXPECT_DOUBLE_EQ(charges::StatAmount(sw, false, 2, 2, 100), 200);
    sw.isMarkUp = true;
    EXPECT_DOUBLE_EQ(charges::StatAmount(sw, false, 2, 2, 100), 300);
}

TEST(ChargeLineRulesTest, OxygenByTankReadingOrByHand)
{
    LineSwitches sw;
    sw.PSIOxygenComputationType = 2;
    EXPECT_DOUBLE_EQ(charges::OxygenReadingAmount(sw, 150, 80, 150), 120);
    EXPECT_DOUBLE_EQ(charges::OxygenReadingAmount(sw, 40, 80, 40), 80);
    EXPECT_DOUBLE_EQ(charges::OxygenReadingAmount(sw, 1, 80, 0), 80);  // left with Exit
    sw.PSIOxygenComputationType = 1;
    EXPECT_DOUBLE_EQ(charges::OxygenReadingAmount(sw, 150, 80, 150), 12000);
    EXPECT_DOUBLE_EQ(charges::OxygenPlainAmount(sw, 3, 80), 240);
    sw.isMarkUp = true;
    EXPECT_DOUBLE_EQ(charges::OxygenPlainAmount(sw, 3, 80), 390);
}

TEST(ChargeLineRulesTest, QuantityRefusals)
{
    const QString notAbove0 = QStringLiteral("Quantity should be greater than zero(0).");
    const QString notWhole = QStringLiteral("You are only allowed to enter whole number for quantity.");
    const struct {
        const char* typed;
        bool decimals;
        QString refusal;
    } cases[] = {{"0", false, notAbove0}, {"", false, notAbove0}, {"2.5", false, notWhole}, {"2.5", true, {}},
                 {"3", false, {}},         {"1/2", false, notWhole}, {".", true, notAbove0}};
    for (const auto& c : cases) {
        LineSwitches sw;
        sw.ERAllowDecimalQty = c.decimals;
        EXPECT_EQ(charges::QuantityRefusal(sw, QLatin1String(c.typed)), c.refusal) << c.typed << " " << c.decimals;
    }
}

}  // namespace
