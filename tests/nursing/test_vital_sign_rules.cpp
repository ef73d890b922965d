#include <gtest/gtest.h>

#include "nursing/notes/NotesRules.h"
#include "nursing/vitals/VitalSignRules.h"

using nursing::vitals::BoxCheck;
using nursing::vitals::VitalBox;
using nursing::vitals::VitalTexts;

namespace {

VitalTexts Texts(const QString& systolic, const QString& diastolic, const QString& temperature = "37", const QString& resp = "20",
                 const QString& pulse = "80", const QString& o2 = "98")
{
    VitalTexts texts;
    texts[VitalBox::Systolic] = systolic;
    texts[VitalBox::Diastolic] = diastolic;
    texts[VitalBox::Temperature] = temperature;
    texts[VitalBox::RespiratoryRate] = resp;
    texts[VitalBox::PulseRate] = pulse;
    texts[VitalBox::O2Sat] = o2;
    return texts;
}

// A blood pressure typed with a slash reads the number before it; "" and "abc" read 0.
TEST(VitalSignRules, BloodPressureHalvesSplitAndJoin)
{
    EXPECT_EQ(nursing::vitals::SplitBloodPressure("120/80"), std::make_pair(QString("120"), QString("80")));
    EXPECT_EQ(nursing::vitals::SplitBloodPressure("120"), std::make_pair(QString(), QString("120")));
    EXPECT_EQ(nursing::vitals::JoinBloodPressure(" 120 ", "80 "), "120/80");
    EXPECT_EQ(nursing::vitals::JoinBloodPressure("", ""), "/");
    EXPECT_EQ(nursing::vitals::ProfileCode("Every 30 minutes"), "6");
    EXPECT_EQ(nursing::vitals::ProfileCode(""), "");
}

// Hours 6 to 17 are the day shift; 18:00 to 18:59 already belong to the night.
TEST(NotesRules, ShiftByHour)
{
    const std::pair<int, const char*> cases[] = {{0, "6PM-6AM"},  {5, "6PM-6AM"},  {6, "6AM-6PM"},  {12, "6AM-6PM"},
                                                 {17, "6AM-6PM"}, {18, "6PM-6AM"}, {19, "6PM-6AM"}, {23, "6PM-6AM"}};
    for (const auto& [hour, shift] : cases)
        EXPECT_EQ(nursing::notes::ShiftOfHour(hour), QLatin1String(shift)) << hour;
    EXPECT_EQ(nursing::notes::DefaultShiftsOfSite("VQ"), (QStringList{"7AM-3PM", "3PM-11PM", "11PM-7PM"}));
    EXPECT_TRUE(nursing::notes::DefaultShiftsOfSite("BRLO").isEmpty());
}

// The save repeats the checks a box runs on Enter, for every box that holds a value, so a value typed
// without Enter is still refused or questioned; blank boxes that may stay blank are not checked.
TEST(VitalSignRules, SaveRepeatsTheEnterChecks)
{
    struct Case {
        VitalTexts texts;
        bool allowIncomplete;
        QStringList expected;  // the texts of the checks that do not pass, in order
    };
    const Case cases[] = {
        {Texts("120", "80"), false, {}},
        {Texts("120", "80", "37", "20", "80", "19"), false, {"Please enter valid Oxygen Saturation Value Range 0 - 100."}},
        {Texts("120", "80", "42.3"), false, {"Is this entry correct?"}},
        {Texts("120", "80", "37", "20", "201"), false, {"Is this entry correct?"}},
        {Texts("80", "120"), false, {"Please verify blood pressure. Systolic must always be higher than diastolic.",
                                     "Please verify blood pressure. Systolic must always be higher than diastolic."}},
        {Texts("", "", "", "", "", ""), true, {}},
        {Texts("", "80"), false, {"Please enter blood pressure.", "Please verify blood pressure. Systolic must always be higher than diastolic."}},
        {Texts("120", "80", ""), false, {"Please enter body temperature."}},
        {Texts("  ", "  "), false, {"Please verify the Diastolic. It must be equal or greater than 10."}},
        {Texts("251", "80"), false, {"Please verify the Systolic. It must be equal or lesser than 250.",
                                     "Please validate systolic. Range is from 10-250 mmHg."}},
        {Texts("120", "9"), false, {"Please verify the Diastolic. It must be equal or greater than 10.",
                                    "Please validate diastolic. Range is from 10-250 mmHg."}},
    };
    const nursing::vitals::BloodPressureBounds bounds{250, 10};
    for (const Case& c : cases) {
        QStringList failing;
        for (const BoxCheck& check : nursing::vitals::SaveChecks(c.texts, bounds, c.allowIncomplete))
            if (check.kind != BoxCheck::Pass)
                failing << check.text;
        EXPECT_EQ(failing, c.expected) << c.texts.box[0].toStdString() << "/" << c.texts.box[1].toStdString();
    }
}

}  // namespace
