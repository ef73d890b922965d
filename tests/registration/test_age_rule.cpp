// The one age rule: whole years by the calendar, birthdays and 29 February included.
#include "session/shared/AgeRule.h"
#include "tests/support/ErTest.h"

namespace {

TEST(AgeRule, WholeYearsByTheCalendar)
{
    const struct {
        QDate birth;
        QDate today;
        int age;
    } cases[] = {
        {QDate(2025, 12, 14), QDate(2026, 12, 14), 1},   // a year ago today
        {QDate(2025, 12, 15), QDate(2026, 12, 14), 0},   // a year ago tomorrow
        {QDate(1966, 12, 14), QDate(2026, 12, 14), 60},  // sixty to the day
        {QDate(1966, 12, 15), QDate(2026, 12, 14), 59},  // a day short of sixty
        {QDate(2024, 2, 29), QDate(2025, 2, 28), 0},     // born on a leap day: not yet in a common year's February
        {QDate(2024, 2, 29), QDate(2025, 3, 1), 1},      // reached on 1 March
        {QDate(2024, 2, 29), QDate(2028, 2, 29), 4},     // and on the day itself in a leap year
        {QDate(2023, 3, 1), QDate(2024, 2, 29), 0},      // a leap day does not make a birthday come early
        {QDate(2026, 12, 14), QDate(2026, 12, 14), 0},   // born today
        {QDate(2026, 12, 15), QDate(2026, 12, 14), 0},   // not born yet
        {QDate(), QDate(2026, 12, 14), 0},               // no birth date
    };
    for (const auto& c : cases)
        EXPECT_EQ(modGlobals::AgeInYears(c.birth, c.today), c.age)
            << c.birth.toString(Qt::ISODate).toStdString() << " on " << c.today.toString(Qt::ISODate).toStdString();
}

}  // namespace
