// A quantity typed over the "1" that a looked-up item leaves in its cell replaces it: the edit box holds
// the cell's text selected, also once the focus comes back to it, and the amount follows what was typed.
#include "tests/receivables/update/ReceivableUpdateFixture.h"
#include "tests/session/itemgrid/TypeOver.h"

namespace {

TEST_F(ReceivableUpdateTest, TenTypedOverTheQuantityOfALookedUpItemIsTen)
{
    Pick(visit, visitHospNum);
    Enter(1, col::Department, "PH");
    Enter(1, col::ItemCode, "1300");
    ASSERT_EQ(std::make_pair(Grid().Row(), Grid().Col()), std::make_pair(1, int(col::Quantity)));
    ASSERT_EQ(Box().text(), "1");
    TypeOverCell(Box(), "10");
    EXPECT_EQ(Cell(1, col::Quantity), "10");
    EXPECT_EQ(Cell(1, col::Amount), "220");
}

}  // namespace
