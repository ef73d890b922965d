// The walk of two workstations over Post Charges: the slip's save (with the LOA numbers it may complete
// first) and the revocation of posted lines, one at a time or ticked together.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "charges/dialogs/frmConfirmLOAandApprovalNo.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/frmCharge.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "tests/app/ChangedElsewhereWalk.h"

namespace changed_elsewhere {
namespace {

namespace post_columns = itemgrid::postcharges;

const QString kClearedWords = QStringLiteral(
    "Patient is already cleared by (ER Department). If you have charges to make, notify the Billing staff immediately for further "
    "instructions.");

// Post Charges opened from the visit's chart, as the nurse opens it.
charges::frmCharge& OpenPostCharges(WalkTest& t)
{
    t.OpenChart();
    stay_walk::ClickBar(5);
    EXPECT_TRUE(charges::frmCharge::Loaded());
    t.OnTearDown([] { charges::frmCharge::Unload(); });
    return charges::frmCharge::Instance();
}

void TypeService(WalkTest& t)
{
    charges::frmCharge& form = OpenPostCharges(t);
    stay_walk::PricedLine(*form.entry, post_columns::Department, post_columns::ItemCode, post_columns::UnitPrice, QStringLiteral("ER"),
                          QStringLiteral("E010"));
}

// Yes to "true and correct", the signature, the requesting doctor picked.
void AnswerSlipSave(WalkTest& t)
{
    t.Ui().Answer(ui::Button::Yes);
    t.Sign();
    t.Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { static_cast<frmRequestingDoctor&>(dialog).cmdOK->click(); });
}

void ExpectServiceTyped(WalkTest&)
{
    const auto& grid = charges::frmCharge::Instance().entry->Grid();
    EXPECT_EQ(grid.TextMatrix(1, post_columns::ItemCode).trimmed(), "E010");
    EXPECT_TRUE(charges::frmCharge::Instance().Command1[0]->isEnabled());
}

void ExpectServicePosted(WalkTest& t)
{
    EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = 'R1B' AND ItemID = 'E010'").Int(0), 1);
}

// The posted list's line of the cannulas, made current as a click leaves it; -1 when it is not listed.
int CannulaRow()
{
    charges::frmCharge& form = charges::frmCharge::Instance();
    for (int row = 0; row < form.postedCharges->PostedRows(); ++row)
        if (form.postedCharges->Text(row, 2).trimmed() == QLatin1String("20001"))
            return row;
    return -1;
}

void ExpectCannulasStandUnrevoked(WalkTest& t)
{
    EXPECT_GE(CannulaRow(), 0);
    EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE ItemId = '20001' AND Quantity < 0").Int(0), 0);
}

void ExpectCannulasRevoked(WalkTest& t)
{
    EXPECT_EQ(t.Db().Open("SELECT SUM(Quantity) FROM INVENTORY..tbInvStockcard WHERE ItemId = '20001' AND ISNULL(TransType, '') IN ('', 'D')")
                  .Number(0),
              0);
}

// Another nurse returns 2 of the 3 cannulas through the returns window, on a credit memo or as a request.
Change PartReturned(const char* name, bool request, const QString& after = {})
{
    return {name,
            [request](WalkTest&, db::Connection& other) {
                at_other::ReturnUnits(other, WalkTest::Person(), WalkTest::Visit(),
                                      {1, QStringLiteral("C0901T"), QStringLiteral("20001"), QStringLiteral("IV CANNULA"), QStringLiteral("3"),
                                       QStringLiteral("2"), QStringLiteral("190")},
                                      true, request);
            },
            QStringLiteral("Can't revoke IV CANNULA (20001, charge slip C0901T): 2 of the 3 charged were returned or asked back through the "
                           "returns window, and a revocation takes back the whole line.\n\nReturn what is left of it through the returns "
                           "window instead.") +
                after};
}

const std::vector<Window>& ChargeWindows()
{
    static const std::vector<Window> windows = {
        {"Post Charges", TypeService, AnswerSlipSave, nullptr, [](WalkTest&) { charges::frmCharge::Instance().Command1_Click(0); },
         ExpectServiceTyped, ExpectServicePosted,
         {Control(), Revoked(modGlobals::RevokedWords().text), Cleared("ER", kClearedWords), AccountClosed(modGlobals::AccountClosedWords().text),
          CashBasis("OkeyER", modGlobals::CashBasisWords(QStringLiteral("ER")).text),
          Classed("registration classed cash", "W",
                  QStringLiteral("The patient's OPD registration is tag as OPD Cash. Please use the Cash Assessment Entry option to enter "
                                 "charges."))}},
        // The visit of a company account has no LOA or approval number yet: the save asks for them after the
        // signature, and they are written before the slip.
        {"Post Charges completing the LOA numbers",
         [](WalkTest& t) {
             t.SetSwitch("ShowApprovalNo", "1");
             t.SetSwitch("ERCheckLOAandApprovalNumber", "1");
             const QString company = build::AddCompany(t.Db(), {.Company = "PACIFIC HEALTH CARE"});
             t.Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = ? WHERE IDNum = 'R1B'", {company});
             TypeService(t);
         },
         [](WalkTest& t) {
             AnswerSlipSave(t);
             t.Ui().OnModal(QStringLiteral("frmConfirmLOAandApprovalNo"), [](QDialog& dialog) {
                 auto& loa = static_cast<frmConfirmLOAandApprovalNo&>(dialog);
                 loa.txtLOANum->setText(QStringLiteral("LOA-77"));
                 loa.txtHMOApprovalNum->setText(QStringLiteral("APP-88"));
                 loa.cmdOK->click();
             });
         },
         nullptr, [](WalkTest&) { charges::frmCharge::Instance().Command1_Click(0); }, ExpectServiceTyped,
         [](WalkTest& t) {
             ExpectServicePosted(t);
             EXPECT_EQ(t.Db().Open("SELECT LOANum + '/' + HMOApprovalNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Text(0),
                       "LOA-77/APP-88");
         },
         {Control(), AccountClosed(modGlobals::AccountClosedWords().text)}},
        // A posted line revoked from the list: the question, the signature, then the reversal.
        {"Post Charges revoking a posted line",
         [](WalkTest& t) {
             IssueCannulas(t);
             charges::frmCharge& form = OpenPostCharges(t);
             const int row = CannulaRow();
             ASSERT_GE(row, 0);
             form.mshflexList->setCurrentIndex(form.postedCharges->index(row, 1));
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },  // "Item successfully revoked."
         [](WalkTest&) { charges::frmCharge::Instance().cmdOption_Click(1); }, ExpectCannulasStandUnrevoked, ExpectCannulasRevoked,
         {Control(), Cleared("ER", kClearedWords), AccountClosed(modGlobals::AccountClosedWords().text),
          PartReturned("part of the line returned", false), PartReturned("part of the line asked back", true)}},
        // With bulk revocation on, the ticked lines are revoked together.
        {"Post Charges revoking the ticked lines",
         [](WalkTest& t) {
             t.SetSwitch("ERMultiCancelChargeAssess", "1");
             IssueCannulas(t);
             charges::frmCharge& form = OpenPostCharges(t);
             const int row = CannulaRow();
             ASSERT_GE(row, 0);
             form.mshflexList->setCurrentIndex(form.postedCharges->index(row, 0));
             form.mshflexList_Click();
             ASSERT_EQ(form.postedCharges->Mark(row), charges::PostedChargesModel::kTicked);
         },
         [](WalkTest& t) { t.Sign(); }, nullptr, [](WalkTest&) { charges::frmCharge::Instance().cmdOption_Click(1); },
         [](WalkTest& t) {
             ExpectCannulasStandUnrevoked(t);
             EXPECT_EQ(charges::frmCharge::Instance().postedCharges->Mark(CannulaRow()), charges::PostedChargesModel::kTicked);
         },
         ExpectCannulasRevoked,
         {Control(), AccountClosed(modGlobals::AccountClosedWords().text), PartReturned("part of the line returned", false, QStringLiteral("\n\nNo charge was revoked."))}},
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
