// The RVS pick list.
#include "components/codes/RVSQuorix.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/RVSList.h"
#include "tests/support/ErTest.h"

namespace {

using namespace modGlobals;

class CountingRVSList : public RVSQuorix::RVS {
public:
    void List() override { ++shown; }
    int shown = 0;
};

using RVSListTest = ErTest;

TEST_F(RVSListTest, ShowsTheComponentsListOrTheErrorBoxWithoutOne)
{
    auto component = std::make_shared<CountingRVSList>();
    session::App().components.RVSLookup = component;
    ShowRVSList();
    session::App().components.RVSLookup.reset();
    EXPECT_EQ(component->shown, 1);
    EXPECT_TRUE(Ui().Boxes().isEmpty());

    Ui().Answer(ui::Button::Ok);
    ShowRVSList();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
}

}  // namespace
