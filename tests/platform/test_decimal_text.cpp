// A decimal text's value is read by hand for whole numbers; it must be the very double the general reading
// gives, sign of zero included, and every other form must still go through the general reading.
#include <QString>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/db/DecimalText.h"

namespace {

TEST(DecimalTextValue, IsTheDoubleTheGeneralReadingGives)
{
    const char* const texts[] = {"0",     "-0",    "+7",    "007",   "2",      "150",  "999999999999999", "100000000000000",
                                 "-123456789012345", "9007199254740993", "123456789012345678", "1.5", "-2.25", ".5",
                                 "5.",    "1e3",   "-1E-2", "0.1",   "+0.0"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString value = QString::fromLatin1(text);
        ASSERT_TRUE(db::IsDecimalText(value, true));
        bool expectedOk = false, ok = false;
        const double expected = QStringView(value).toDouble(&expectedOk);
        const double read = db::DecimalTextValue(value, &ok);
        EXPECT_EQ(ok, expectedOk);
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " against " << expected;
    }
}

}  // namespace
