// The one error-rule runner that the look-up and check tables share: what a failing body answers under
// each rule, and whether the standard box is shown.
#include <stdexcept>

#include "session/shared/ErrorRule.h"
#include "tests/support/ErTest.h"

namespace {

using modGlobals::OnError;
using modGlobals::RunUnderRule;

using ErrorRuleTest = ErTest;

struct RuleCase {
    OnError rule;
    bool boxShown;
    bool booleanAnswer;  // what a failing Boolean body answers
};

TEST_F(ErrorRuleTest, FailingBodyAnswersByItsRule)
{
    const RuleCase cases[] = {
        {OnError::Box, true, false},
        {OnError::Silent, false, false},
        {OnError::BoxAndHold, true, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(int(c.rule));
        const qsizetype before = Ui().Boxes().size();
        if (c.boxShown) {
            Ui().Answer(ui::Button::Ok);
            Ui().Answer(ui::Button::Ok);
        }
        const auto fail = []() -> bool { throw std::runtime_error("server gone"); };
        EXPECT_EQ(RunUnderRule<bool>(c.rule, fail), c.booleanAnswer);
        // Text never keeps what the body had half-made.
        QString halfMade;
        EXPECT_EQ(RunUnderRule<QString>(c.rule, [&]() -> QString {
                      halfMade = QStringLiteral("partial");
                      throw std::runtime_error("server gone");
                  }),
                  QString());
        ASSERT_EQ(Ui().Boxes().size(), before + (c.boxShown ? 2 : 0));
        if (c.boxShown) {
            EXPECT_EQ(Ui().Boxes().last().text, "server gone\n\nPlease notify your IT department.");
        }
    }
}

TEST_F(ErrorRuleTest, CallerRuleLetsTheErrorThroughAndFinishedBodiesAnswerTheirValue)
{
    EXPECT_THROW(RunUnderRule<bool>(OnError::Caller, []() -> bool { throw std::runtime_error("server gone"); }),
                 std::runtime_error);
    for (OnError rule : {OnError::Caller, OnError::Box, OnError::Silent, OnError::BoxAndHold}) {
        EXPECT_EQ(RunUnderRule<QString>(rule, [] { return QStringLiteral("found"); }), "found");
        EXPECT_FALSE(RunUnderRule<bool>(rule, [] { return false; }));
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

}  // namespace
