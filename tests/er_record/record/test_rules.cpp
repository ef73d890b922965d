// The ER record's rules without a window: letters, layout per site and switch, and the small decisions.
#include <gtest/gtest.h>

#include "er_record/record/DispositionLetters.h"
#include "er_record/record/RecordLayout.h"
#include "er_record/record/RecordRules.h"

using namespace er_record;

TEST(DispositionLetters, EachSiteSavesTheLetterThatReopensItsOption)
{
    const struct {
        const char* site;
        int option;
        const char* letter;
    } cases[] = {
        {"DEMO", 0, "E"}, {"DEMO", 1, "D"}, {"DEMO", 2, "A"}, {"DEMO", 3, "M"}, {"DEMO", 4, "F"}, {"DEMO", 5, "T"},
        {"DEMO", 6, "X"}, {"TOVE", 3, " "}, {"TOVE", 4, "F"}, {"VQ", 3, "M"},   {"BRLO", 0, "E"}, {"BRLO", 1, "D"},
        {"BRLO", 2, "A"}, {"BRLO", 3, "S"}, {"BRLO", 4, "K"}, {"BRLO", 5, "X"}, {"BRLO", 6, "M"}, {"BRLO", 7, "F"},
    };
    for (const auto& c : cases) {
        const QString site = QString::fromLatin1(c.site);
        EXPECT_EQ(LetterOfOption(site, c.option), QLatin1String(c.letter)) << c.site << " " << c.option;
        EXPECT_EQ(OptionOfLetter(site, QString::fromLatin1(c.letter)), c.option) << c.site << " " << c.letter;
    }
}

TEST(DispositionLetters, AgainstAdviceLoadsFromEitherLetterAndStrangeLettersSelectNothing)
{
    EXPECT_EQ(OptionOfLetter(QStringLiteral("DEMO"), QStringLiteral(" ")), 3);
    EXPECT_EQ(OptionOfLetter(QStringLiteral("TOVE"), QStringLiteral("M")), 3);
    EXPECT_EQ(OptionOfLetter(QStringLiteral("DEMO"), QStringLiteral("S")), std::nullopt);
    EXPECT_EQ(OptionOfLetter(QStringLiteral("BRLO"), QStringLiteral("T")), std::nullopt);
    EXPECT_EQ(OptionOfLetter(QStringLiteral("DEMO"), QString()), std::nullopt);
    EXPECT_EQ(OptionOfLetter(QStringLiteral("BRLO"), QStringLiteral(" ")), std::nullopt);
    EXPECT_EQ(LetterOfOption(QStringLiteral("BRLO"), 9), QString());
}

namespace {

QList<int> Visible(const RecordLayout& layout, bool classes)
{
    QList<int> shown;
    if (classes) {
        for (int i = 0; i < kERClasses; ++i)
            if (layout.erClass[i].visible)
                shown << i;
    } else {
        for (int i = 0; i < kCategories; ++i)
            if (layout.category[i].visible)
                shown << i;
    }
    return shown;
}

}  // namespace

TEST(RecordLayout, SitesAndSwitchesDecideCaptionsAndOptions)
{
    const struct {
        const char* site;
        LayoutSwitches switches;
        QList<int> categories;
        QList<int> classes;
        const char* categoryFrame;
        const char* classFrame;
        const char* category5;
        const char* class0;
    } cases[] = {
        {"DEMO", {}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Patient Category", "ER Classification", "Referred",
         "Adm. and Dcr. at ER"},
        {"DEMO", {.ShowReferredACC = true, .ShowQ4VNNewERClass = true}, {0, 1, 2, 3, 4, 6},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, "Patient Category", "ER Classification", "Referred", "Adm. and Dcr. at ER"},
        {"DEMO", {.ERAdmDcrDisposition = true}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Patient Category",
         "ER Classification", "THOC", "Adm. and Dcr. at ER"},
        {"VQ", {}, {0, 1, 2, 3, 4, 5, 6}, {0, 1}, "Disposition", "Condition on Discharge", "Referred", "Improved"},
        {"VQ", {.ShowReferredACC = true}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 10}, "Disposition", "Condition on Discharge",
         "Referred", "Improved"},
        {"BRLO", {.ShowReferredACC = true, .ShowQ4VNNewERClass = true}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 5, 6, 7},
         "Patient Category", "ER Patient Disposition", "Referred", "Discharged/Sent Home"},
        {"PRUNT", {}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 6, 7, 8, 12}, "Patient Category", "ER Classification", "Referred",
         "Adm. and Dcr. at ER"},
    };
    for (const auto& c : cases) {
        const RecordLayout layout = LayoutFor(QString::fromLatin1(c.site), c.switches);
        SCOPED_TRACE(c.site);
        EXPECT_EQ(Visible(layout, false), c.categories);
        EXPECT_EQ(Visible(layout, true), c.classes);
        EXPECT_EQ(layout.categoryFrame, QLatin1String(c.categoryFrame));
        EXPECT_EQ(layout.classFrame, QLatin1String(c.classFrame));
        EXPECT_EQ(layout.category[5].caption, QLatin1String(c.category5));
        EXPECT_EQ(layout.erClass[0].caption, QLatin1String(c.class0));
        EXPECT_EQ(layout.categoryFrameVisible, QLatin1String(c.site) != QLatin1String("BRLO"));
        EXPECT_EQ(layout.procedureFrameVisible, QLatin1String(c.site) == QLatin1String("BRLO"));
    }
}

