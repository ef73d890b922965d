// The text helpers of the shared procedures.
#include "session/core/ProgramState.h"
#include "session/shared/modGlobals.h"
#include "tests/support/ErTest.h"
#include "session/settings/clsParameters.h"

namespace {

using namespace modGlobals;

TEST(TextHelpers, PadRightToWidthFillsTrimmedTextOrLeavesItWhole)
{
    const struct {
        QString text;
        int width;
        int mode;
        QString expected;
    } cases[] = {
        {" AB ", 5, 1, "AB   "},
        {"ABCDEF", 3, 1, "ABCDEF"},
        {" ABC ", 3, 1, " ABC "},  // not shorter than the width: unchanged, blanks and all
        {"", 2, 1, "  "},
        {"AB", 5, 0, ""},
        {"AB", 5, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadRightToWidth(c.text, c.width, c.mode), c.expected)
            << '"' << c.text.toStdString() << "\" " << c.width << ' ' << c.mode;
}

TEST(TextHelpers, BuildDottedCodeWritesTwoDigitMonthAndDayWhenInRange)
{
    const struct {
        QString year, month, day;
        QString expected;
    } cases[] = {
        {"1980", "5", "7", "1980.05.07"},
        {" 1980 ", "5", "31", "1980.05.31"},
        {"1980", "05", "07", "1980.05.07"},  // typed with the zero
        {"1980", "11", "0", "1980.11"},
        {"1980", "12", "32", "1980.12"},
        {"1980", "13", "7", "1980"},
        {"1980", "0", "7", "1980"},
        {"1980", "", "", "1980"},
        {"1980", "x", "7", "1980"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildDottedCode(c.year, c.month, c.day), c.expected)
            << c.year.toStdString() << '/' << c.month.toStdString() << '/' << c.day.toStdString();
}

TEST(TextHelpers, SplitNamePartsSplitsAtTheFirstTwoCommas)
{
    const struct {
        QString text;
        QString last, first, middle;
    } cases[] = {
        {"DELA CRUZ, JUAN, SANTOS", "DELA CRUZ", "JUAN", "SANTOS"},
        {" DELA CRUZ , JUAN ", "DELA CRUZ", "JUAN", ""},
        {"  DELA CRUZ  ", "DELA CRUZ", "", ""},
        {"A,B,C,D", "A", "B", "C,D"},
        {",JUAN", "", "JUAN", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        QString last = "x", first = "x", middle = "x";
        SplitNameParts(c.text, last, first, middle);
        EXPECT_EQ(QStringList({last, first, middle}), QStringList({c.last, c.first, c.middle})) << c.text.toStdString();
    }
}

TEST(TextHelpers, NullSafeTextAndBlankTests)
{
    QVariant null;
    EXPECT_EQ(NullToSpace(null), " ");
    EXPECT_EQ(null, QVariant(QStringLiteral(" "))) << "the argument is replaced";
    QVariant number(12);
    EXPECT_EQ(NullToSpace(number), "12");
    EXPECT_EQ(number.typeId(), QMetaType::QString);

    EXPECT_EQ(TrimmedLength(QStringLiteral("  AB C ")), 4);
    EXPECT_TRUE(IsBlankVariant(QStringLiteral("   ")));
    EXPECT_TRUE(IsBlankVariant(QVariant()));
    EXPECT_FALSE(IsBlankVariant(0));
    EXPECT_FALSE(IsBlankVariant(QStringLiteral(" a ")));
}

using QuantityTest = ErTest;

// Decimals allowed, the text must still be one number: "2/3" or "1,5" passes the key filter but is none.
TEST_F(QuantityTest, DigitsOnlyUnlessDecimalQuantitiesAreSwitchedOn)
{
    const struct {
        QString text;
        bool digitsOnly, decimal;
    } cases[] = {{"", true, false},     {"12", true, true},    {"1.5", false, true}, {"-1", false, true},
                 {"1 ", false, true},   {"abc", false, false}, {"2/3", false, false}, {"1,5", false, false},
                 {"1.2.3", false, false}, {"nan", false, false}, {"inf", false, false}, {".5", false, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsValidQuantityText(c.text), c.digitsOnly) << '"' << c.text.toStdString() << '"';

    InsertRow(QStringLiteral("STATION..tbNurseSetup"), {{"Field", "ERAllowDecimalQty"}, {"value", "1"}, {"status", "1"}});
    session::Switches().LoadParameters();
    for (const auto& c : cases)
        EXPECT_EQ(IsValidQuantityText(c.text), c.decimal) << '"' << c.text.toStdString() << "\" with decimals allowed";
}

}  // namespace
