#include <gtest/gtest.h>

#include "discharge_order/rules/CaseRateFigures.h"

namespace {

using discharge_order::FeeAmountOf;
using discharge_order::FeeAmountText;
using discharge_order::PackageFigures;
using discharge_order::SplitPackage;

// A package's benefit split for each case type: a second case rate at a package's 50% takes the
// percentages of the whole amount; every other case the amount less the doctors' share, and that share.
TEST(CaseRateFigures, PackageSplitByCaseType)
{
    const QVariant none;
    const struct Case {
        const char* name;
        PackageFigures package;
        int caseType;
        const char* hospital;
        const char* professional;
    } cases[] = {
        {"first case rate", {10000, 3000, 35, 15, 50}, 1, "7000", "3000"},
        {"second at 50%", {10000, 3000, 35, 15, 50}, 2, "3500", "1500"},
        {"second at 50.00%", {10000, 3000, 35, 15, QVariant(50.00)}, 2, "3500", "1500"},
        {"second at 50.5%", {10000, 3000, 35, 15, QVariant(50.5)}, 2, "7000", "3000"},
        {"second at 100%", {10000, 3000, 35, 15, 100}, 2, "7000", "3000"},
        {"fractions kept", {10001, 3000, 35, 15, 50}, 2, "3500.35", "1500.15"},
        {"null percentages read 100", {10000, 3000, none, none, none}, 2, "7000", "3000"},
        {"50% with null shares: the whole amount each", {10000, 3000, none, none, 50}, 2, "10000", "10000"},
        {"null amounts read 0", {none, none, none, none, none}, 1, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const discharge_order::FeeSplit split = SplitPackage(&c.package, c.caseType);
        EXPECT_EQ(split.HospitalFee, c.hospital);
        EXPECT_EQ(split.ProfessionalFee, c.professional);
    }
    // No package: empty texts, never "0".
    EXPECT_EQ(SplitPackage(nullptr, 1).HospitalFee, "");
    EXPECT_EQ(SplitPackage(nullptr, 2).ProfessionalFee, "");
}

TEST(CaseRateFigures, AmountsShownAndReadBackInWholePesos)
{
    const struct {
        double amount;
        const char* shown;
    } shown[] = {{1500, "1,500"},        {0, ""},        {999.5, "1,000"},        {1234567, "1,234,567"}, {-2500, "-2,500"},
                 {7, "7"},               {100, "100"},   {1000, "1,000"},         {-999, "-999"},         {-1000000, "-1,000,000"},
                 {999999.6, "1,000,000"}, {0.4, ""},     {12345678901, "12,345,678,901"}};
    for (const auto& c : shown)
        EXPECT_EQ(FeeAmountText(c.amount), c.shown) << c.amount;
    // A look-up's plain fee text shown the same way, whole or not.
    const struct {
        const char* plain;
        const char* shown;
    } plain[] = {{"7000", "7,000"},     {"3500.5", "3,501"}, {"3500.35", "3,500"}, {"", ""},    {"0", ""},
                 {"-1500", "-1,500"},   {"-", ""},           {"1e3", "1,000"},     {"12a", ""}, {"999999999999999", "999,999,999,999,999"},
                 {"1234567890123456", "1,234,567,890,123,456"}};
    for (const auto& c : plain)
        EXPECT_EQ(discharge_order::PlainFeeShown(c.plain), c.shown) << c.plain;
    const struct {
        const char* text;
        qint64 read;
    } read[] = {{"1,500", 1500},  {"", 0},     {" 2,000.6", 2001}, {"abc", 0},     {"12,345,678,901", 12345678901LL},
                {"-2,500", -2500}, {"-", 0},    {"12a", 12},         {"1e3", 1000},  {"1,234,567,890,123,456", 1234567890123456LL}};
    for (const auto& c : read)
        EXPECT_EQ(FeeAmountOf(c.text), c.read) << c.text;
}

}  // namespace
