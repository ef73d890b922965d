// A quantity typed over the "1" that picking a drug leaves in its cell replaces it: the edit box holds
// the cell's text selected, also once the focus comes back to it after the drug list closed, and the
// amount follows what was typed.
#include "tests/charges/PostChargesFixture.h"
#include "tests/session/itemgrid/TypeOver.h"

namespace {

TEST_F(PostChargesTest, TenTypedOverTheQuantityAfterAPickIsTen)
{
    Open();
    Pick("frmDrugList", "M0001");
    Item(1, "PH", "PARA");
    ASSERT_EQ(std::make_pair(Grid().Row(), Grid().Col()), std::make_pair(1, int(col::Quantity)));
    ASSERT_EQ(Box().text(), "1");
    TypeOverCell(Box(), "10");
    EXPECT_EQ(Line(1), "PH|M0001|PARACETAMOL|10|5|50");
}

}  // namespace
