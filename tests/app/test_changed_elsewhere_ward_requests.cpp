// The walk of two workstations over the chart's pharmacy and central-supply work: a medicine request and a
// supply request sent, and a return of supplies posted on a credit memo or sent as a return request. Each
// window is modal over the chart's menu: it is typed, saved and read back while it is open.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "components/frmPickList.h"
#include "medication/WardRequestKind.h"
#include "medication/frmCSREntry.h"
#include "medication/frmPHEntry.h"
#include "medication/frmPharmacyRequest.h"
#include "medication/returns/ReturnRules.h"
#include "medication/returns/frmReturn.h"
#include "requests/details/frmRequestingDoctor.h"
#include "tests/app/ChangedElsewhereWalk.h"
#include "tests/support/Keys.h"

namespace changed_elsewhere {
namespace {

// What the modal window held when its save was done with: the first line's code.
QString wardKept;

void EnterInto(medication::WardRequestWindow& window, const QString& text)
{
    window.txtEntry->clear();
    window.txtEntry->setText(text);
    Press(*window.txtEntry, Qt::Key_Return);
}

// The window is then put away without its questions on leaving: what it asks then is not the walk's.
void KeepWhatIsLeft(QDialog& dialog, const QString& code)
{
    wardKept = code;
    dialog.done(QDialog::Rejected);
}

// The chart's Pharmacy (1) or Central Supply (2) button, and in its menu the button given, whose window the
// handler works in.
void ThroughTheMenu(WalkTest& t, int barButton, int menuButton, const QString& window, std::function<void(QDialog&)> work)
{
    t.Ui().OnModal(QStringLiteral("frmPharmacyRequest"), [&t, menuButton, window, work](QDialog& dialog) {
        auto& menu = static_cast<frmPharmacyRequest&>(dialog);
        dialog.show();  // as the program shows it: its activation sets the returns button
        t.Ui().OnModal(window, work);
        EXPECT_TRUE(menu.cmdRequest[std::size_t(menuButton)]->isEnabled());
        menu.cmdRequest[std::size_t(menuButton)]->click();
        dialog.reject();
    });
    stay_walk::ClickBar(barButton);
}

void Paracetamol(WalkTest& t)
{
    t.InsertRow("INVENTORY..tbInvMaster", {{"ItemID", "10001"}, {"ItemName", "PARACETAMOL"}, {"Description", "500 MG TABLET"}, {"PNF", "1"},
                                           {"SellingPriceIn", 5}, {"SellingPriceOut", 6}, {"Status", 0}});
    t.InsertRow("INVENTORY..tbInvent", {{"LocationID", "20"}, {"ItemID", "10001"}, {"OnHand", 100}, {"SellingPriceIn", 5}, {"SellingPriceOut", 6}});
    t.InsertRow("BUILD_FILE..tbCoDosage", {{"DosageID", "TID"}, {"Dosage", "THREE TIMES A DAY"}, {"Frequency", 3}});
}

void SignAndPickDoctor(WalkTest& t)
{
    t.Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { static_cast<frmRequestingDoctor&>(dialog).cmdOK->click(); });
    t.Sign();
}

int Requested(WalkTest& t, const char* item)
{
    return t.Db().Open("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B' AND ItemID = ?", {item}).Int(0);
}

// The cannulas picked in the returns window of central supply, 2 of them returned, and posted.
void ReturnTwoCannulas(WalkTest& t)
{
    ThroughTheMenu(t, 2, 3, QStringLiteral("frmReturn"), [&t](QDialog& dialog) {
        auto& window = static_cast<frmReturn&>(dialog);
        t.Ui().OnModal(QStringLiteral("frmIssuedMedicines"), [](QDialog& list) {
            auto& pick = static_cast<components::frmPickList&>(list);
            for (int row = 0; row < pick.Rows(); ++row)
                if (pick.Text(row, 0) == QLatin1String("C0901T") && pick.Text(row, 1) == QLatin1String("20001")) {
                    pick.SetCurrentRow(row);
                    pick.cmdOK_Click();
                    return;
                }
            list.reject();
        });
        Press(*window.txtEntry, Qt::Key_Return);
        window.txtEntry->setText(QStringLiteral("2"));
        Press(*window.txtEntry, Qt::Key_Return);
        window.cmdPrintSave_Click();
        KeepWhatIsLeft(dialog, window.Entry->Grid().TextMatrix(1, medication::returns::Code).trimmed());
    });
}

void OpenChartAllowingReturns(WalkTest& t)
{
    t.Db().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowPostReturnMedicinesInER = 1");
    IssueCannulas(t);
    t.OpenChart();
}

int Returned(WalkTest& t)
{
    return t.Db().Open("SELECT COUNT(*) FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNum = 'R1B' AND ItemID = '20001'").Int(0);
}

const std::vector<Window>& WardWindows()
{
    static const std::vector<Window> windows = {
        {"medicine request",
         [](WalkTest& t) {
             Paracetamol(t);
             // The hospital refuses requests after a final discharge order.
             if (t.Db().Execute("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 1") == 0)
                 t.InsertRow("STATION..tbNursing_Settings", {{"NoRequestingAfterFinalNotice", 1}});
             t.OpenChart();
         },
         SignAndPickDoctor, nullptr,
         [](WalkTest& t) {
             ThroughTheMenu(t, 1, 1, QStringLiteral("frmPHEntry"), [](QDialog& dialog) {
                 auto& window = static_cast<frmPHEntry&>(dialog);
                 for (const char* text : {"10001", "TID", "2"})
                     EnterInto(window, QString::fromLatin1(text));
                 window.cmdMedOption_Click(0);
                 KeepWhatIsLeft(dialog, window.Grid().TextMatrix(1, medication::kCode).trimmed());
             });
         },
         [](WalkTest&) { EXPECT_EQ(wardKept, "10001"); },
         [](WalkTest& t) { EXPECT_EQ(Requested(t, "10001"), 1); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          Cleared("PH", QStringLiteral("Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the Billing "
                                       "staff immediately for further instructions.")),
          AccountClosed(modGlobals::AccountClosedWords().text),
          FinalNoticeSent(QStringLiteral("Final discharge order was already sent for REYES, ANA CRUZ.\r\n\r\nYou have to revoke the discharge "
                                         "order to send additional requests."))}},
        {"supply request",
         [](WalkTest& t) {
             IssueCannulas(t);
             t.OpenChart();
         },
         SignAndPickDoctor, nullptr,
         [](WalkTest& t) {
             ThroughTheMenu(t, 2, 1, QStringLiteral("frmCSREntry"), [](QDialog& dialog) {
                 auto& window = static_cast<frmCSREntry&>(dialog);
                 EnterInto(window, QStringLiteral("20001"));
                 window.cmdMedOption_Click(0);
                 KeepWhatIsLeft(dialog, window.Grid().TextMatrix(1, medication::kCode).trimmed());
             });
         },
         [](WalkTest&) { EXPECT_EQ(wardKept, "20001"); },
         [](WalkTest& t) { EXPECT_EQ(Requested(t, "20001"), 1); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          Cleared("CS", QStringLiteral("Patient is already cleared by (Central Supply Department). If you have requests to make, notify the "
                                       "Billing staff immediately for further instructions.")),
          AccountClosed(modGlobals::AccountClosedWords().text)}},
        // Billing closes the account while the nurse signs for the return: the closed account was checked at
        // the click, before the signature.
        {"return of supplies", OpenChartAllowingReturns,
         [](WalkTest& t) {
             t.Sign();
             t.Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& slip) { slip.close(); });
         },
         nullptr, ReturnTwoCannulas,
         [](WalkTest&) { EXPECT_EQ(wardKept, "20001"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT SUM(Quantity) FROM INVENTORY..tbInvStockcard WHERE ItemId = '20001' AND TransType = 'C'").Number(0), 2);
         },
         {Control(), AccountClosed(modGlobals::AccountClosedWords().text)}},
        {"return request of supplies",
         [](WalkTest& t) {
             t.SetSwitch("NoDirectReturnSupplies", "1");
             OpenChartAllowingReturns(t);
         },
         [](WalkTest& t) { t.Sign(); }, nullptr, ReturnTwoCannulas,
         [](WalkTest&) { EXPECT_EQ(wardKept, "20001"); },
         [](WalkTest& t) { EXPECT_EQ(Returned(t), 1); }, {Control(), AccountClosed(modGlobals::AccountClosedWords().text)}},
    };
    return windows;
}

class WardRequestsChangedElsewhere : public WalkTest {};

TEST_P(WardRequestsChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, WardRequestsChangedElsewhere, ::testing::ValuesIn(CasesOf(WardWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
