// The personal information card: its values from the list's row and the loaded stay.
#include <gtest/gtest.h>

#include "bedside/inquiry/InfoCard.h"

TEST(InfoCard, RoomAndAccountFollowTheListAndTheStay)
{
    const struct {
        const char* what;
        bool inPatient;
        const char* account;
        const char* room;
        const char* company;
    } cases[] = {
        {"a visit on the patient's own account", false, "100003", "ER/OPD", "PERSONAL"},
        {"a visit charged to a company", false, "CO0001", "ER/OPD", "PACIFIC HEALTH CARE"},
        {"an admission on the patient's own account", true, "100003", "305", "PERSONAL"},
        {"an admission charged to a company", true, "CO0001", "305", "PACIFIC HEALTH CARE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bedside::InfoCard card = bedside::PersonalInfoCard({"100003", "2650002", "REYES, ANA CRUZ", "03/04/2025 14:05"}, c.inPatient,
                                                                 {"305", QLatin1String(c.account), "PACIFIC HEALTH CARE"});
        EXPECT_EQ(card.banner, QStringLiteral("REYES, ANA CRUZ"));
        EXPECT_EQ(card.values[0], QStringLiteral("100003"));
        EXPECT_EQ(card.values[1], QStringLiteral("2650002"));
        EXPECT_EQ(card.values[2], QStringLiteral("03/04/2025 02:05:00 PM"));
        EXPECT_EQ(card.values[3], QLatin1String(c.room));
        EXPECT_EQ(card.values[4], QLatin1String(c.company));
    }
    EXPECT_EQ(bedside::CardDateTime(QString()), QString());
}
