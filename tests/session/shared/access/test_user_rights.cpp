// User rights: the rights text, whose rights a command tests, and the codes the program knows.
#include <QSet>

#include "platform/server/EmbeddedServer.h"
#include "session/shared/access/UserRights.h"
#include "tests/support/ErTest.h"

namespace {

using modGlobals::HasUserRight;

TEST(RightsText, GrantsOnlyTheCodesAfterABar)
{
    struct Case {
        const char* text;
        const char* code;
        bool granted;
    };
    const Case cases[] = {
        {"|1|14", "1", true},       {"|1|14", "14", true},      {"|1|14", "4", false},   {"|1|14", "114", false},
        {"|114", "114", true},      {"|114", "1", false},       {"|114", "14", false},   // no partial match
        {"1|14", "1", false},       {"1|14", "14", true},       // the piece before the first bar is never a right
        {"|", "1", false},          {"", "1", false},           {"1", "1", false},       // shorter than two characters
        {"| 14 |2", "14", true},    {"| 14 |2", "2", true},     // pieces are trimmed
        {"|1|14", " 14 ", true},    // and so is the code asked for
        {"|29|A", "a", false},      {"|29|A", "A", true},       // compared exactly
        {"|1|2|14|29", "29", true}, {"|1|2|14|29|", "3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGlobals::RightsTextGrants(QString::fromUtf8(c.text), QString::fromUtf8(c.code)), c.granted)
            << "text \"" << c.text << "\" code \"" << c.code << "\"";
}

TEST(RightsTable, EachCodeOnceWithItsName)
{
    QSet<QString> codes;
    for (const modGlobals::UserRight& right : modGlobals::UserRights()) {
        EXPECT_FALSE(codes.contains(right.code)) << right.code.toStdString();
        codes.insert(right.code);
        EXPECT_TRUE(right.name.startsWith(QLatin1String("Right")));
        EXPECT_FALSE(right.refusals.isEmpty());
    }
    EXPECT_EQ(codes.size(), 25);
    ASSERT_NE(modGlobals::FindUserRight(QStringLiteral("29")), nullptr);
    EXPECT_EQ(modGlobals::FindUserRight(QStringLiteral("29"))->refusals,
              QStringList{QStringLiteral("Sorry, you don't have supervisory rights.")});
    EXPECT_EQ(modGlobals::FindUserRight(QStringLiteral("26"))->holder, modGlobals::RightHolder::ValidatedUserOnly);
    EXPECT_EQ(modGlobals::FindUserRight(QStringLiteral("27")), nullptr);
}

using UserRightsTest = ErTest;

TEST_F(UserRightsTest, EmptyEmployeeMeansTheLoggedInUser)
{
    GrantRights(TestUser(), QStringLiteral("|14|29"));
    GrantRights(QStringLiteral("N0042"), QStringLiteral("|22"));
    EXPECT_TRUE(HasUserRight(QStringLiteral("14"), QString()));
    EXPECT_TRUE(HasUserRight(QStringLiteral("29"), QStringLiteral("   ")));
    EXPECT_FALSE(HasUserRight(QStringLiteral("22"), QString()));
    EXPECT_TRUE(HasUserRight(QStringLiteral("22"), QStringLiteral(" N0042 ")));
    EXPECT_FALSE(HasUserRight(QStringLiteral("14"), QStringLiteral("N0042")));
}

TEST_F(UserRightsTest, Right26NeedsANamedEmployee)
{
    GrantRights(TestUser(), QStringLiteral("|26"));
    EXPECT_FALSE(HasUserRight(QStringLiteral("26"), QString())) << "refused even though the logged-in user holds it";
    EXPECT_TRUE(HasUserRight(QStringLiteral("26"), TestUser()));
}

TEST_F(UserRightsTest, NoRowNoRightsOrTextThatIsNoEmployeeGrantNothing)
{
    InsertRow(QStringLiteral("STATION..tbNurseUserRights"), {{QStringLiteral("EmployeeID"), QStringLiteral("NULLRIGHTS")},
                                                             {QStringLiteral("EmployeeRights"), QVariant()}});
    GrantRights(QStringLiteral("N0042"), QStringLiteral("|29"));
    EXPECT_FALSE(HasUserRight(QStringLiteral("29"), QStringLiteral("NOBODY")));
    EXPECT_FALSE(HasUserRight(QStringLiteral("29"), QStringLiteral("NULLRIGHTS")));
    EXPECT_FALSE(HasUserRight(QStringLiteral("29"), QStringLiteral("x' OR '1'='1")));
    EXPECT_FALSE(HasUserRight(QStringLiteral("29"), QString())) << "the test user holds no right";
}

TEST_F(UserRightsTest, ChangedRightsCountAtTheNextCommand)
{
    GrantRights(TestUser(), QStringLiteral("|14"));
    EXPECT_TRUE(HasUserRight(QStringLiteral("14"), QString()));
    Db().Execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|15' WHERE EmployeeID = ?"), {TestUser()});
    EXPECT_FALSE(HasUserRight(QStringLiteral("14"), QString()));
    EXPECT_TRUE(HasUserRight(QStringLiteral("15"), QString()));
}

// The README's two demo nurses do the README's tasks at two workstations: each holds every right the program
// knows, the second as much as the first.
TEST_F(UserRightsTest, TheDemoHospitalsTwoNursesEachHoldEveryRight)
{
    server::LoadDemoData(Db());
    for (const char* nurse : {"ERNURSE", "ERNURSE2"})
        for (const modGlobals::UserRight& right : modGlobals::UserRights())
            EXPECT_TRUE(HasUserRight(right.code, QLatin1String(nurse))) << nurse << " lacks right " << right.code.toStdString();
}

}  // namespace
