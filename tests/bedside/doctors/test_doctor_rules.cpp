// The doctors window's rules that need no window: how many codes a save sends, what each site and kind
// of stay shows, and the log remarks.
#include <gtest/gtest.h>

#include "bedside/doctors/DoctorSlots.h"

using bedside::DoctorsLayout;

TEST(DoctorRules, TheCodesSentFollowTheParametersTheServerDeclares)
{
    const struct {
        int paramCount;
        int codes;
    } cases[] = {{0, 10}, {17, 10}, {18, 17}, {27, 17}, {28, 27}, {40, 27}};
    for (const auto& c : cases)
        EXPECT_EQ(bedside::CodesToSend(c.paramCount), c.codes) << c.paramCount;
}

TEST(DoctorRules, SiteModeAndKindChooseCaptionsRowsAndLayout)
{
    const QList<int> admissionRows = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 5, 6};
    const QList<int> withoutReferring = admissionRows.mid(0, 16);
    const QList<int> visitRows = {0, 1, 2, 3, 4};
    const struct {
        const char* what;
        bool sms;
        const char* site;
        bool visit;
        DoctorsLayout layout;
        int width;
        int height;
        QList<int> rows;
        const char* caption0;
        const char* caption1;
        const char* caption12;
        bool blue;
    } cases[] = {
        {"plain admission", false, "DEMO", false, DoctorsLayout::Plain, 6300, 8055, admissionRows, "Attending Dr.1", "Attending Dr.2", "Attending Dr.11", false},
        {"plain visit", false, "DEMO", true, DoctorsLayout::Plain, 6300, 8055, visitRows, "Attending Dr.1", "Attending Dr.2", "Attending Dr.11", false},
        {"TOVE admission", false, "TOVE", false, DoctorsLayout::Dated, 8250, 8055, admissionRows, "Attending Dr.1", "Attending Dr.2", "Attending Dr.11", false},
        {"BRLO admission", false, "BRLO", false, DoctorsLayout::Dated, 8250, 7665, withoutReferring, "Attending Dr.", "Referral 1", "Referral 10", true},
        {"WIMBER admission", false, "WIMBER", false, DoctorsLayout::Dated, 8250, 8055, withoutReferring, "Attending Dr.1", "Attending Dr.2", "Referring Dr1", false},
        {"WIMBER visit", false, "WIMBER", true, DoctorsLayout::Dated, 8250, 8055, visitRows, "Attending Dr.1", "Attending Dr.2", "Referring Dr1", false},
        {"SMS at BRLO", true, "BRLO", false, DoctorsLayout::SMS, 11175, 7665, withoutReferring, "Attending Dr.", "Referral 1", "Referral 10", true},
        {"SMS visit", true, "DEMO", true, DoctorsLayout::SMS, 11175, 8055, visitRows, "Attending Dr.1", "Attending Dr.2", "Attending Dr.11", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bedside::DoctorsSetup setup = bedside::SetUpDoctors(c.sms, QLatin1String(c.site), c.visit);
        EXPECT_EQ(setup.layout, c.layout);
        EXPECT_EQ(setup.widthTwips, c.width);
        EXPECT_EQ(setup.heightTwips, c.height);
        EXPECT_EQ(setup.rows, c.rows);
        EXPECT_EQ(setup.captions.value(0), QLatin1String(c.caption0));
        EXPECT_EQ(setup.captions.value(1), QLatin1String(c.caption1));
        EXPECT_EQ(setup.captions.value(12), QLatin1String(c.caption12));
        EXPECT_EQ(setup.firstSlotBlue, c.blue);
        EXPECT_EQ(setup.smsColumns, c.sms);
        EXPECT_EQ(setup.smsLogsButton, c.sms);
        EXPECT_EQ(setup.dateColumn, c.layout != DoctorsLayout::Plain);
        // The SMS layout shows the date column without loading dates.
        EXPECT_EQ(setup.loadsDates, c.layout == DoctorsLayout::Dated);
    }
    // The slots never shown keep their own captions.
    const bedside::DoctorsSetup plain = bedside::SetUpDoctors(false, QStringLiteral("DEMO"), false);
    EXPECT_EQ(plain.captions.value(5), QStringLiteral("Admitting Dr."));
    EXPECT_EQ(plain.captions.value(17), QStringLiteral("Attending Dr.11"));
    EXPECT_EQ(plain.captions.value(26), QStringLiteral("Attending Dr.20"));
}

TEST(DoctorRules, TheLogRemarksJoinEverySlotsTrimmedCodeAndTheDatesAreReadInTheLogsOrder)
{
    QStringList codes;
    for (int slot = 0; slot < bedside::kDoctorSlots; ++slot)
        codes << QString();
    codes[0] = QStringLiteral(" D100 ");
    codes[6] = QStringLiteral("D101");
    EXPECT_EQ(bedside::DoctorsLogRemarks(codes), QStringLiteral("D100,,,,,,D101,,,,,,,,,,,,,,,,,,,, - DOCTORS"));

    QStringList columns;
    for (int slot : bedside::LogColumnOrder())
        columns << QLatin1String(bedside::DoctorSlotTable()[size_t(slot)].logColumn);
    QStringList expected;
    for (int n = 2; n <= 15; ++n)
        expected << QStringLiteral("DR%1").arg(n);
    for (int n = 18; n <= 27; ++n)
        expected << QStringLiteral("DR%1").arg(n);
    expected << QStringLiteral("DR16") << QStringLiteral("DR17");
    EXPECT_EQ(columns, expected);

    const struct {
        const char* idNum;
        bool admission;
    } kinds[] = {{"2650004", true}, {" 2650004 ", true}, {"2600002B", false}, {"", false}};
    for (const auto& k : kinds)
        EXPECT_EQ(bedside::IsAdmission(QLatin1String(k.idNum)), k.admission) << k.idNum;
}
