// The case-rate tags as rules over the rows, without the window: the menu's choices and their effects on
// the doctors' grids, the items the menu offers, and the totals and minimum doctors' fees.
#include <gtest/gtest.h>

#include "discharge_order/rules/CaseRateTagging.h"

using namespace discharge_order;

namespace {

constexpr CaseRateTag N = CaseRateTag::None;
constexpr CaseRateTag F = CaseRateTag::First;
constexpr CaseRateTag S = CaseRateTag::Second;
using Grid2 = TaggingResult::Grid2;

// From each tag, each choice on row 0 of three coded rows (the other two tagged as given), and a row
// without code at the end: the tags, the fee case types written, the doctors' grids and the caption.
TEST(CaseRateTagging, ChoicesFollowTheStateTable)
{
    struct Case {
        const char* name;
        QList<CaseRateTag> before;
        TagChoice choice;
        bool allows;
        QList<CaseRateTag> after;
        QList<int> fees;
        AmountsCleared caseRate1, caseRate2;
        Grid2 grid2;
        const char* caption;
        bool refused;
    } cases[] = {
        {"untagged to first", {N, F, S, N}, TagChoice::First, true, {F, N, S, N}, {1, 1, 0, 0},
         AmountsCleared::Every, AmountsCleared::None, Grid2::Unchanged, "Case Rate1 Doctor:", false},
        {"second to first", {S, F, N, N}, TagChoice::First, true, {F, N, N, N}, {1, 1, 1, 0},
         AmountsCleared::Every, AmountsCleared::Every, Grid2::Disabled, "Case Rate1 Doctor:", false},
        {"first to first", {F, N, S, N}, TagChoice::First, true, {F, N, S, N}, {1, 1, 0, 0},
         AmountsCleared::None, AmountsCleared::None, Grid2::Unchanged, "Case Rate1 Doctor:", false},
        {"untagged to second", {N, S, F, N}, TagChoice::Second, true, {S, N, F, N}, {2, 1, 0, 0},
         AmountsCleared::None, AmountsCleared::Every, Grid2::Enabled, "", false},
        {"first to second", {F, S, N, N}, TagChoice::Second, true, {S, N, N, N}, {2, 1, 1, 0},
         AmountsCleared::Every, AmountsCleared::Every, Grid2::Enabled, "Attending Doctor:", false},
        {"second to second", {S, F, N, N}, TagChoice::Second, true, {S, F, N, N}, {2, 0, 1, 0},
         AmountsCleared::None, AmountsCleared::None, Grid2::Unchanged, "", false},
        {"second refused", {N, S, F, N}, TagChoice::Second, false, {N, S, F, N}, {0, 0, 0, 0},
         AmountsCleared::None, AmountsCleared::None, Grid2::Unchanged, "", true},
        {"first untagged", {F, S, N, N}, TagChoice::Untag, true, {N, S, N, N}, {1, 0, 0, 0},
         AmountsCleared::FirstRow, AmountsCleared::None, Grid2::Unchanged, "Attending Doctor:", false},
        {"second untagged", {S, F, N, N}, TagChoice::Untag, true, {N, F, N, N}, {1, 0, 0, 0},
         AmountsCleared::None, AmountsCleared::FirstRow, Grid2::Disabled, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<TaggedRow> rows;
        for (int i = 0; i < c.before.size(); ++i)
            rows.append({c.before[i], i < 3});
        const TaggingResult result = ApplyTagChoice(rows, 0, c.choice, c.allows);
        EXPECT_EQ(result.Refused, c.refused);
        EXPECT_EQ(result.Tags, c.after);
        EXPECT_EQ(result.FeeCaseType, c.fees);
        EXPECT_EQ(result.CaseRate1Amounts, c.caseRate1);
        EXPECT_EQ(result.CaseRate2Amounts, c.caseRate2);
        EXPECT_EQ(result.CaseRate2Grid, c.grid2);
        EXPECT_EQ(result.Case1Caption, QString::fromLatin1(c.caption));
    }
}

// A refused second case rate leaves the existing one tagged wherever it stands.
TEST(CaseRateTagging, RefusedSecondKeepsTheExistingOneAboveOrBelow)
{
    for (int second : {0, 2}) {
        SCOPED_TRACE(second);
        QList<TaggedRow> rows{{N, true}, {N, true}, {N, true}};
        rows[second].Tag = S;
        const TaggingResult result = ApplyTagChoice(rows, 1, TagChoice::Second, false);
        EXPECT_TRUE(result.Refused);
        EXPECT_EQ(result.Tags[second], S);
    }
}

TEST(CaseRateTagging, MenuOffersItemsByRow)
{
    struct Case {
        bool hide;
        const char* caseRate;
        const char* icd;
        const char* rvs;
        CaseRateTag tag;
        bool tags, untag, editICD, editRVS;
    } cases[] = {
        {false, "PNEUMONIA", "J18.9", "", N, true, false, true, false},
        {true, "PNEUMONIA", "J18.9", "", F, false, true, true, false},
        {false, "No case rate.", "R50.9", "", N, false, false, true, false},
        {false, "NO CASE RATE.", "R50.9", "", N, false, false, true, false},
        {false, "", "", "44950", S, false, true, false, true},
        {false, "APPENDECTOMY", "K35.8", "44950", N, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseRate) + "/" + c.icd + "/" + c.rvs);
        CodedRow row;
        row.CaseRate = QString::fromLatin1(c.caseRate);
        row.ICD = QString::fromLatin1(c.icd);
        row.RVS = QString::fromLatin1(c.rvs);
        row.Tag = c.tag;
        const MenuItems items = MenuItemsFor(c.hide, row);
        EXPECT_EQ(items.FirstCaseRate, c.tags);
        EXPECT_EQ(items.SecondCaseRate, c.tags);
        EXPECT_EQ(items.Untag, c.untag);
        EXPECT_EQ(items.EditICD, c.editICD);
        EXPECT_EQ(items.EditRVS, c.editRVS);
    }
}

// Only tagged rows count; commas and trailing text are read past; the last row of a tag sets its minimum.
TEST(CaseRateTagging, TotalsAndMinimumsOfTheTaggedRows)
{
    const auto row = [](CaseRateTag tag, const char* hospital, const char* professional) {
        CodedRow coded;
        coded.Tag = tag;
        coded.HospitalFee = QString::fromLatin1(hospital);
        coded.ProfessionalFee = QString::fromLatin1(professional);
        return coded;
    };
    struct Case {
        const char* name;
        QList<CodedRow> rows;
        qint64 minimum1, minimum2, hospital, professional;
    } cases[] = {
        {"none tagged", {row(N, "10,500", "4,500")}, 0, 0, 0, 0},
        {"both tags", {row(F, "10,500", "4,500"), row(N, "9,000", "900"), row(S, "11,200", "4,800")}, 4500, 4800, 21700, 9300},
        {"empty and odd cells", {row(F, "", "1,234.6 PHP"), row(S, "abc", "")}, 1235, 0, 0, 1235},
        {"last of a tag sets it", {row(F, "1,000", "300"), row(F, "2,000", "700")}, 700, 0, 3000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CaseRateTotals totals = ComputeTotals(c.rows);
        EXPECT_EQ(totals.MinimumCaseRate1PF, c.minimum1);
        EXPECT_EQ(totals.MinimumCaseRate2PF, c.minimum2);
        EXPECT_EQ(totals.HospitalFee, c.hospital);
        EXPECT_EQ(totals.ProfessionalFee, c.professional);
    }
}

}  // namespace
