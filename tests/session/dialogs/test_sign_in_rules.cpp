// One rule for the access code wherever a user signs in: the log-in and the two sign-in windows' check.
#include "components/login/CurrentUser.h"
#include "session/shared/access/SignInCheck.h"
#include "tests/session/dialogs/SignInFixture.h"

namespace {

using SignInRulesTest = SignInTest;

TEST_F(SignInRulesTest, TheLogInAndTheSignInWindowsAcceptTheSameCodes)
{
    AddUser(QStringLiteral("Q1"), QStringLiteral("QUINTO"), QStringLiteral("ANA"), QString(), QStringLiteral("abc?"));
    const struct {
        const char* userId;
        const char* typed;
        bool accepted;
    } cases[] = {
        {"N0042", "maria-code", true},
        {"N0042", "  maria-code  ", true},  // blanks around a code are no part of it
        {"N0042", "maria-code\t", true},
        {"N0042", "maria code", false},
        {"Q1", "abc?", true},
        {"Q1", "abc\u0416", false},  // a letter the code page lacks is not a '?'
        {"Q1", "abc\u4E2D", false},
        {"Q1", "ab\u00E7?", false},  // one the code page has is itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString userId = QString::fromUtf8(c.userId);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(CurrentUser().CheckAccessCode(userId, typed), c.accepted) << "log-in";
        EXPECT_EQ(modGlobals::ValidateUser(userId, typed), c.accepted) << "sign-in windows";
    }
}

}  // namespace
