// The factory that makes the family's components by ProgID.
#include <gtest/gtest.h>

#include "components/ComponentFactory.h"
#include "components/login/CurrentUser.h"
#include "components/drugs/DrugLists.h"
#include "components/visits/WardTasks.h"

namespace {

TEST(ComponentFactoryTest, MakesEachRegisteredProgIdWhateverItsLetterCase)
{
    const struct {
        const char* progId;
        bool made;
    } cases[] = {
        {"Quorix_User.clsCurrentuser", true},
        {"WardTasks.clsConfinementResults", true},
        {"genericlister.CLSLISTGENERIC", true},
        {" DrugLister.clsListDrugs ", true},
        {"WardTasks.clsNothing", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progId);
        const auto made = components::CreateObject(QString::fromLatin1(c.progId));
        EXPECT_EQ(made != nullptr, c.made);
        if (made) {
            EXPECT_EQ(made->ProgID().toLower(), QString::fromLatin1(c.progId).trimmed().toLower());
        }
    }
    EXPECT_TRUE(components::CreateObjectAs<components::ItemPickList>(QStringLiteral("GenericLister.clsListGeneric")));
    EXPECT_FALSE(components::CreateObjectAs<WardTasks::clsRequest>(QStringLiteral("WardTasks.clsResults")));
}

TEST(ComponentFactoryTest, OverrideStandsInWhileItLivesAndThenTheComponentComesBack)
{
    const QString progId = QStringLiteral("WardTasks.clsRequest");
    {
        components::FactoryOverride missing(progId, {});
        EXPECT_EQ(components::CreateObject(progId), nullptr);
        {
            components::FactoryOverride failing(progId, []() -> std::shared_ptr<components::Component> {
                throw std::runtime_error("not registered");
            });
            EXPECT_EQ(components::CreateObject(progId), nullptr);  // a creation that throws makes nothing
        }
        EXPECT_EQ(components::CreateObject(progId), nullptr);
    }
    EXPECT_TRUE(components::CreateObjectAs<WardTasks::clsRequest>(progId));
}

}  // namespace
