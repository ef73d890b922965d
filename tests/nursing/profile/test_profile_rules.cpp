// The profile's rules without a window: allergy codes, the history slots of each layout, the check-list
// limits, the phrase boxes' text and the summary's centring.
#include <gtest/gtest.h>

#include "nursing/profile/ProfileRules.h"

using namespace nursing::profile;

namespace {

std::array<bool, 12> AllergyBoxes(std::initializer_list<int> boxes)
{
    std::array<bool, 12> ticked{};
    for (int box : boxes)
        ticked[std::size_t(box)] = true;
    return ticked;
}

QVector<bool> Boxes(int count, std::initializer_list<int> ticked)
{
    QVector<bool> boxes(count, false);
    for (int box : ticked)
        boxes[box] = true;
    return boxes;
}

TEST(AllergyCodes, TickedBoxesGoInBoxOrderAndCodesNoBoxShowsAreKept)
{
    const auto codes = EncodeAllergies(AllergyBoxes({10, 1, 7}), {});
    EXPECT_EQ(QStringList(codes.begin(), codes.end()).mid(0, 4), (QStringList{"F2", "M1", "O1", ""}));

    // Seven stored codes, one unknown and one in the wrong case: six boxes ticked, both odd codes kept.
    const AllergyTicks loaded = DecodeAllergies({"F1", "f1", "F3", "M2", "XX", "O2", "F7", "M1", "", "", "", ""});
    EXPECT_EQ(std::count(loaded.ticked.begin(), loaded.ticked.end(), true), 6);
    EXPECT_FALSE(loaded.ticked[1]);
    EXPECT_EQ(loaded.unknown, (QStringList{"f1", "XX"}));
    const auto saved = EncodeAllergies(loaded.ticked, loaded.unknown);
    EXPECT_EQ(QStringList(saved.begin(), saved.end()),
              (QStringList{"F1", "F3", "F7", "M1", "M2", "O2", "f1", "XX", "", "", "", ""}));
    EXPECT_EQ(AllergyBox(QStringLiteral("O2")), 11);
    EXPECT_EQ(AllergyBox(QStringLiteral("o2")), -1);
}

struct SlotCase {
    QStringList stored;
    bool checkListLayout;
    bool decoded;
    QVector<int> ticked;  // box or item indexes
};

// Each layout reads its own writing and refuses the other's, which then ticks nothing.
TEST(HistorySlots, EachLayoutDecodesItsOwnWritingOnly)
{
    const SlotCase cases[] = {
        {{"12", "1", "", ""}, true, true, {0, 11}},
        {{"", "5", "", ""}, true, true, {4}},
        {{"", "", "", ""}, true, true, {}},
        {{"1", "0", "0", "1"}, true, false, {}},  // the examination controls' ticks: no "Measles"
        {{"0", "0", "0", "0"}, true, false, {}},
        {{"19", "", "", ""}, true, false, {}},
        {{"3", "3", "", ""}, true, false, {}},
        {{"0", "1", "0", "1"}, false, true, {1, 3}},
        {{"", "", "", ""}, false, true, {}},
        {{"12", "", "", ""}, false, false, {}},   // a check-list row: no error, nothing ticked
        {{"1", "", "", ""}, false, false, {}},    // "Measles" is not "Hypertension"
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.stored.join(u',').toStdString() + (c.checkListLayout ? " check list" : " controls"));
        const SlotTicks ticks = c.checkListLayout ? DecodeNumberSlots(c.stored, 18) : DecodeTickSlots(c.stored);
        EXPECT_EQ(ticks.decoded, c.decoded);
        QVector<int> ticked;
        for (int i = 0; i < ticks.ticked.size(); ++i)
            if (ticks.ticked[i])
                ticked << i;
        EXPECT_EQ(ticked, c.ticked);
    }
}

TEST(HistorySlots, SavedSlotsAreCompactedOrKeptAsStored)
{
    EXPECT_EQ(EncodeNumberSlots(Boxes(18, {11, 0}), 4), (QStringList{"1", "12", "", ""}));
    EXPECT_EQ(EncodeNumberSlots(Boxes(8, {4}), 4), (QStringList{"5", "", "", ""}));
    EXPECT_EQ(EncodeTickSlots(Boxes(4, {1, 3})), (QStringList{"0", "1", "0", "1"}));

    const QStringList foreign{"1", "0", "0", "1"};
    const SlotTicks loaded = DecodeNumberSlots(foreign, 18);
    const QVector<bool> none = Boxes(18, {});
    EXPECT_EQ(SlotsToSave(EncodeNumberSlots(none, 4), loaded, foreign, none), foreign);
    const QVector<bool> asthma = Boxes(18, {11});
    EXPECT_EQ(SlotsToSave(EncodeNumberSlots(asthma, 4), loaded, foreign, asthma), (QStringList{"12", "", "", ""}));
}

TEST(CheckListLimits, AllergiesFiveHistoriesFour)
{
    EXPECT_EQ(AllergyLimit().most, 5);
    EXPECT_STREQ(AllergyLimit().message, "You may only choose five(5) allergies.");
    EXPECT_EQ(HistoryLimit().most, 4);
    EXPECT_STREQ(HistoryLimit().message, "You may only choose four(4) items.");
}

struct PhraseCase {
    const char* before;
    const char* phrase;
    bool tick;
    const char* after;
};

TEST(ComposeExamText, PhrasesAreAddedMovedAndRemovedAsWholeItems)
{
    const PhraseCase cases[] = {
        {"", "warm", true, "warm"},
        {"warm", "moist", true, "warm, moist"},
        {"warm, moist", "no pallor", true, "warm, moist, no pallor"},
        {"warm, moist, no pallor", "moist", false, "warm, no pallor"},
        {"warm, no pallor", "warm", false, "no pallor"},
        {"no pallor", "no pallor", false, ""},
        {"dry skin", "warm", true, "dry skin, warm"},
        {"warm", "warm", true, "warm"},
        {"warm, moist", "warm", true, "moist, warm"},
        {"warm, moist", "warm", false, "moist"},
        {"  dry skin  ", "moist", false, "dry skin"},
        {"Warm", "warm", true, "Warm, warm"},
        // The nurse's own words that hold the phrase stay.
        {"not warm, moist", "warm", false, "not warm, moist"},
        {"skin warm to touch, no pallor", "no pallor", false, "skin warm to touch"},
        {"no pallor noted, warm", "no pallor", true, "no pallor noted, warm, no pallor"},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " / " + c.phrase);
        EXPECT_EQ(ComposeExamText(QString::fromUtf8(c.before), QString::fromUtf8(c.phrase), c.tick), QString::fromUtf8(c.after));
    }
}

TEST(CentringBlanks, HalvesGoToTheEvenNumberAndNeverBelowZero)
{
    const std::pair<int, int> cases[] = {{25, 28}, {27, 26}, {24, 28}, {0, 40}, {80, 0}, {81, 0}, {200, 0}};
    for (const auto& [length, blanks] : cases)
        EXPECT_EQ(CentringBlanks(length), blanks) << length;
}

TEST(Layouts, SitesTOVEAndVQOrTheSeafarerSettingUseTheExaminationControls)
{
    EXPECT_EQ(LayoutFor(QStringLiteral("VQ"), false), Layout::ExamControl);
    EXPECT_EQ(LayoutFor(QStringLiteral("TOVE"), false), Layout::ExamControl);
    EXPECT_EQ(LayoutFor(QStringLiteral("BRLO"), true), Layout::ExamControl);
    EXPECT_EQ(LayoutFor(QStringLiteral("BRLO"), false), Layout::CheckList);
}

}  // namespace
