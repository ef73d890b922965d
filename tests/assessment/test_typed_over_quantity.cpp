// A quantity typed over the "1" that picking an item leaves in its cell replaces it in every assessment
// window: the edit box holds the cell's text selected, also once the focus comes back to it after the pick
// list closed, and the amount follows what was typed.
#include "assessment/clinical/frmAssessmentClinical.h"
#include "tests/assessment/WalkInFixture.h"
#include "tests/session/itemgrid/TypeOver.h"

namespace {

class TypedOverQuantity : public WalkInTest {
protected:
    void TearDown() override
    {
        assessment::frmAssessmentClinical::Unload();
        WalkInTest::TearDown();
    }
};

TEST_F(TypedOverQuantity, TenTypedAfterAPickIsTenInEveryAssessmentWindow)
{
    const struct {
        const char* what;
        std::function<itemgrid::ItemEntryGrid&()> open;
    } windows[] = {
        {"cash", [this]() -> itemgrid::ItemEntryGrid& { return *CashAssessmentTest::Open().entry; }},
        {"clinical",
         [this]() -> itemgrid::ItemEntryGrid& {
             auto& form = assessment::frmAssessmentClinical::Instance();
             form.Prepare(departments_, QStringLiteral("ER"), HeaderOf(idNum));
             return *form.entry;
         }},
        {"walk-in", [this]() -> itemgrid::ItemEntryGrid& { return *Open().entry; }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        itemgrid::ItemEntryGrid& grid = w.open();
        QLineEdit& box = *grid.txtEntry;
        Pick("frmDrugList", "M0001");
        for (const auto& [column, typed] : {std::pair{int(col::Department), "PH"}, {int(col::ItemCode), "PARA"}}) {
            grid.SetCurrentCell(1, column);
            grid.mshflexEntry_EnterCell();
            box.setText(QLatin1String(typed));
            Press(box, Qt::Key_Return);
        }
        ASSERT_EQ(std::make_pair(grid.Row(), grid.Col()), std::make_pair(1, int(col::Quantity)));
        ASSERT_EQ(box.text(), "1");
        TypeOverCell(box, "10");
        EXPECT_EQ(grid.Grid().TextMatrix(1, col::Quantity), "10");
        EXPECT_EQ(grid.Grid().TextMatrix(1, col::Amount), "60");
    }
}

}  // namespace
