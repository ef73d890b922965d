// The walk of two workstations over Receivable Update: the late-charge slip and the revocation of a posted
// late charge, on an account billing invoices while the window stays open.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "charges/window/PostedChargesModel.h"
#include "receivables/ReceivableGuard.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/frmRecievable.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/ChangedElsewhereWalk.h"
#include "tests/support/Keys.h"

namespace changed_elsewhere {
namespace {

namespace late_columns = itemgrid::latecharge;

// The visit, a walk-in's (priced at the service's first rate), discharged with late charges open, and
// Receivable Update opened from the menu on it: Search Patient, the visit's number typed in the search and
// its row picked.
receivables::frmRecievable& OpenReceivableUpdate(WalkTest& t)
{
    t.Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = ?, LateCharges = 1 WHERE IDNum = 'R1B'", {t.FixedNow().addSecs(-600)});
    at_other::ClassRegistration(t.Db(), WalkTest::Visit(), QStringLiteral("W"));
    session::WiredCommand(QStringLiteral("mnuRecvbles"))();
    t.OnTearDown([] { receivables::frmRecievable::Unload(); });
    t.Ui().OnModal(QStringLiteral("frmSearchRecievable"), [](QDialog& dialog) {
        auto& search = static_cast<receivables::frmSearchRecievable&>(dialog);
        search.optPatientType[1]->click();
        search.txtSearch[2]->setText(WalkTest::Visit());
        search.Command1_Click();
        search.MSHFlexList->setCurrentIndex(search.MSHFlexList->model()->index(0, 1));
        search.MSHFlexList_DblClick();
    });
    receivables::frmRecievable& window = receivables::frmRecievable::Instance();
    window.Command1_Click(3);
    EXPECT_EQ(window.txtId->text(), WalkTest::Visit());
    return window;
}

const QString kInvoiced = receivables::InvoicedWords().text;

const std::vector<Window>& ReceivableWindows()
{
    static const std::vector<Window> windows = {
        {"Receivable Update",
         [](WalkTest& t) {
             receivables::frmRecievable& window = OpenReceivableUpdate(t);
             stay_walk::PricedLine(*window.entry, late_columns::Department, late_columns::ItemCode, late_columns::UnitPrice,
                                   QStringLiteral("ER"), QStringLiteral("E010"));
             window.entry->SetCurrentCell(1, late_columns::Quantity);
             window.entry->mshflexEntry_EnterCell();
             window.entry->txtEntry->setText(QStringLiteral("1"));
             Press(*window.entry->txtEntry, Qt::Key_Return);
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);  // true and correct
             t.Sign();
         },
         nullptr, [](WalkTest&) { receivables::frmRecievable::Instance().Command1_Click(0); },
         [](WalkTest&) {
             receivables::frmRecievable& window = receivables::frmRecievable::Instance();
             EXPECT_EQ(window.entry->Grid().TextMatrix(1, late_columns::ItemCode).trimmed(), "E010");
             EXPECT_TRUE(window.Command1[0]->isEnabled());
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = 'R1B' AND ItemID = 'E010'").Int(0), 1);
             EXPECT_EQ(t.Db().Open("SELECT ISNULL(LateCharges, 0) FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Int(0), 0);
         },
         {Control(), Invoiced(kInvoiced)}},
        {"Receivable Update revoking a late charge",
         [](WalkTest& t) {
             t.InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", "R1B"}, {"HospNum", "H100"}, {"RefNum", "C0900T"}, {"RevenueID", "ER"},
                                                       {"ItemID", "E010"}, {"Quantity", 1}, {"Amount", 500},
                                                       {"TransDate", t.FixedNow().addSecs(-300)}, {"UserID", "ERNURSE"}});
             receivables::frmRecievable& window = OpenReceivableUpdate(t);
             ASSERT_EQ(window.postedCharges->PostedRows(), 1);
             window.mshflexList->setCurrentIndex(window.postedCharges->index(0, 1));
             window.mshflexList_Click();
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },  // "Item successfully revoked."
         [](WalkTest&) { receivables::frmRecievable::Instance().cmdOption_Click(1); },
         [](WalkTest& t) {
             EXPECT_EQ(receivables::frmRecievable::Instance().postedCharges->PostedRows(), 1);
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E010' AND Quantity < 0").Int(0), 0);
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT SUM(Amount) FROM BILLING..tbBillOPDailyOut WHERE IDNum = 'R1B' AND ItemID = 'E010'").Number(0), 0);
         },
         {Control(), Invoiced(kInvoiced)}},
    };
    return windows;
}

class ReceivablesChangedElsewhere : public WalkTest {};

TEST_P(ReceivablesChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, ReceivablesChangedElsewhere, ::testing::ValuesIn(CasesOf(ReceivableWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