TEST(RecordLayout, SiteCaptionsAndMoves)
{
    const RecordLayout tove = LayoutFor(QStringLiteral("TOVE"), {});
    EXPECT_EQ(tove.category[3].caption, QStringLiteral("Minor OR"));
    EXPECT_EQ(tove.erClass[4].caption, QStringLiteral("To OR"));
    EXPECT_EQ(tove.erClass[4].width, 3000);
    const RecordLayout prunt = LayoutFor(QStringLiteral("PRUNT"), {});
    EXPECT_EQ(prunt.erClass[1].caption, QStringLiteral("Absconded"));
    EXPECT_EQ(prunt.erClass[6].caption, QStringLiteral("THOC"));
    EXPECT_EQ(prunt.erClass[7].top, 270);
    EXPECT_EQ(prunt.erClass[12].top, 502);
    EXPECT_EQ(prunt.erClass[12].left, 2490);
    const RecordLayout vq = LayoutFor(QStringLiteral("VQ"), {});
    EXPECT_EQ(vq.category[0].caption, QStringLiteral("Home"));
    EXPECT_EQ(vq.category[1].caption, QStringLiteral("Transferred"));
    EXPECT_EQ(vq.erClass[1].caption, QStringLiteral("Died"));
    EXPECT_EQ(vq.referredToFrame, QStringLiteral("Referred To"));
    EXPECT_EQ(LayoutFor(QStringLiteral("NYBOR"), {}).caption, QStringLiteral("Update Discharge Status"));
    const RecordLayout brlo = LayoutFor(QStringLiteral("BRLO"), {});
    QStringList procedures;
    for (int i = 0; i < kProcedures; ++i)
        if (brlo.procedure[i].visible && brlo.procedure[i].enabled)
            procedures << brlo.procedure[i].caption;
    EXPECT_EQ(procedures, (QStringList{"HEMO", "CIPD", "CAPD", "APD", "OTHERS"}));
    EXPECT_EQ(brlo.erClass[7].caption, QStringLiteral("Referred/Transferred"));
}

TEST(RecordRules, DischargeDateMustLieBetweenAdmissionAndTheServersDay)
{
    const QDate admitted(2026, 12, 10);
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 30));
    const struct {
        const char* shown;
        bool valid;
    } cases[] = {
        {"12/10/2026", true},  {"12/14/2026", true},  {"12/12/2026", true},  {"12/09/2026", false},
        {"12/15/2026", false}, {"  /  /    ", false}, {"13/01/2026", false}, {"02/30/2026", false},
        {"12/1 /2026", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DischargeDateValid(QString::fromLatin1(c.shown), admitted, now), c.valid) << c.shown;
    EXPECT_TRUE(DischargeDateComplete(QStringLiteral("12/14/2026")));
    EXPECT_FALSE(DischargeDateComplete(QStringLiteral("12/14/20  ")));
}

TEST(RecordRules, TransferTimeIsWrittenForAReferralOrToORWhereOffered)
{
    const struct {
        const char* site;
        bool seafarer, class7, class4, writes;
    } cases[] = {
        {"DEMO", false, true, false, true},  {"DEMO", false, false, true, false}, {"TOVE", false, false, true, true},
        {"DEMO", true, false, true, true},   {"TOVE", false, false, false, false}, {"BRLO", false, true, false, true},
        {"DEMO", false, false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WritesTransferTime(QString::fromLatin1(c.site), c.seafarer, c.class7, c.class4), c.writes)
            << c.site << c.seafarer << c.class7 << c.class4;
}

TEST(RecordRules, WhichSavesRemoveTheDeathRecord)
{
    const struct {
        const char* site;
        bool showDeathInfo, category1, brloDeath, clears;
    } cases[] = {
        {"DEMO", false, false, false, false}, {"DEMO", true, false, false, true}, {"DEMO", true, true, false, false},
        {"VQ", true, false, false, false},    {"BRLO", true, false, false, true}, {"BRLO", true, false, true, true},
        {"BRLO", false, false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClearsDeathRecord(QString::fromLatin1(c.site), c.showDeathInfo, c.category1, c.brloDeath), c.clears)
            << c.site << c.showDeathInfo << c.category1 << c.brloDeath;
}

TEST(RecordRules, PrecautionColoursAreLeadingNumbersWithBlueHighest)
{
    EXPECT_EQ(PrecautionColour(QStringLiteral("255")), QColor(255, 0, 0));
    EXPECT_EQ(PrecautionColour(QStringLiteral("16711680")), QColor(0, 0, 255));
    EXPECT_EQ(PrecautionColour(QStringLiteral(" 65280.4 extra")), QColor(0, 255, 0));
    EXPECT_EQ(PrecautionColour(QStringLiteral("254.6")), QColor(255, 0, 0));
    EXPECT_EQ(PrecautionColour(QStringLiteral("light blue")), QColor(0, 0, 0));
    EXPECT_EQ(PrecautionColour(QString()), QColor(0, 0, 0));
}

TEST(RecordRules, DischargeCutOffWindow)
{
    const struct {
        const char* setting;
        const char* now;
        bool outside;
    } cases[] = {
        {"", "10:00", true},           {"  ", "10:00", true},         {"|17:00", "10:00", true},
        {"08:00|", "10:00", true},     {"08:00|17:00", "08:00", false}, {"08:00|17:00", "17:00", false},
        {"08:00|08:00", "12:00", false}, {"08:00|17:00", "12:00", false}, {"08:00|17:00", "07:59", true},
        {"08:00|17:00", "17:01", true}, {"22:00|06:00", "23:30", false}, {"22:00|06:00", "05:00", false},
        {"22:00|06:00", "12:00", true}, {"08:00|17:00|junk", "12:00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDischargeCutOff(QString::fromLatin1(c.setting), QString::fromLatin1(c.now)), c.outside)
            << c.setting << " at " << c.now;
}
