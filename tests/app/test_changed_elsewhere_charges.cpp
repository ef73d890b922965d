// The walk of two workstations over the saves that post money to a visit's account.
#include <QLineEdit>

#include "charges/window/frmCharge.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "tests/app/ChangedElsewhereWalk.h"

namespace changed_elsewhere {
namespace {

namespace post_columns = itemgrid::postcharges;

const std::vector<Window>& ChargeWindows()
{
    static const std::vector<Window> windows = {
        {"Post Charges",
         [](WalkTest& t) {
             t.OpenChart();
             stay_walk::ClickBar(5);
             ASSERT_TRUE(charges::frmCharge::Loaded());
             t.OnTearDown([] { charges::frmCharge::Unload(); });
             stay_walk::PricedLine(*charges::frmCharge::Instance().entry, post_columns::Department, post_columns::ItemCode, post_columns::UnitPrice,
                                   QStringLiteral("ER"), QStringLiteral("E010"));
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
             t.Ui().OnModal(QStringLiteral("frmRequestingDoctor"),
                            [](QDialog& dialog) { static_cast<frmRequestingDoctor&>(dialog).cmdOK->click(); });
         },
         nullptr,
         [](WalkTest&) { charges::frmCharge::Instance().Command1_Click(0); },
         [](WalkTest&) {
             const auto& grid = charges::frmCharge::Instance().entry->Grid();
             EXPECT_EQ(grid.TextMatrix(1, post_columns::ItemCode).trimmed(), "E010");
             EXPECT_TRUE(charges::frmCharge::Instance().Command1[0]->isEnabled());
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = 'R1B' AND ItemID = 'E010'").Int(0), 1);
         },
         {Control(),
          Revoked(modGlobals::RevokedWords().text),
          Cleared("ER", QStringLiteral("Patient is already cleared by (ER Department). If you have charges to make, notify the "
                                       "Billing staff immediately for further instructions.")),
          AccountClosed(modGlobals::AccountClosedWords().text)}},
    };
    return windows;
}

class ChargesChangedElsewhere : public WalkTest {};

TEST_P(ChargesChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, ChargesChangedElsewhere, ::testing::ValuesIn(CasesOf(ChargeWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
