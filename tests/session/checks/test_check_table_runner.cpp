// The rules every check and look-up follows, run for each row of the two tables.
#include "platform/db/DbError.h"
#include "tests/session/checks/CheckFixture.h"

using modGlobals::checks::CheckDef;
using modGlobals::checks::FindCheck;
using modGlobals::checks::OnError;

void ExpectOneCasePerRule(const QList<CheckCase>& cases, const QList<CheckDef>& rules)
{
    QStringList caseNames;
    for (const CheckCase& c : cases)
        caseNames.append(QString::fromLatin1(c.name));
    QStringList ruleNames;
    for (const CheckDef& rule : rules)
        ruleNames.append(QString::fromLatin1(rule.name));
    EXPECT_EQ(caseNames, ruleNames);
}

TEST_P(CheckTableTest, NothingFoundThenFoundThenTheErrorRule)
{
    const CheckCase& c = GetParam();
    const CheckDef& rule = FindCheck(c.name);
    const QString nothingFound = QString::fromLatin1(rule.nothingFound);

    EXPECT_EQ(Written(c.call()), nothingFound) << "nothing found";
    EXPECT_TRUE(Ui().Boxes().isEmpty());

    c.arrange(Db());
    for (ui::Button answer : c.answers)
        Ui().Answer(answer);
    EXPECT_EQ(Written(c.call()), c.found) << "found";
    EXPECT_EQ(Ui().Boxes().size(), c.answers.size());

    const qsizetype boxesBefore = Ui().Boxes().size();
    LoseConnection();
    switch (rule.onError) {
    case OnError::Caller:
        EXPECT_THROW(c.call(), db::DbError);
        EXPECT_EQ(Ui().Boxes().size(), boxesBefore);
        return;
    case OnError::Silent:
        EXPECT_EQ(Written(c.call()), nothingFound);
        EXPECT_EQ(Ui().Boxes().size(), boxesBefore);
        return;
    case OnError::Box:
    case OnError::BoxAndHold:
        Ui().Answer(ui::Button::Ok);
        EXPECT_EQ(Written(c.call()), rule.onError == OnError::Box ? nothingFound : QStringLiteral("True"));
        ASSERT_EQ(Ui().Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(Ui().Boxes().last().title, "Notification");
        EXPECT_EQ(Ui().Boxes().last().text,
                  "Not connected to the hospital server.\n\nPlease notify your IT department.");
        return;
    }
}
