// The process set-up reads the workstation's zone once without changing which zone local dates are in.
#include <gtest/gtest.h>

#include <QDateTime>
#include <ctime>
#include <optional>

#include "platform/db/ProcessSetUp.h"

namespace {

// TZ as a case gives it (nullopt: not set), and as the test found it once the case ends.
class ZoneEnvironment {
public:
    explicit ZoneEnvironment(const std::optional<QByteArray>& tz)
        : had_(qEnvironmentVariableIsSet("TZ")), before_(qgetenv("TZ"))
    {
        if (tz)
            qputenv("TZ", *tz);
        else
            qunsetenv("TZ");
        tzset();
    }
    ~ZoneEnvironment()
    {
        if (had_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray before_;
};

int OffsetOfAWinterMorning()
{
    return QDateTime(QDate(2026, 12, 14), QTime(9, 30)).offsetFromUtc();
}

}  // namespace

TEST(ProcessSetUpTest, TheZoneIsReadOnceWhereNoneIsSetAndAZoneTheUserSetIsKept)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> tz;
        QByteArray after;
    };
    const Case cases[] = {
        {"no zone set: the system's file, read once", std::nullopt, ":/etc/localtime"},
        {"a zone the user set", QByteArray("EST5EDT,M3.2.0,M11.1.0"), "EST5EDT,M3.2.0,M11.1.0"},
        {"an empty zone (UTC to the C library)", QByteArray(""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneEnvironment environment(c.tz);
        const int before = OffsetOfAWinterMorning();
        db::ReadLocalZoneOnce();
        EXPECT_TRUE(qEnvironmentVariableIsSet("TZ"));
        EXPECT_EQ(qgetenv("TZ"), c.after);
        EXPECT_EQ(OffsetOfAWinterMorning(), before) << "local dates stay in the zone they were in";
    }
}
